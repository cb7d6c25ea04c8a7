#pragma once

#include <vector>

namespace pendrake {

class Config;
class PlatformApi;
struct LoadingParams;

struct ScoredItem {
    int id = 0;
    int score = 0;
};

/// How wide the game's page is, in stage units, on a mobile device, in full screen, or in the page.
int full_length(const Config& config, const LoadingParams& session, const PlatformApi& front_end, bool full_screen);
/// The score rounded to hundreds, in proportion to what the gems are worth by the configuration.
int correct_score(const Config& config, const std::vector<ScoredItem>& items, int score);

}  // namespace pendrake
