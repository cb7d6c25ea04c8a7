#pragma once

#include "shell/services/economy.h"

namespace pendrake {

class Ledger;

/// Lives and results.
class Lives {
public:
    explicit Lives(Ledger& ledger) : ledger_(ledger) {}

    /// Reserves a life; fails when there is none.
    void level_start(const RuleCallback& callback = {});
    /// Keeps the best stars and score, and gives the life back.
    void level_finished(const LevelResult& result, const RuleCallback& callback = {});
    void level_failed(const RuleCallback& callback = {}) { update_hearts(callback); }
    /// Brings `hearts_info` up to the device clock.
    void update_hearts(const RuleCallback& callback = {});
    void buy_hearts(const HeartItem& item, const RuleCallback& callback = {});

private:
    Ledger& ledger_;
};

}  // namespace pendrake
