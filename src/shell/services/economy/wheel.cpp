/*
 * Runs the prize wheel on the `SpinInfo` kept in the record. `check_spin` works out whether a spin
 * is allowed and draws a prize in advance; `spin` pays out that prize, uses up the free or the
 * paid spin, and calls `check_spin` again to prepare the next one. Prizes are drawn from a list in
 * which sectors are repeated until the mean prize comes near the configured target.
 */
#include <algorithm>

#include "engine/random.h"
#include "shell/services/economy.h"

namespace pendrake::economy {
namespace {

// The mean may step around the target without ever hitting it, so the passes are limited. Each
// adds one entry at most, so the list to draw from grows by no more than 200.
constexpr int MOST_PASSES = 200;

// `index` is the place in `sector_items`; it is carried along because `weigh` reorders the
// sectors.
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
    return coins / draws - target;
}

/// Again and again, makes the rarest sector that pulls the mean toward the target a little likelier.
void weigh(std::vector<Sector>& sectors, double target) {
    // For prizes of 10 and 100 and a target of 40, the mean starts at 55, so the 10 is counted
    // twice; 120 / 3 is then exactly 40 and the loop ends.
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        const double deviation = get_deviation(sectors, target);
        if (deviation == 0) return;
        std::ranges::stable_sort(sectors, {}, &Sector::count);
        const auto rarest = std::ranges::find_if(sectors, [&](const Sector& sector) {
            return deviation > 0 ? sector.value < target : sector.value > target;
        });
        // No prize lies on the side that is needed, so more weight cannot bring the mean closer.
        if (rarest == sectors.end()) return;
        ++rarest->count;
    }
}

}  // namespace

bool spin_is_free(const SpinInfo& info, const Config& config, UnixTime now) {
    return now - info.last_free_spin > config->fortune_wheel.free_timeout;
}

Change check_spin(UserData& record, const Config& config, UnixTime now, Random& random) {
    SpinInfo info = record.spin_info();
    const bool free = spin_is_free(info, config, now);
    info.timeout = free ? 0s : info.last_free_spin + config->fortune_wheel.free_timeout - now;
    info.allow_spin = free || info.paid;
    // A prize already drawn stays until `spin` pays it out, so checking again does not change it.
    if (!info.win) info.win = draw_spin_win(config, info.paid, random);
    record.set_spin_info(info);
    return {.success = true, .keys = {UserKey::spin_info, UserKey::money}};
}

Change spin(UserData& record, const Config& config, UnixTime now, Random& random) {
    SpinInfo info = record.spin_info();
    if (spin_is_free(info, config, now)) {
        info.last_free_spin = now;
    } else {
        // The free spin goes first, so a paid one is kept while a free one is due.
        info.paid = false;
    }
    if (info.win) record.add_money(info.win->amount);
    info.win.reset();
    record.set_spin_info(info);
    return check_spin(record, config, now, random);
}

SpinWin draw_spin_win(const Config& config, bool paid, Random& random) {
    const std::vector<int> sectors = wheel_sectors(config, paid);
    if (sectors.empty()) return {};
    const int sector = random.pick(sectors);
    return {sector, config->fortune_wheel.sector_items[sector]};
}

std::vector<int> wheel_sectors(const Config& config, bool paid) {
    const Settings::FortuneWheel& wheel = config->fortune_wheel;
    std::vector<Sector> sectors;
    for (const int coins : wheel.sector_items) sectors.push_back({static_cast<int>(sectors.size()), coins});
    if (sectors.empty()) return {};
    weigh(sectors, paid ? wheel.win_average_paid : wheel.win_average_normal);

    std::vector<int> indices;
    for (const Sector& sector : sectors) indices.insert(indices.end(), sector.count, sector.index);
    return indices;
}

}  // namespace pendrake::economy
