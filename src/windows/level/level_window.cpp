/*
 * Carries out the two ways of leaving a level: the dialog closes, the level is destroyed and the
 * next scene is requested, all by messages to the rest of the game. A won level also asks for an
 * ad, while after giving up that is left to the caller.
 */
#include "windows/level/level_window.h"

namespace pendrake {
namespace {

constexpr Duration AD_DELAY = 300ms;

}  // namespace

void LevelWindow::leave_won_level(SceneId destination) {
    close();
    send(DESTROY_LEVEL);
    // The map has nothing to celebrate after a play-test.
    send(SHOW_SCENE, ShowParams{.scene_id = destination,
                                .level_id = params_.level_id,
                                .level_complete = !params_.play_test,
                                .new_level = params_.new_level,
                                .animate = destination == SceneId::BUILDMAP});
    ask_for_ad();
}

void LevelWindow::give_up_level() {
    send(UPDATE_HEARTS);
    send(DESTROY_LEVEL);
    close();
    // A play-test took no life.
    send(SHOW_SCENE, ShowParams{.scene_id = SceneId::MAP, .remove_heart = !params_.play_test});
}

void LevelWindow::ask_for_ad() {
    // The timer sits in afterwards_ because leave_won_level starts it after close(), so it must
    // survive the closing.
    afterwards_.after(AD_DELAY, [this] { send(ADS_SHOW, AdParams{AdId::interstitial}); });
}

}  // namespace pendrake
