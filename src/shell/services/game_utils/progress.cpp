/*
 * Applies purchases, presents and progress to the record in user_data_, and adds up the stars that
 * the record holds. A rule with a cost checks first, then changes the record, answers through the
 * callback and names the changed keys for saving. The star totals are not stored anywhere here but
 * counted afresh at each call, so a reset shows in them at once.
 */
#include <algorithm>

#include "engine/json.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"

namespace pendrake {
namespace {

/// A sum of stars, kept so small that the three kinds can be added up whatever the record says.
class StarCount {
public:
    void add(JsonView stars) { sum_ = std::clamp(sum_ + stars.integer(), -LIMIT, LIMIT); }
    int sum() const { return sum_; }

private:
    // Three sums at this limit make 300,000,000, which still fits an int.
    static constexpr int LIMIT = 100'000'000;
    int sum_ = 0;
};

}  // namespace

void GameUtils::bonus_use(const BonusRequest& request, const RuleCallback& callback) {
    // An unlock does not come out of the stock: it is paid for in coins on the spot.
    if (request.bonus_id == BonusId::unlock) return buy_unlock(request, callback);
    const int stock = user_data_.bonuses(request.bonus_id);
    if (stock <= 0) return fail(callback);
    user_data_.set_bonuses(request.bonus_id, stock - 1);
    succeed(callback);
    save({UserKey::bonuses});
}

void GameUtils::buy_unlock(const BonusRequest& request, const RuleCallback& callback) {
    // Payment comes first, so that a player who cannot pay has no stars entered for the level.
    if (!pay(game_data_.config->bonus(BonusId::unlock).price)) return fail(callback);
    user_data_.set_stars_paid(request.level_id, request.required_stars);
    succeed(callback);
    save({UserKey::money, UserKey::stars_info});
}

void GameUtils::bonus_buy(const BonusRequest& request, const RuleCallback& callback) {
    constexpr int MOST_AT_ONCE = 1'000'000'000;
    const BonusId id = request.bonus_id;
    // A negative amount would make the cost negative and shrink the stock. Zero passes and costs
    // nothing.
    if (request.amount < 0 || request.amount > MOST_AT_ONCE) return fail(callback);
    // The price becomes Coins before it is multiplied, so the product is worked out in that type
    // and not in the price's own.
    if (!pay(Coins{game_data_.config->bonus(id).price} * request.amount)) return fail(callback);
    // A booster that the record has no count of is delivered all the same: it has been paid for.
    const bool stocked = user_data_.stock(id) || std::ranges::count(BOOSTERS, id) > 0;
    if (stocked) user_data_.set_bonuses(id, user_data_.bonuses(id) + request.amount);
    succeed(callback);
    save({UserKey::bonuses, UserKey::money});
}

int GameUtils::get_current_stars() const { return get_stars_earned() + get_stars_paid() + get_stars_gift(); }

int GameUtils::get_stars_earned() const {
    StarCount stars;
    for (const JsonView result : user_data_.get("levels_passed").items()) stars.add(result["stars"]);
    return stars.sum();
}

int GameUtils::get_stars_paid() const {
    StarCount stars;
    for (const auto& [level, info] : user_data_.get("stars_info").members()) stars.add(info["stars_paid"]);
    return stars.sum();
}

int GameUtils::get_stars_gift() const {
    StarCount stars;
    for (const auto& [level, info] : user_data_.get("stars_info").members()) {
        // Gifts lie one step deeper than paid stars: by level, and then by user id under
        // users_gift.
        for (const auto& [user_id, gift] : info["users_gift"].members()) stars.add(gift["stars_collected"]);
    }
    return stars.sum();
}

void GameUtils::update_unexpected_present(const Present& present, int count) {
    user_data_.set_present_shown(count);
    if (present.id == Present::Id::coins) {
        user_data_.add_money(present.amount);
        save({UserKey::money, UserKey::presents_shown});
    }
    if (present.id == Present::Id::unlimit) {
        const std::chrono::hours duration(present.amount);
        const auto running = user_data_.hearts_info().unlimit;
        // A present never cuts a running period short: with five hours left, one of three hours
        // changes nothing, while with two hours left it is started.
        if (running && running->timestamp + running->duration >= whole_now() + duration) return;
        start_unlimit(duration);
        save({UserKey::hearts_info, UserKey::presents_shown});
    }
}

void GameUtils::tutorial_shown(int level_id) {
    user_data_.set_tutorial_shown(level_id);
    save({UserKey::tutorials_shown});
}

void GameUtils::update_achievements() { save({UserKey::achievements}); }

void GameUtils::reset_game(const RuleCallback& callback) {
    const JsonView defaults = game_data_.config["init_user_data"];
    Json& record = user_data_.json();
    // With no levels passed, the earned stars come to 0. Money and bonuses are left as they are.
    record["levels_passed"] = Json::array();
    record["score"] = defaults["score"].large();
    record["stars_info"] = defaults["stars_info"].json();
    succeed(callback);
    save({UserKey::levels_passed, UserKey::score, UserKey::stars_info});
}

}  // namespace pendrake
