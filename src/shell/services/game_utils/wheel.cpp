/*
 * Runs the prize wheel, whose next prize is drawn ahead and kept in the record's spin info.
 * check_spin works out whether a spin is allowed and draws a prize if none is waiting; spin pays
 * out the waiting prize, uses up the free or the paid spin, and calls check_spin to prepare the
 * next. The draw is uniform over a list in which a sector's index is repeated by its weight, and
 * the weights are tuned to bring the mean prize near a configured target.
 */
#include <algorithm>

#include "engine/random.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"

namespace pendrake {
namespace {

constexpr int MOST_PASSES = 200;

struct Sector {
    int index = 0;
    int value = 0;
    int count = 1;
};

/// How far the mean prize lies above the target.
double get_deviation(const std::vector<Sector>& sectors, double target) {
    double coins = 0;
    double draws = 0;
    for (const Sector& sector : sectors) {
        coins += 1.0 * sector.value * sector.count;
        draws += sector.count;
    }
    // Needs at least one sector, or this would be zero by zero; get_sectors returns early when
    // there are none.
    return coins / draws - target;
}

/// Again and again, makes the rarest sector that pulls the mean toward the target a little likelier.
void weigh(std::vector<Sector>& sectors, double target) {
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        const double deviation = get_deviation(sectors, target);
        // With prizes 10, 20 and 100 and a target of 30, the mean starts at 43.3. Raising 10 once
        // and 20 twice gives 35, 32 and then exactly 30, which ends the loop. Other targets may
        // never be met exactly, hence the limit on passes.
        if (deviation == 0) return;
        std::ranges::stable_sort(sectors, {}, &Sector::count);
        const auto rarest = std::ranges::find_if(sectors, [&](const Sector& sector) {
            return deviation > 0 ? sector.value < target : sector.value > target;
        });
        // No prize lies on the side that is needed, so no weight can help.
        if (rarest == sectors.end()) return;
        ++rarest->count;
    }
}

}  // namespace

bool GameUtils::spin_is_free(const SpinInfo& info) const {
    return rounded_now() - info.last_free_spin > game_data_.config->fortune_wheel.free_timeout;
}

void GameUtils::check_spin(const RuleCallback& callback) {
    SpinInfo info = user_data_.spin_info();
    const bool free = spin_is_free(info);
    info.timeout = free ? 0s : info.last_free_spin + game_data_.config->fortune_wheel.free_timeout - rounded_now();
    info.allow_spin = free || info.paid;
    // A waiting prize is kept, so checking repeatedly does not draw again.
    if (!info.win) info.win = get_spin_win();
    user_data_.set_spin_info(info);
    succeed(callback);
    save({UserKey::spin_info, UserKey::money});
}

void GameUtils::spin(const RuleCallback& callback) {
    SpinInfo info = user_data_.spin_info();
    // The free spin is used before a paid one, which then stays available.
    if (spin_is_free(info)) {
        info.last_free_spin = rounded_now();
    } else {
        info.paid = false;
    }
    if (info.win) user_data_.add_money(info.win->amount);
    info.win.reset();
    // Stored before check_spin, which reads the record anew and draws the next prize because win
    // is now empty.
    user_data_.set_spin_info(info);
    check_spin(callback);
}

SpinWin GameUtils::get_spin_win() {
    const std::vector<int> sectors = get_sectors();
    if (sectors.empty()) return {};
    const int sector = game_data_.random.pick(sectors);
    return {sector, game_data_.config->fortune_wheel.sector_items[sector]};
}

std::vector<int> GameUtils::get_sectors() const {
    const Settings::FortuneWheel& wheel = game_data_.config->fortune_wheel;
    std::vector<Sector> sectors;
    // The index is fixed here because weigh reorders the sectors.
    for (const int coins : wheel.sector_items) sectors.push_back({static_cast<int>(sectors.size()), coins});
    if (sectors.empty()) return {};
    weigh(sectors, user_data_.spin_info().paid ? wheel.win_average_paid : wheel.win_average_normal);

    std::vector<int> indices;
    for (const Sector& sector : sectors) indices.insert(indices.end(), sector.count, sector.index);
    return indices;
}

}  // namespace pendrake
