#pragma once

#include <deque>

#include "scenes/map/great_lantern.h"
#include "scenes/map/level_item.h"
#include "scenes/map/map_avatar.h"
#include "scenes/map/map_camera.h"
#include "shell/services/widget.h"

namespace pendrake {

class Boosters;
class Config;
class TutorialTable;
class UserData;
struct LoadingParams;
struct Machine;
struct Roster;
struct ShowParams;

/// The scrolling map with its markers and the avatar. It sends START_LEVEL, AVATAR_CLICKED, SHOW_UNEXPECTED_PRESENT,
/// SHOW_WINDOW for a star lock and SHOW_SCENE for the story.
class MapManager : public Widget {
public:
    /// The machine is for the pointer and the avatar's picture, the boosters for the markers' star locks.
    MapManager(const Machine& machine, const Config& config, const UserData& record, const Roster& roster,
               const LoadingParams& session, const TutorialTable& stories, const Boosters& boosters, Clip& clip,
               Clip& moving_holder);

    /// The map is the scene on show, from `activate` until `destroy`.
    bool map_active() const { return map_active_; }
    void activate();
    /// Leaves the markers, the avatar and the offset as they are.
    void destroy();

    MapCamera& camera() { return camera_; }
    int get_total_levels() const { return static_cast<int>(level_items_.size()); }
    /// The marker of the next level, or the last when all are passed.
    LevelItem& current_level_item();
    Point get_current_level_pt();
    /// The stars that open the level, when the player has too few.
    std::optional<int> check_locked(int level_id) const;
    void update_lock(int level_id);

    /// Places everything as the player's record has it.
    void update_user_data();
    void users_info_loaded();
    /// Celebrates a finished level and moves on to the next. It runs to its end even when the player leaves the map.
    void update_map(const ShowParams& show_params);

    /// Shows the top of the map, and then travels down the whole road.
    void scroll_map_down(Scope::Action on_complete);
    void tween_to_current(
        const LevelItem& item, bool is_smooth, Scope::Action on_complete = [] {});
    void scroll_avatar() { camera_.glide(20); }
    /// The map's offset, unbounded.
    void tween_position(double offset, Scope::Action on_complete) {
        camera_.tween_position(offset, std::move(on_complete));
    }
    void update_position(double offset) { camera_.update_position(offset); }

    /// Points a hesitating beginner to the next level.
    void wait_and_display_arrow();
    void remove_arrow_timeout() { arrow_timeout_.cancel(); }
    void check_unexpected_present();

private:
    int passed() const;
    bool all_passed() const { return passed() >= get_total_levels(); }
    bool has_level(int level_id) const { return level_id >= 0 && level_id < get_total_levels(); }
    void relay_clicks(Emitter& source, const EventName& type);
    void cull_items();
    void display_forward_items();
    void check_appear_new_items(Scope::Action on_complete);
    void move_to_current(Scope::Action on_complete);
    void continue_story(int level_id, bool new_level);

    const Config& config_;
    const UserData& record_;
    const Roster& roster_;
    const LoadingParams& session_;
    const TutorialTable& stories_;
    Clip& moving_holder_;
    MapCamera camera_;
    std::deque<LevelItem> level_items_;
    MapAvatar user_avatar_;
    GreatLantern great_lantern_;
    ClipPtr overlay_;
    ClipPtr arrow_;
    Handle arrow_timeout_;
    bool map_active_ = false;
    Scope scope_;
};

}  // namespace pendrake
