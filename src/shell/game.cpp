/*
 * Builds the scenes and the windows once and connects their events to the director, so that a
 * sender need not know who answers. The common routes go to the scenes and the windows alike:
 * sounds, windows, scene changes, tutorial updates and money. The dialog routes are for the
 * windows alone and lead to the map, the level and the hidden scene. Changes to the record, the
 * money or the language are then passed on to the scenes concerned, whether or not they are on the
 * screen.
 */
#include "shell/game.h"

#include "engine/system.h"
#include "level/game_play.h"
#include "scenes/build_map/game_build_map.h"
#include "scenes/hidden/game_hidden.h"
#include "scenes/map/game_map.h"
#include "scenes/story/game_tutorial.h"
#include "shell/services/embedded_content.h"
#include "shell/services/game_data.h"
#include "shell/services/loading.h"
#include "windows/game_windows.h"

namespace pendrake {

// The layers are added in the order in which the header declares the members, because C++
// initialises them in that order whatever this list says. Moving a layer or the curtain in the
// header therefore changes what lies over what.
Game::Game(GameData& game_data, Clip& holder)
    : game_data_(game_data),
      scene_layer_(*holder.add(Clip::create("scene_layer"))),
      tutorial_layer_(*holder.add(Clip::create("tutorial_layer"))),
      dialog_layer_(*holder.add(Clip::create("dialog_layer"))),
      curtain_(game_data.ui(), *holder.add(Clip::create("curtain_layer"))),
      top_layer_(*holder.add(Clip::create("top_layer"))),
      scope_(game_data.scheduler) {
    // Must be done before a level is shown: show_gameplay() counts the backgrounds to choose one,
    // and show_game_hidden() picks its room from the hiddens.
    const EmbeddedContent content(game_data.bundle);
    game_data.audio_manager->append_library(content.get_audio_library());
    game_data.loading->gameplay_bgs = content.get_bgs_library();
    game_data.loading->hiddens = content.get_hiddens();

    // The handlers use scenes that are made further down, so none of these events may be sent
    // before the constructor is through. An UPDATE_MONEY from the map, for one, also goes to
    // game_play_, which is still null here.
    route_common_events(
        *(game_map_ = std::make_unique<GameMap>(game_data.ui(), game_data, game_data, game_data.config,
                                                game_data.user_data, game_data.roster, game_data.loading_params,
                                                *game_data.lives, *game_data.boosters, *game_data.friends)));
    route_common_events(*(game_play_ = std::make_unique<GamePlay>(game_data)));
    route_common_events(*(game_tutorial_ = std::make_unique<GameTutorial>(game_data.ui(), game_data.tutorial,
                                                                          game_data.user_data, game_data.config)));
    route_common_events(
        *(game_hidden_ = std::make_unique<GameHidden>(game_data.ui(), game_data.config, game_data.random,
                                                      *game_data.lives, game_data.user_data)));
    route_common_events(
        *(game_build_map_ = std::make_unique<GameBuildMap>(game_data.ui(), game_data.config, game_data.user_data)));
    route_common_events(*(game_windows_ = std::make_unique<GameWindows>(game_data)));

    scope_.listen(*game_map_, SHOW_SUPER_DEAL, [this](const WindowParams& params) { show_window(params); });
    // The overlay stays up for its fade after this event. The scenes hear of the end from
    // finish_tutorial(), when the fade is over.
    scope_.listen(*game_tutorial_, FINISH_TUTORIAL,
                  [this](const TutorialParams& params) { fade_tutorial_out(params); });
    route_dialog_events(*game_windows_);
    // The one route that runs the other way, from the level to the windows.
    scope_.listen(*game_play_, WITHDRAW_LEVEL_DIALOGS, [this] { game_windows_->withdraw_level_dialogs(); });
    dialog_layer_.add(share(game_windows_->clip()));
}

// Defined here because the header only declares the scene classes, and unique_ptr needs the
// complete types to delete them.
Game::~Game() = default;

void Game::route_common_events(Emitter& source) {
    scope_.listen(source, SOUND_EVENT, [this](const SoundObj& sound) { game_data_.audio_manager->sound_event(sound); });
    scope_.listen(source, SHOW_WINDOW, [this](const WindowParams& params) { show_window(params); });
    scope_.listen(source, SHOW_SCENE, [this](const ShowParams& params) { show_scene(params); });
    scope_.listen(source, UPDATE_TUTORIAL, [this](const TutorialUpdate& update) { update_tutorial(update); });
    scope_.listen(source, UPDATE_MONEY, [this] { update_money(); });
    scope_.listen(source, MORE_GAMES, [this] { game_data_.system.open_url(game_data_.config->urls.more_games); });
}

void Game::route_dialog_events(Emitter& source) {
    scope_.listen(source, UPDATE_HEARTS, [this] { game_map_->update_hearts(); });
    scope_.listen(source, UPDATE_LOCK,
                  [this](const LevelIdParams& params) { game_map_->update_lock(params.level_id); });
    scope_.listen(source, UPDATE_MAILBOX, [this] { game_map_->update_mailbox(); });
    scope_.listen(source, UPDATE_MAP, [this](const ShowParams& params) { game_map_->update_map(params); });
    scope_.listen(source, MOVE_HEARTS, [this] { game_map_->move_hearts(); });

    scope_.listen(source, UPDATE_BOOSTERS, [this] { game_play_->update_boosters(); });
    scope_.listen(source, ADD_EXTRA_BONUS, [this] { game_play_->add_extra_bonus(); });
    scope_.listen(source, PURCHASE_STAGE_FINISHED, [this] {
        // The clock may have run out during the purchase, and the level have asked already.
        if (!game_windows_->expects("level_failed")) game_play_->purchase_stage_finished();
    });
    scope_.listen(source, WINDOW_DISPLAYED, [this] { game_play_->game_pause(); });
    scope_.listen(source, WINDOW_CLOSED, [this] { game_play_->game_resume(); });
    // The event does not say which kind of level is meant, so both players of levels are cleared.
    // Their destroy() has to bear being called with no level running, as put_on_screen() also
    // relies on.
    scope_.listen(source, DESTROY_LEVEL, [this] {
        game_play_->destroy();
        game_hidden_->destroy();
    });

    scope_.listen(source, UPDATE_LANGUAGE, [this] { update_language(); });
    scope_.listen(source, UPDATE_USER_DATA, [this] { update_user_data([] {}); });
    scope_.listen(source, ADS_SHOW, [this](const AdParams& params) { handler_ads_show(params); });
}

// At the start of a session the callback runs start_game(), whose put_on_screen() destroys the
// scenes' contents. The level and the building map take the record after that.
void Game::update_user_data(const Scope::Action& callback) {
    game_map_->update_user_data(callback);
    game_play_->update_user_data();
    game_build_map_->update_user_data();
}

void Game::show_window(const WindowParams& params) { game_windows_->show_window(params); }

void Game::update_money() {
    game_map_->update_money();
    game_play_->update_money();
}

// The tutorial needs no call, since it reads the language from the record at each start.
void Game::update_language() {
    game_map_->update_language();
    game_windows_->update_language();
    game_build_map_->update_language();
    game_play_->update_language();
}

}  // namespace pendrake
