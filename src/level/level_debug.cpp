#include "level/level_debug.h"

#include "engine/display/stage.h"
#include "level/game_play.h"
#include "shell/services/game_data.h"

namespace pendrake {

LevelDebug::LevelDebug(GameData& game_data, GamePlay& scene)
    : scene_(scene),
      admin_holder_(scene.clip().clip("admin_holder")),
      admin_panel_(game_data),
      box_(game_data),
      scope_(game_data.scheduler) {
    scope_.listen(game_data.stage, KEY_DOWN, [this](const KeyEvent& event) { press(event.key); });
    scope_.listen(admin_panel_, SHOW_ADMIN_GAME,
                  [this](const AdminLevel& test) { scene_.start_level(test.level, test.level_id); });
}

void LevelDebug::press(Key key) {
    if (!scene_.level_active()) return;
    if (key == Key{'Q'}) return show_admin_panel();
    // A level that is won already would be reported twice, and give back two lives.
    if (scene_.left_panel().level_complete()) return;
    if (key == Key{'1'}) scene_.win();
    if (key == Key{'2'}) scene_.lose(FailId::moves);
}

void LevelDebug::show_admin_panel() {
    scene_.destroy();
    admin_holder_.remove_children();
    admin_holder_.add(share(admin_panel_.clip()));
    admin_panel_.start_admin(*scene_.level(), scene_.level_id());
}

void LevelDebug::level_lost(FailId fail_id) {
    box_.show(admin_holder_,
              {.title = "Level Failed!!!",
               .info = fail_id == FailId::time ? "No time left" : "No moves left",
               .button_left = {{"Restart", [this] { scene_.start_level(scene_.level(), scene_.level_id()); }}},
               .button_right = {{"Admin", [this] { show_admin_panel(); }}},
               .button_close = DevWindowParams::Button{}});
}

}  // namespace pendrake
