/*
 * Fills in the dialog of a won level, then reveals the earned stars one after another, each
 * animation starting the next when it stops. Closing it picks the next scene from the number of
 * levels passed. The dialog for a hidden-object room shows fixed text and always leads to the map.
 */
#include "windows/level/level_complete.h"

#include <algorithm>

#include "config/config.h"

namespace pendrake {
namespace {

constexpr int STARS = 3;
constexpr Duration FIRST_STAR_DELAY = 500ms;
/// The name of the music, and of its group.
constexpr auto MUSIC = "complete_window";

}  // namespace

void LevelComplete::open() {
    params_.stars = std::clamp(params_.stars, 0, STARS);
    // The phrase ids run from 1 for no star to 4 for three, so the count has to be clamped first.
    set_text("title_txt", std::to_string(params_.stars + 1));
    set_text("score_txt", "5");
    set_number("amount_txt", params_.score);
    add_button("button_continue", "6", LIVELY_BUTTON, [this] { handler_window_close(); });

    for (int number = 1; number <= STARS; ++number) star(number).set_visible(false);
    scope_.after(FIRST_STAR_DELAY, [this] { show_stars_from(1); });
    send(SOUND_EVENT, start_music(MUSIC, {}, MUSIC));
}

Clip& LevelComplete::star(int number) const { return clip_->clip("star" + std::to_string(number)); }

// The chain ends once the number passes the earned count: with two stars, 1 and 2 play and the
// call with 3 returns.
void LevelComplete::show_stars_from(int number) {
    if (number > params_.stars) return;
    Clip& earned = star(number);
    earned.set_visible(true);
    earned.go_to_and_play(2);
    scope_.listen(earned, CLIP_STOPPED, [this, number] { show_stars_from(number + 1); });
}

void LevelComplete::handler_window_close() {
    // If the list held 3 and 8, the eighth passed level would lead to BUILDMAP and the ninth to
    // MAP.
    const std::vector<int>& counts = config_->build_map_levels;
    // The square follows the count alone, a replay included; a play-test has passed nothing.
    const bool piece_is_due = !params_.play_test && std::ranges::count(counts, record_.levels_passed()) > 0;
    leave_won_level(piece_is_due ? SceneId::BUILDMAP : SceneId::MAP);
}

void LevelComplete::on_leave() { send(SOUND_EVENT, stop_music({}, MUSIC)); }

void HiddenComplete::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    add_button("button_continue", "2", [this] { handler_window_close(); });
}

}  // namespace pendrake
