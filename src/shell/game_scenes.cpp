/*
 * Changes what is on the screen. A request for a scene is checked first, then waits for the
 * curtain; at full dark put_on_screen() clears the story and the scenes, and only then does the
 * new scene's own show method fill it. At start-up the logos use the same curtain one after
 * another, or the map comes up directly if the game is not standalone. Tutorials lie in a layer
 * above the scene and fade in and out without the curtain. While one fades out, ending_tutorial_
 * holds its parameters, which turns updates away and keeps a second fade from starting.
 */
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/log.h"
#include "level/game_play.h"
#include "scenes/build_map/game_build_map.h"
#include "scenes/hidden/game_hidden.h"
#include "scenes/map/game_map.h"
#include "scenes/story/game_tutorial.h"
#include "shell/game.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/targets.h"

namespace pendrake {
namespace {

// Counted from full dark. The curtain takes the first 500 ms to lift, which leaves a logo 1.5 s in
// the clear before the next darkening begins.
constexpr Duration LOGO_TIME = 2000ms;
constexpr Duration TUTORIAL_FADE_TIME = 1s;

/// The levels share the backgrounds equally.
int location_of(int level_id, std::size_t level_count, std::size_t backgrounds) {
    // With 40 levels and 4 backgrounds, level 9 gives 0.9 and so background 0, level 10 gives 1,
    // and level 40 gives 4, which is clamped to 3. Counting at least one of each avoids a division
    // by zero and an upper bound below 0.
    const auto locations = static_cast<double>(std::max<std::size_t>(backgrounds, 1));
    const double location = level_id * locations / static_cast<double>(std::max<std::size_t>(level_count, 1));
    return static_cast<int>(std::clamp(location, 0.0, locations - 1));
}

}  // namespace

void Game::start_game() {
    if (game_data_.config->standalone.active) {
        logo_ = game_data_.bundle.make("Logo");
        // Without a scene id, scene() stays empty while the logos are shown.
        put_on_screen(std::nullopt, *logo_);
        show_logo(0);
    } else {
        display_map({.from_menu = true});
    }
    game_data_.data_manager->load_users_info(scope_.guard([this] { users_info_loaded(); }));
}

void Game::show_logo(std::size_t index) {
    curtain_.appear_dark([this, index] {
        const auto& logos = game_data_.config->standalone.publisher;
        // Past the last logo it is dark already, so the map is displayed directly; show_map()
        // would ask for the curtain again. An empty list comes here at the first darkening.
        if (index >= logos.size()) return display_map({.from_menu = true});

        // An entry is a frame label or a frame number. A label that the clip lacks leaves the
        // frame as it was.
        const auto* label = std::get_if<std::string>(&logos[index]);
        if (!label) logo_->go_to_and_stop(std::get<int>(logos[index]));
        if (label && logo_->has_label(*label)) logo_->go_to_and_stop(*label);
        scope_.after(LOGO_TIME, [this, index] { show_logo(index + 1); });
    });
}

void Game::users_info_loaded() {
    game_map_->users_info_loaded();
    game_play_->users_info_loaded();
    // A bot replaces a user who was loaded under the same id.
    for (const auto& [id, bot] : game_data_.config->bots) game_data_.roster.users_info[id] = bot;
    game_data_.utils->parse_request_ids();
}

void Game::show_scene(const ShowParams& params) {
    switch (params.scene_id) {
        case SceneId::MAP: return show_map(params);
        case SceneId::GAMEPLAY: return show_gameplay(params);
        case SceneId::HIDDEN: return show_game_hidden(params.level_id);
        case SceneId::BUILDMAP: return show_build_map(params);
        case SceneId::TUTORIAL: return show_tutorial(params);
    }
}

void Game::pending_loaded(const std::string& id) {
    const std::map<std::string, SceneId> scenes{{"tutorial", SceneId::TUTORIAL},
                                                {"hidden", SceneId::HIDDEN},
                                                {"buildmap", SceneId::BUILDMAP},
                                                {"gameplay", SceneId::GAMEPLAY}};
    // Main calls this after is_pending() has found the id among the loading files. The request
    // stored with the file is then shown as if it had just been made, with its scene set by the
    // file's id.
    const auto& params = game_data_.loading->loading_files[id].pending_params;
    if (!params || !scenes.contains(id)) return;
    params->scene_id = scenes.at(id);
    show_scene(*params);
}

void Game::show_map(const ShowParams& params) {
    curtain_.appear_dark([this, params] { display_map(params); });
}

void Game::display_map(const ShowParams& params) {
    put_on_screen(SceneId::MAP, game_map_->clip());
    game_map_->show_map(params);
}

void Game::show_gameplay(ShowParams params) {
    // Hidden levels are turned away here and the others in show_game_hidden(), before the curtain
    // moves, so a refused request leaves the screen as it is.
    if (!check_playable(game_data_.levels, params.level_id) || game_data_.levels[params.level_id]->is_hidden()) return;
    params.location_id =
        location_of(params.level_id, game_data_.levels.size(), game_data_.loading->gameplay_bgs.size());
    // The background is fetched before the curtain is asked for, so the old scene stays in view
    // during the load.
    game_data_.utils->load_gameplay_bg(params.location_id, scope_.guard([this, params](ClipPtr bg) mutable {
        params.bg = std::move(bg);
        curtain_.appear_dark([this, params] {
            put_on_screen(SceneId::GAMEPLAY, game_play_->clip());
            game_play_->show_level(params);
        });
    }));
}

void Game::show_game_hidden(int level_id) {
    if (!check_playable(game_data_.levels, level_id) || !game_data_.levels[level_id]->is_hidden()) return;
    curtain_.appear_dark([this, level_id] {
        const auto last_room = static_cast<int>(game_data_.loading->hiddens.size()) - 1;
        // A hidden_id beyond the rooms takes the last one: with 3 rooms, 5 becomes 2.
        const int room = std::clamp(game_data_.levels[level_id]->hidden_id, 0, last_room);
        put_on_screen(SceneId::HIDDEN, game_hidden_->clip());
        game_hidden_->update_level_content(game_data_.loading->hiddens[room]());
        game_hidden_->show_level(level_id);
    });
}

void Game::show_build_map(const ShowParams& params) {
    curtain_.appear_dark([this, params] {
        put_on_screen(SceneId::BUILDMAP, game_build_map_->clip());
        game_build_map_->show_build_map(params);
    });
}

void Game::put_on_screen(std::optional<SceneId> scene_id, Clip& scene) {
    // A story belongs to the scene that asked for it.
    game_tutorial_->destroy();
    // The fades run in the director's scope, which the tutorial's destroy() does not reach. A
    // fade-out left running would end in finish_tutorial(), which needs the ending_tutorial_ that
    // is reset below.
    game_tutorial_->clip().cancel_tweens();
    tutorial_layer_.remove_children();
    ending_tutorial_.reset();

    // A scene that did not ask for the change itself would go on behind the new one, with its clock and its music.
    game_map_->destroy();
    // The scene about to be shown is cleared as well, so its show method has to be called after
    // this one.
    game_play_->destroy();
    game_hidden_->destroy();
    game_build_map_->destroy();

    if (scene_id) log::trace("{} is on the screen", SCENE_IDS[*scene_id]);
    scene_ = scene_id;
    scene_layer_.remove_children();
    scene_layer_.add(share(scene));
    game_data_.stage.set_focus(nullptr);
}

void Game::show_tutorial(const ShowParams& params) {
    // The end of the former tutorial's fade would take this one off the screen.
    if (ending_tutorial_) finish_tutorial();

    Clip& overlay = *tutorial_layer_.add(share(game_tutorial_->clip()));
    overlay.cancel_tweens();
    overlay.set_alpha(0);
    scope_.tween(overlay, TUTORIAL_FADE_TIME).alpha(1);
    // While the player has to act on the board, the overlay lets the pointer through to it.
    tutorial_layer_.set_mouse_enabled(!params.interactive);
    // Comes last because a tutorial without phrases sends FINISH_TUTORIAL from inside this call.
    // The fade-out then replaces the fade-in begun above.
    game_tutorial_->start_tutorial(params);
}

void Game::update_tutorial(const TutorialUpdate& update) {
    if (!tutorial_is_up() || ending_tutorial_) return;
    game_tutorial_->update_tutorial(update);
    tutorial_layer_.set_mouse_enabled(!update.interactive.value_or(false));
}

void Game::fade_tutorial_out(const TutorialParams& params) {
    // A second end during the fade replaces the stored parameters but leaves the running fade
    // alone.
    if (std::exchange(ending_tutorial_, params)) return;
    game_tutorial_->clip().cancel_tweens();
    scope_.tween(game_tutorial_->clip(), TUTORIAL_FADE_TIME).alpha(0).then([this] { finish_tutorial(); });
}

void Game::finish_tutorial() {
    // There must be an ending tutorial. It is cleared before the scenes are told, so that a scene
    // which answers with a new tutorial does not find the old one still ending.
    const TutorialParams params = *std::exchange(ending_tutorial_, std::nullopt);
    tutorial_layer_.remove_children();
    if (params.type == TutorialType::game_map) game_map_->finish_tutorial(params);
    if (params.type == TutorialType::game_play) {
        // The type does not tell an ordinary level from a hidden one, so both scenes hear of it.
        game_play_->finish_tutorial();
        game_hidden_->finish_tutorial();
    }
}

}  // namespace pendrake
