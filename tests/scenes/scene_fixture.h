/*
 * Puts one scene on a test stage together with its services and records what it asks for, so that
 * a test can click and wait and then read the records. `make_scene` is overloaded on the scene's
 * type and hands over the services that its constructor takes. The scene is built before the
 * fixture's constructor passes the levels, so it must be shown or updated afterwards to reflect
 * them.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "scenes/build_map/game_build_map.h"
#include "scenes/hidden/game_hidden.h"
#include "scenes/map/game_map.h"
#include "shell/services/boosters.h"
#include "shell/services/friends.h"
#include "shell/services/game_events.h"
#include "shell/services/lives.h"
#include "support/services_fixture.h"

namespace pendrake {

// Each scene with the services that the director hands it.

inline GameMap make_scene(GameData& game, std::type_identity<GameMap> /*scene*/) {
    return GameMap(game.ui(), game, game, game.config, game.user_data, game.roster, game.loading_params, *game.lives,
                   *game.boosters, *game.friends);
}

inline GameHidden make_scene(GameData& game, std::type_identity<GameHidden> /*scene*/) {
    return GameHidden(game.ui(), game.config, game.random, *game.lives, game.user_data);
}

inline GameBuildMap make_scene(GameData& game, std::type_identity<GameBuildMap> /*scene*/) {
    return GameBuildMap(game.ui(), game.config, game.user_data);
}

/// One scene on the stage, with a record of what it asks of the director.
template <class Scene>
struct SceneFixture : ServicesFixture {
    explicit SceneFixture(int passed, std::initializer_list<std::string_view> settings = {})
        : ServicesFixture(config_with(settings)) {
        pass_levels(passed);
        stage.root().add(share(scene.clip()));
        scope.listen(scene, SHOW_SCENE, [this](const ShowParams& params) { scenes.push_back(params); });
        scope.listen(scene, SHOW_WINDOW, [this](const WindowParams& params) { windows.push_back(params); });
        // Deals go into the same list as the windows, so a test that counts windows counts both.
        scope.listen(scene, SHOW_SUPER_DEAL, [this](const WindowParams& params) { windows.push_back(params); });
        scope.listen(scene, SOUND_EVENT, [this](const SoundObj& sound) { sounds.push_back(sound.sound_name); });
    }

    Clip& part(std::string_view path) { return scene.clip().clip(path); }
    // Searches from the stage's root, so a part of a scene that has been taken off the stage does
    // not count as shown, though `part` still reaches it.
    bool shows(std::string_view path) { return find_in_view(stage.root(), path) != nullptr; }
    std::string text(std::string_view path) { return scene.clip().text(path).text(); }
    void click_on(std::string_view path) { click(aim_at(scene.clip().part(path))); }
    long times_heard(std::string_view sound) { return std::ranges::count(sounds, sound); }

    // The empty tag picks the overload, since functions cannot be told apart by their return type
    // alone.
    Scene scene = make_scene(game_data, std::type_identity<Scene>{});
    std::vector<ShowParams> scenes;
    std::vector<WindowParams> windows;
    std::vector<std::string> sounds;
    // Declared last and so destroyed first, while the scene it listens to and the lists its
    // callbacks fill still exist.
    Scope scope{scheduler};
};

}  // namespace pendrake
