#include "level/level_debug.h"

#include "config/config.h"
#include "engine/display/stage.h"
#include "level/game_play.h"

namespace pendrake {
namespace {

/// From the foot of the stage to the middle of the bar.
constexpr double BAR_RAISE = 38;

const char* reason(FailId fail_id) {
    switch (fail_id) {
        case FailId::moves: return "No moves left";
        case FailId::time: return "No time left";
        case FailId::stuck: return "No move can be made";
    }
    return "";
}

}  // namespace

LevelDebug::LevelDebug(const UiKit& ui, const Config& config, Stage& stage, Levels& levels, System& system,
                       GamePlay& scene)
    : config_(config),
      stage_(stage),
      scene_(scene),
      admin_holder_(scene.clip().clip("admin_holder")),
      admin_panel_(ui, config, levels, system),
      box_(ui, config, "DevBar"),
      scope_(ui.scheduler) {
    scope_.listen(stage, KEY_DOWN, [this](const KeyEvent& event) { press(event.key); });
    scope_.listen(admin_panel_, SHOW_ADMIN_GAME,
                  [this](const AdminLevel& test) { scene_.start_level(test.level, test.level_id, true); });
}

void LevelDebug::press(Key key) {
    if (!scene_.level_active()) return;
    if (key == Key{'Q'}) return show_admin_panel();
    // A level that is won already would be reported twice, and give back two lives.
    if (key == Key{'1'} && !scene_.left_panel().level_complete()) scene_.win();
    // Once lost, a second loss would ask for its dialog again after the player has bought moves and gone on. Its
    // reason is the level's limit, as when that runs out.
    if (key == Key{'2'} && scene_.undecided()) scene_.lose(scene_.level()->moves > 0 ? FailId::moves : FailId::time);
}

void LevelDebug::show_admin_panel() {
    scene_.send(WITHDRAW_LEVEL_DIALOGS);
    scene_.destroy();
    admin_holder_.remove_children();
    admin_holder_.add(share(admin_panel_.clip()));
    admin_panel_.start_admin(*scene_.level(), scene_.level_id());
}

void LevelDebug::restart() {
    scene_.send(WITHDRAW_LEVEL_DIALOGS);
    scene_.start_level(scene_.level(), scene_.level_id(), scene_.play_test());
}

/// The dialog is centred, with the dark of its overlay over the rest of the stage. The bar lies above all that, at the
/// foot of the stage, where the dialog leaves room, so that both can be used.
void LevelDebug::level_lost(FailId fail_id) {
    const auto& dim = config_->dim;
    box_.show(stage_.root(),
              {.title = "Level Failed!!!",
               .info = reason(fail_id),
               .button_left = {{"Restart", [this] { restart(); }}},
               .button_right = {{"Admin", [this] { show_admin_panel(); }}},
               .button_close = DevWindowParams::Button{}},
              Point{dim.W / 2, dim.H - BAR_RAISE});
}

}  // namespace pendrake
