/*
 * Keeps the player's lives and best level results. Starting or finishing a level only changes
 * `delta`; `update_hearts` later folds that into `hearts`, adds the lives regrown since
 * `timestamp` and works out the wait for the next.
 */
#include <algorithm>

#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"

namespace pendrake {
namespace {

void count_down(HeartsInfo::Unlimit& unlimit, UnixTime now) {
    // With a start at 1000 and a duration of 3600, 1800 seconds are left at 2800; past the end it
    // stays at 0.
    unlimit.timeout = std::max(unlimit.timestamp + unlimit.duration - now, 0s);
}

/// A life comes once its period is more than over.
void regrow(HeartsInfo& info, const Settings::HeartsData& rules, UnixTime now) {
    // Lives above the maximum count as none missing, so bought extras are kept.
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{rules.max} - info.hearts, 0);
    const std::chrono::seconds period = std::max(rules.wait_time, 1s);
    // With a period of 1800, 1800 seconds give no life and 1801 give one.
    const std::int64_t regrown = std::clamp<std::int64_t>((now - info.timestamp - 1s) / period, 0, missing);
    const bool full = regrown == missing;
    info.hearts = static_cast<int>(info.hearts + regrown);
    // Only whole periods are used up: 4000 seconds with three missing give two lives, move the
    // timestamp by 3600 and leave 1400 to wait.
    info.timestamp = full ? now : info.timestamp + regrown * period;
    info.timeout = full ? 0s : period - (now - info.timestamp);
}

HeartsInfo hearts_at(UnixTime now, HeartsInfo info, const Settings::HeartsData& rules) {
    // The clock may have been set back.
    info.timestamp = std::min(info.timestamp, now);
    // Folded in before regrowing, so that a life just spent counts as missing, and zeroed so that
    // it counts once.
    info.hearts += std::exchange(info.delta, 0);
    if (info.unlimit) count_down(*info.unlimit, now);
    regrow(info, rules, now);
    return info;
}

}  // namespace

void GameUtils::level_start(const RuleCallback& callback) {
    HeartsInfo info = user_data_.hearts_info();
    if (!game_data_.config->hearts_data.available || info.unlimited()) return succeed(callback);
    // `delta` must be included, or lives spent since the last update could be spent again.
    if (info.hearts + info.delta <= 0) return fail(callback);

    --info.delta;
    user_data_.set_hearts_info(info);
    save({UserKey::hearts_info});
    succeed(callback);
}

void GameUtils::level_finished(const LevelResult& result, const RuleCallback& callback) {
    const LevelResult before = user_data_.level_result(result.level_id).value_or(result);
    // Stars and score are kept separately: 3 stars with 500, then 2 with 800, leaves 3 with 800.
    user_data_.set_level_result(
        {result.level_id, std::max(before.stars, result.stars), std::max(before.score, result.score)});

    HeartsInfo info = user_data_.hearts_info();
    ++info.delta;
    user_data_.set_hearts_info(info);
    succeed(callback);
    save({UserKey::levels_passed, UserKey::hearts_info, UserKey::score});
}

void GameUtils::update_hearts(const RuleCallback& callback) {
    user_data_.set_hearts_info(hearts_at(rounded_now(), user_data_.hearts_info(), game_data_.config->hearts_data));
    succeed(callback);
    save({UserKey::hearts_info});
}

void GameUtils::buy_hearts(const HeartItem& item, const RuleCallback& callback) {
    // A failed payment leaves the lives untouched.
    if (!pay(item.price)) return fail(callback);
    HeartsInfo info = user_data_.hearts_info();
    info.hearts += item.amount;
    user_data_.set_hearts_info(info);
    succeed(callback, -item.price);
    save({UserKey::money, UserKey::hearts_info});
}

// Replaces any earlier period and does not save; that is left to the caller.
void GameUtils::start_unlimit(std::chrono::hours duration) {
    HeartsInfo info = user_data_.hearts_info();
    info.unlimit = {.timestamp = whole_now(), .duration = duration};
    user_data_.set_hearts_info(info);
}

}  // namespace pendrake
