/*
 * Works out the stage width for the current display mode and rescales a score by gem worth, both
 * in doubles that `to_int` brings back to whole numbers.
 */
#include "shell/services/measures.h"

#include <algorithm>
#include <cmath>

#include "config/config.h"
#include "shell/services/loading_params.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

// Clamping first matters because casting a double beyond int's range is undefined.
int to_int(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

}  // namespace

int full_length(const Config& config, const LoadingParams& session, const PlatformApi& front_end, bool full_screen) {
    constexpr double PAGE_MARGINS = 80;
    const Settings::Dim& dim = config->dim;
    const double page_width = std::min(dim.fullScreenWidth, dim.max_W) - PAGE_MARGINS;
    if (front_end.is_mobile()) return to_int(dim.fullScreenWidth / dim.fullScreenHeight * dim.H);
    if (full_screen) return to_int(page_width / dim.full_screen_scale);
    if (front_end.spans_page()) return to_int(page_width);
    // The floor is applied last, so a `fb_width` of 0 gives `dim.W`.
    return to_int(std::max(std::min(session.fb_width, dim.max_W), dim.W));
}

int correct_score(const Config& config, const std::vector<ScoredItem>& items, int score) {
    double worth = 0;
    double scored = 0;
    for (const ScoredItem& item : items) {
        worth += config["gems_score"].at(static_cast<std::size_t>(item.id) - 1).number();
        scored += item.score;
    }
    // With worth 3, scored 2 and score 1030, 1545 / 100 rounds to 15, giving 1500.
    return scored == 0 ? 0 : to_int(std::round(score * worth / scored / 100) * 100);
}

}  // namespace pendrake
