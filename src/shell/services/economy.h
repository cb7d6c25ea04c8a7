#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "config/config.h"
#include "shell/services/user_data.h"

namespace pendrake {

class Random;

struct RuleResult {
    bool success = false;
    /// What `buy_hearts` did to the coins.
    Coins delta_money = 0;
};

/// Runs before the rule returns; as a rule, what has changed is saved after it. It may be left out.
using RuleCallback = std::function<void(const RuleResult&)>;

struct BonusRequest {
    BonusId bonus_id = BonusId::hammer;
    /// For `bonus_buy`.
    int amount = 1;
    /// For using `unlock`: the level, and the stars that are missing.
    int level_id = 0;
    int required_stars = 0;
};

/// The rules of lives, coins, boosters, stars and the wheel: plain functions of the record, the configuration and the
/// device clock. Each changes the record and says which of its keys it has changed; whoever calls it saves them.
namespace economy {

struct Change {
    bool success = false;
    Coins delta_money = 0;
    std::vector<UserKey> keys;

    RuleResult result() const { return {.success = success, .delta_money = delta_money}; }
};

/// Takes the coins if the player has them.
bool pay(UserData& record, Coins price);

/// Reserves a life; fails when there is none.
Change level_start(UserData& record, const Config& config);
/// Keeps the best stars and score, and gives the life back.
Change level_finished(UserData& record, const LevelResult& result);
/// Brings `hearts_info` up to the clock, which counts whole seconds.
Change update_hearts(UserData& record, const Config& config, UnixTime now);
Change buy_hearts(UserData& record, const HeartItem& item);
void start_unlimit(UserData& record, std::chrono::hours duration, UnixTime now);

/// Takes a booster from the stock, or pays for opening a star lock.
Change bonus_use(UserData& record, const Config& config, const BonusRequest& request);
Change bonus_buy(UserData& record, const Config& config, const BonusRequest& request);
/// Grants the present that is due at that number of levels passed.
Change unexpected_present(UserData& record, const Present& present, int count, UnixTime now);
/// Forgets the levels played, the score and the stars bought; coins and boosters stay.
Change reset_game(UserData& record, const Config& config);
/// Credits a purchase that the platform has charged for.
Change credit(UserData& record, const ShopItem& item, UnixTime now);

int stars_earned(const UserData& record);
int stars_paid(const UserData& record);
int stars_gift(const UserData& record);
/// The coins for a won level of that location: doubled where the record marks the location.
int win_bonus(const UserData& record, const Config& config, Random& random, int location);

/// Whether the next spin is free, by a clock that is rounded to the second.
bool spin_is_free(const SpinInfo& info, const Config& config, UnixTime now);
/// Says whether a spin is allowed and for how long one is not, and draws the next prize if none is drawn yet.
Change check_spin(UserData& record, const Config& config, UnixTime now, Random& random);
/// Pays out the drawn prize, spends the free or the bought spin, and checks again.
Change spin(UserData& record, const Config& config, UnixTime now, Random& random);
SpinWin draw_spin_win(const Config& config, bool paid, Random& random);
/// The sectors to draw from, each as often as its weight.
std::vector<int> wheel_sectors(const Config& config, bool paid);

}  // namespace economy
}  // namespace pendrake
