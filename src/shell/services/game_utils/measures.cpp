/*
 * Works out single figures from the settings, the platform and the player's record without
 * changing that record: a length for the page, a random bonus and a rescaled score.
 */
#include <algorithm>
#include <cmath>

#include "engine/json.h"
#include "engine/random.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

// Clamped first, because converting a double beyond the range of int is undefined behaviour.
int to_int(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

}  // namespace

Json GameUtils::copy_object(const Json& record) { return record; }

int GameUtils::get_full_length() const {
    constexpr double PAGE_MARGINS = 80;
    const Settings::Dim& dim = game_data_.config->dim;
    const double page_width = std::min(dim.fullScreenWidth, dim.max_W) - PAGE_MARGINS;
    if (game_data_.platformApi->is_mobile()) return to_int(dim.fullScreenWidth / dim.fullScreenHeight * dim.H);
    if (user_data_.full_screen()) return to_int(page_width / dim.full_screen_scale);
    if (game_data_.platformApi->spans_page()) return to_int(page_width);
    // Held between W and max_W; should the two conflict, W wins, since it is applied last.
    return to_int(std::max(std::min(game_data_.loading_params.fb_width, dim.max_W), dim.W));
}

int GameUtils::get_bonus(int location) {
    const std::vector<int> bonuses = game_data_.config["win_bonuses"].integers();
    if (bonuses.empty()) return 0;
    const bool doubled = user_data_.get("locations").at(static_cast<std::size_t>(location)).exists();
    return game_data_.random.pick(bonuses) * (doubled ? 2 : 1);
}

int GameUtils::correct_score(const std::vector<ScoredItem>& items, int score) const {
    double worth = 0;
    double scored = 0;
    for (const ScoredItem& item : items) {
        worth += game_data_.config["gems_score"].at(static_cast<std::size_t>(item.id) - 1).number();
        scored += item.score;
    }
    // Scales the score by worth over scored and rounds to hundreds: 1234 with a worth of 300 and
    // 200 scored makes 1851, and so 1900. The check for 0 keeps the division defined.
    return scored == 0 ? 0 : to_int(std::round(score * worth / scored / 100) * 100);
}

}  // namespace pendrake
