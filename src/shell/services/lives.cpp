/*
 * Runs the lives rules of `economy` on the ledger's record and hands each resulting change back to
 * the ledger together with the caller's callback.
 */
#include "shell/services/lives.h"

#include "shell/services/ledger.h"

namespace pendrake {

void Lives::level_start(const RuleCallback& callback) {
    // Goes through `save_and_answer`, where the other operations use `answer_and_save`.
    ledger_.save_and_answer(callback, economy::level_start(ledger_.record, ledger_.config));
}

void Lives::level_finished(const LevelResult& result, const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::level_finished(ledger_.record, result));
}

void Lives::update_hearts(const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::update_hearts(ledger_.record, ledger_.config, ledger_.rounded_now()));
}

void Lives::buy_hearts(const HeartItem& item, const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::buy_hearts(ledger_.record, item));
}

}  // namespace pendrake
