/*
 * Changes the player's record for boosters, presents, stars and a restart, and hands back a
 * `Change` that lists the keys to save, so that saving is left to the caller. Purchases go through
 * `pay` first, and a refusal gives back an empty `Change` with the record untouched. `bonus_use`
 * takes one from the stock, except for a star lock, which it passes to `buy_unlock`. The star
 * totals and `win_bonus` change nothing in the record.
 */
#include <algorithm>

#include "engine/json.h"
#include "engine/random.h"
#include "shell/services/economy.h"

namespace pendrake::economy {
namespace {

/// A sum of stars, kept so small that the three kinds can be added up whatever the record says.
class StarCount {
public:
    void add(JsonView stars) { sum_ = std::clamp(sum_ + stars.integer(), -LIMIT, LIMIT); }
    int sum() const { return sum_; }

private:
    // Three sums at this limit come to 300'000'000, which still fits a 32-bit int.
    static constexpr int LIMIT = 100'000'000;
    int sum_ = 0;
};

Change buy_unlock(UserData& record, const Config& config, const BonusRequest& request) {
    if (!pay(record, config->bonus(BonusId::unlock).price)) return {};
    record.set_stars_paid(request.level_id, request.required_stars);
    return {.success = true, .keys = {UserKey::money, UserKey::stars_info}};
}

}  // namespace

Change bonus_use(UserData& record, const Config& config, const BonusRequest& request) {
    if (request.bonus_id == BonusId::unlock) return buy_unlock(record, config, request);
    const int stock = record.bonuses(request.bonus_id);
    if (stock <= 0) return {};
    record.set_bonuses(request.bonus_id, stock - 1);
    return {.success = true, .keys = {UserKey::bonuses}};
}

Change bonus_buy(UserData& record, const Config& config, const BonusRequest& request) {
    constexpr int MOST_AT_ONCE = 1'000'000'000;
    const BonusId id = request.bonus_id;
    // This must come before `pay`: a negative amount would turn a positive price negative, and
    // `pay` would then add coins instead of taking them.
    if (request.amount < 0 || request.amount > MOST_AT_ONCE) return {};
    if (!pay(record, Coins{config->bonus(id).price} * request.amount)) return {};
    // A booster that the record has no count of is delivered all the same: it has been paid for.
    const bool stocked = record.stock(id) || std::ranges::count(BOOSTERS, id) > 0;
    if (stocked) record.set_bonuses(id, record.bonuses(id) + request.amount);
    return {.success = true, .keys = {UserKey::bonuses, UserKey::money}};
}

Change unexpected_present(UserData& record, const Present& present, int count, UnixTime now) {
    record.set_present_shown(count);
    if (present.id == Present::Id::coins) {
        record.add_money(present.amount);
        return {.success = true, .keys = {UserKey::money, UserKey::presents_shown}};
    }
    if (present.id == Present::Id::unlimit) {
        const std::chrono::hours duration(present.amount);
        const auto running = record.hearts_info().unlimit;
        // A present must not cut short a longer period that is still running. With 5 hours left, a
        // present of 3 hours changes nothing. With 2 hours left it starts afresh from now and ends
        // in 3 hours, not in 5.
        if (running && running->timestamp + running->duration >= now + duration) return {.success = true};
        start_unlimit(record, duration, now);
        return {.success = true, .keys = {UserKey::hearts_info, UserKey::presents_shown}};
    }
    return {.success = true};
}

Change reset_game(UserData& record, const Config& config) {
    const JsonView defaults = config["init_user_data"];
    Json& json = record.json();
    json["levels_passed"] = Json::array();
    json["score"] = defaults["score"].large();
    json["stars_info"] = defaults["stars_info"].json();
    return {.success = true, .keys = {UserKey::levels_passed, UserKey::score, UserKey::stars_info}};
}

int stars_earned(const UserData& record) {
    StarCount stars;
    for (const JsonView result : record.get("levels_passed").items()) stars.add(result["stars"]);
    return stars.sum();
}

int stars_paid(const UserData& record) {
    StarCount stars;
    for (const auto& [level, info] : record.get("stars_info").members()) stars.add(info["stars_paid"]);
    return stars.sum();
}

int stars_gift(const UserData& record) {
    StarCount stars;
    for (const auto& [level, info] : record.get("stars_info").members()) {
        // Gifts lie one level deeper than paid stars, by giver within each level: 2 stars from one
        // friend and 1 from another on the same level count as 3.
        for (const auto& [user_id, gift] : info["users_gift"].members()) stars.add(gift["stars_collected"]);
    }
    return stars.sum();
}

int win_bonus(const UserData& record, const Config& config, Random& random, int location) {
    const std::vector<int> bonuses = config["win_bonuses"].integers();
    // Without configured bonuses there is nothing to pick from, so a win pays 0. Otherwise a drawn
    // 30 pays 30, or 60 in a doubled location.
    if (bonuses.empty()) return 0;
    const bool doubled = record.get("locations").at(static_cast<std::size_t>(location)).exists();
    return random.pick(bonuses) * (doubled ? 2 : 1);
}

}  // namespace pendrake::economy
