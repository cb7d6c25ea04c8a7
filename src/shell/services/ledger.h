#pragma once

#include "shell/services/economy.h"

namespace pendrake {

class DataManager;
class System;

/// The player's record with what its rules need around it: the configuration, the device clock, and the saving of
/// what a rule has changed.
class Ledger {
public:
    Ledger(UserData& record, const Config& config, const System& system, DataManager& saver)
        : record(record), config(config), system_(system), saver_(saver) {}

    /// The device clock to the nearest second.
    UnixTime rounded_now() const;
    /// The device clock, cut to whole seconds.
    UnixTime whole_now() const;
    /// Saves the keys that the rule has changed. Every change is on the device before the player sees it counted, so
    /// this cannot be deferred.
    void save(const economy::Change& change);
    /// Hands the rule's result to the callback, and then saves, so that what the callback adds is saved with it.
    void answer_and_save(const RuleCallback& callback, const economy::Change& change);
    /// Saves, and then hands the rule's result to the callback.
    void save_and_answer(const RuleCallback& callback, const economy::Change& change);

    UserData& record;
    const Config& config;

private:
    const System& system_;
    DataManager& saver_;
};

}  // namespace pendrake
