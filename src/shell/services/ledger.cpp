/*
 * Reads the device clock in whole seconds, and passes the keys that a rule has changed to the
 * saver, before or after the rule's callback runs.
 */
#include "shell/services/ledger.h"

#include "engine/system.h"
#include "shell/services/data_manager.h"

namespace pendrake {

// Half a second is added before cutting: 10.6 becomes 11, where whole_now gives 10.
UnixTime Ledger::rounded_now() const { return std::chrono::floor<std::chrono::seconds>(system_.device_time() + 500ms); }

UnixTime Ledger::whole_now() const { return std::chrono::floor<std::chrono::seconds>(system_.device_time()); }

void Ledger::save(const economy::Change& change) {
    if (!change.keys.empty()) saver_.save_user_data(change.keys);
}

void Ledger::answer_and_save(const RuleCallback& callback, const economy::Change& change) {
    if (callback) callback(change.result());
    save(change);
}

void Ledger::save_and_answer(const RuleCallback& callback, const economy::Change& change) {
    save(change);
    if (callback) callback(change.result());
}

}  // namespace pendrake
