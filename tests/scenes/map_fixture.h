#pragma once

#include "scene_fixture.h"
#include "scenes/map/game_map.h"

namespace pendrake {

/// The map as start-up shows it.
struct MapFixture : SceneFixture<GameMap> {
    explicit MapFixture(int passed, std::initializer_list<std::string_view> settings = {})
        : SceneFixture(passed, settings) {
        scene.update_user_data([this] { scene.show_map({.from_menu = true}); });
    }

    double offset() { return part("map_manager").y(); }
    int lives() { return user_data.hearts_info().hearts + user_data.hearts_info().delta; }

    /// Plays a level from its marker, and comes back as its winner.
    void win(int level_id, int stars = 3) {
        const bool new_level = level_id == user_data.levels_passed();
        click_on("level_item_" + std::to_string(level_id + 1) + "/level_icon");
        game_data.lives->level_finished({.level_id = level_id, .stars = stars});
        scenes.clear();
        scene.show_map({.level_id = level_id, .level_complete = true, .new_level = new_level});
    }
};

}  // namespace pendrake
