/*
 * Passes each booster, present and reset request to an economy rule that works on the ledger's
 * record, then hands the rule's result to the ledger, which saves it and, where a callback was
 * given, answers the caller. Star counts are worked out from the record on every call, so there is
 * no total here to keep in step.
 */
#include "shell/services/boosters.h"

#include "shell/services/ledger.h"

namespace pendrake {

void Boosters::bonus_use(const BonusRequest& request, const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::bonus_use(ledger_.record, ledger_.config, request));
}

void Boosters::bonus_buy(const BonusRequest& request, const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::bonus_buy(ledger_.record, ledger_.config, request));
}

int Boosters::get_current_stars() const { return get_stars_earned() + get_stars_paid() + get_stars_gift(); }
int Boosters::get_stars_earned() const { return economy::stars_earned(ledger_.record); }
int Boosters::get_stars_paid() const { return economy::stars_paid(ledger_.record); }
int Boosters::get_stars_gift() const { return economy::stars_gift(ledger_.record); }

void Boosters::update_unexpected_present(const Present& present, int count) {
    ledger_.save(economy::unexpected_present(ledger_.record, present, count, ledger_.whole_now()));
}

void Boosters::tutorial_shown(int level_id) {
    ledger_.record.set_tutorial_shown(level_id);
    ledger_.save({.success = true, .keys = {UserKey::tutorials_shown}});
}

// Changes nothing itself: the achievements must already be in the record, and this only names
// their key for saving.
void Boosters::update_achievements() { ledger_.save({.success = true, .keys = {UserKey::achievements}}); }

void Boosters::reset_game(const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::reset_game(ledger_.record, ledger_.config));
}

}  // namespace pendrake
