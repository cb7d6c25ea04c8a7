/*
 * Spends, restores and sells lives by reading a copy of `HeartsInfo` from the record, altering it
 * and writing it back. Starting or finishing a level moves `delta` alone in it; `update_hearts`
 * later folds that into `hearts`, counts down the unlimited period and adds the lives regrown
 * since `timestamp`. `pay` decides whether coins can be spent, and changes nothing when it
 * refuses.
 */
#include <algorithm>

#include "shell/services/economy.h"

namespace pendrake::economy {
namespace {

void count_down(HeartsInfo::Unlimit& unlimit, UnixTime now) {
    unlimit.timeout = std::max(unlimit.timestamp + unlimit.duration - now, 0s);
}

/// A life comes once its period is more than over.
void regrow(HeartsInfo& info, const Settings::HeartsData& rules, UnixTime now) {
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{rules.max} - info.hearts, 0);
    // At least one second, because the next line divides by it.
    const std::chrono::seconds period = std::max(rules.wait_time, 1s);
    // With a maximum of 5, 2 lives, a period of 60 s and 150 s gone by, 149 / 60 gives 2 new
    // lives. The timestamp then moves on by 120 s, so the 30 s left over still count and the
    // timeout is 30 s. After exactly 60 s, 59 / 60 gives none yet.
    const std::int64_t regrown = std::clamp<std::int64_t>((now - info.timestamp - 1s) / period, 0, missing);
    const bool full = regrown == missing;
    info.hearts = static_cast<int>(info.hearts + regrown);
    info.timestamp = full ? now : info.timestamp + regrown * period;
    info.timeout = full ? 0s : period - (now - info.timestamp);
}

HeartsInfo hearts_at(UnixTime now, HeartsInfo info, const Settings::HeartsData& rules) {
    // The clock may have been set back.
    info.timestamp = std::min(info.timestamp, now);
    // Setting `delta` to zero as it is added keeps a later update from counting it twice.
    info.hearts += std::exchange(info.delta, 0);
    if (info.unlimit) count_down(*info.unlimit, now);
    regrow(info, rules, now);
    return info;
}

}  // namespace

bool pay(UserData& record, Coins price) {
    if (price > record.money()) return false;
    record.add_money(-price);
    return true;
}

Change level_start(UserData& record, const Config& config) {
    HeartsInfo info = record.hearts_info();
    if (!config->hearts_data.available || info.unlimited()) return {.success = true};
    // Lives already reserved count as gone: with 1 life and a `delta` of -1, no second level can
    // start.
    if (info.hearts + info.delta <= 0) return {};
    --info.delta;
    record.set_hearts_info(info);
    return {.success = true, .keys = {UserKey::hearts_info}};
}

Change level_finished(UserData& record, const LevelResult& result) {
    // A level without a stored result is compared with the new one itself, which is then kept as
    // it is.
    const LevelResult before = record.level_result(result.level_id).value_or(result);
    record.set_level_result(
        {result.level_id, std::max(before.stars, result.stars), std::max(before.score, result.score)});
    HeartsInfo info = record.hearts_info();
    ++info.delta;
    record.set_hearts_info(info);
    return {.success = true, .keys = {UserKey::levels_passed, UserKey::hearts_info, UserKey::score}};
}

Change update_hearts(UserData& record, const Config& config, UnixTime now) {
    record.set_hearts_info(hearts_at(now, record.hearts_info(), config->hearts_data));
    return {.success = true, .keys = {UserKey::hearts_info}};
}

Change buy_hearts(UserData& record, const HeartItem& item) {
    if (!pay(record, item.price)) return {};
    HeartsInfo info = record.hearts_info();
    info.hearts += item.amount;
    record.set_hearts_info(info);
    return {.success = true, .delta_money = -item.price, .keys = {UserKey::money, UserKey::hearts_info}};
}

void start_unlimit(UserData& record, std::chrono::hours duration, UnixTime now) {
    HeartsInfo info = record.hearts_info();
    info.unlimit = {.timestamp = now, .duration = duration};
    record.set_hearts_info(info);
}

}  // namespace pendrake::economy
