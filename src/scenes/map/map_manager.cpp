/*
 * Joins the camera, the markers, the avatar and the lantern into one map, and passes their clicks
 * on unless the press was a drag. Markers are indexed by level id from 0, so the number of levels
 * passed is also the id of the next level. A finished level runs through a chain of callbacks,
 * each started by the one before: stars, lantern, newly opened markers, avatar flight, scroll, and
 * then a story or a present. The chain reads the record afresh at its steps.
 */
#include "scenes/map/map_manager.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/machine.h"
#include "scenes/map/map_events.h"
#include "scenes/map/map_rules.h"
#include "scenes/numbered_parts.h"
#include "shell/services/loading_params.h"
#include "shell/services/roster.h"
#include "shell/services/texts.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

/// No part of a marker, or of its animations, lies further above or below its origin.
constexpr double MARKER_REACH = 140;
/// From this many levels on the player knows the way.
constexpr int LEVELS_WITH_ARROW = 10;

}  // namespace

MapManager::MapManager(const Machine& machine, const Config& config, const UserData& record, const Roster& roster,
                       const LoadingParams& session, const TutorialTable& stories, const Boosters& boosters, Clip& clip,
                       Clip& moving_holder)
    : Widget(clip),
      config_(config),
      record_(record),
      roster_(roster),
      session_(session),
      stories_(stories),
      moving_holder_(moving_holder),
      camera_(machine.scheduler, machine.stage, config, clip),
      user_avatar_(machine, roster, clip.clip("avatars_holder")),
      great_lantern_(machine.scheduler, clip.clip("great_lantern")),
      overlay_(machine.bundle.make("MapOverlay")),
      arrow_(machine.bundle.make("ArrowAnim")),
      scope_(machine.scheduler) {
    for (const ClipPtr& marker : numbered_parts(clip, "level_item_")) {
        // The count before the insertion becomes the id: 0 for the first marker, 1 for the second.
        // A deque does not move its elements as it grows, so the listeners and references to a
        // marker stay valid.
        LevelItem& item = level_items_.emplace_back(machine.scheduler, machine.bundle, config, record, boosters,
                                                    *marker, get_total_levels());
        relay_clicks(item, START_LEVEL);
        relay_clicks(item, SHOW_WINDOW);
    }
    relay_clicks(user_avatar_, AVATAR_CLICKED);
    scope_.listen(camera_, MAP_MOVED, [this] { cull_items(); });
}

/// The map moves with the pointer, so a drag that began on a marker also ends on it.
void MapManager::relay_clicks(Emitter& source, const EventName& type) {
    source.subscribe(scope_, type, [this](const ExtendedEvent& event) {
        if (!camera_.dragged()) dispatch(event);
    });
}

void MapManager::cull_items() {
    const double stage_height = config_->dim.H;
    for (LevelItem& item : level_items_) {
        const double y = clip_->y() + item.clip().y();
        // On a stage 800 high, a marker counts as in view while its y on the stage lies between
        // -140 and 940.
        item.set_in_view(y > -MARKER_REACH && y < stage_height + MARKER_REACH);
    }
}

void MapManager::activate() {
    camera_.add_listeners();
    map_active_ = true;
}

// Leaves scope_ running: cancelling it would break off a celebration under way and drop the click
// relays, which are set up only in the constructor.
void MapManager::destroy() {
    remove_arrow_timeout();
    arrow_->remove();
    camera_.remove_listeners();
    map_active_ = false;
}

int MapManager::passed() const { return record_.levels_passed(); }

// With 50 markers and 50 levels passed, the index is held at 49. There must be at least one
// marker.
LevelItem& MapManager::current_level_item() { return level_items_[std::min(passed(), get_total_levels() - 1)]; }

Point MapManager::get_current_level_pt() { return current_level_item().clip().to_stage(); }

// An id off the map and an open level both give nothing, so the caller cannot tell them apart.
std::optional<int> MapManager::check_locked(int level_id) const {
    if (!has_level(level_id) || !level_items_[level_id].locked()) return std::nullopt;
    return level_items_[level_id].required_stars();
}

void MapManager::update_lock(int level_id) {
    if (has_level(level_id)) level_items_[level_id].update_lock();
}

void MapManager::update_user_data() {
    for (LevelItem& item : level_items_) item.update_item();
    display_forward_items();
    great_lantern_.show(all_passed());
    user_avatar_.move_avatar(current_level_item(), false);
    tween_to_current(current_level_item(), false);
}

// With bounds 10 and 20 and 12 levels passed, markers 0 to 19 are shown and the rest are not. Past
// the last bound the markers keep the visibility they have.
void MapManager::display_forward_items() {
    const auto stretch = current_stretch(config_->show_map_levels, passed());
    if (!stretch) return;
    for (LevelItem& item : level_items_) item.change_visible(item.level_id() < stretch->end);
}

void MapManager::users_info_loaded() {
    const std::string& user_id = session_.user_id;
    if (roster_.users_info.contains(user_id)) user_avatar_.update_avatar(user_id);
}

void MapManager::update_map(const ShowParams& show_params) {
    if (!has_level(show_params.level_id)) return;
    LevelItem& finished = level_items_[show_params.level_id];
    // Takes the id and the flag by value, because the callbacks run later, when the caller's
    // parameters may be gone.
    const auto finish = [this, level_id = show_params.level_id, new_level = show_params.new_level] {
        overlay_->remove();
        continue_story(level_id, new_level);
    };

    moving_holder_.add(overlay_);
    finished.display_current_stars([this, &finished, finish] {
        finished.update_item();
        // The opening follows the count alone, so a replay on the first count of a stretch plays it again.
        const auto move_on = [this, finish] { check_appear_new_items([this, finish] { move_to_current(finish); }); };
        // The last level won, Tilda lights the Great Lantern before the closing story.
        all_passed() ? great_lantern_.light(move_on) : move_on();
    });
}

void MapManager::check_appear_new_items(Scope::Action on_complete) {
    const auto stretch = current_stretch(config_->show_map_levels, passed());
    const int first = passed();
    // Markers open only on the first count of a stretch. With bounds 10 and 20, 10 passed opens 10
    // to 19, while 11 opens none. If the map has just 15 markers, the count is cut to 5.
    const int count = stretch && stretch->first == first ? std::min(stretch->end, get_total_levels()) - first : 0;
    if (count <= 0) return on_complete();
    scope_.repeat(300ms, count, [this, first, count, on_complete = std::move(on_complete)](int index) {
        level_items_[first + index].appear();
        // Goes on as soon as the last marker has been told to appear; nothing here waits for its
        // animation.
        if (index + 1 == count) on_complete();
    });
}

// The avatar lands first, then the marker takes its new look, and the map scrolls last. The
// callback runs when the scroll is over.
void MapManager::move_to_current(Scope::Action on_complete) {
    user_avatar_.move_avatar(current_level_item(), true, [this, on_complete = std::move(on_complete)] {
        current_level_item().update_item();
        tween_to_current(current_level_item(), true, on_complete);
    });
}

void MapManager::continue_story(int level_id, bool new_level) {
    // A story bears the number of the level that it comes before, and numbers count from 1.
    const int story_id = level_id + 2;
    // A replayed level, a map that is no longer on show or a missing story all lead to the check
    // for a present instead. Finishing id 4, the fifth level, looks for story 6.
    if (!new_level || !map_active_ || !stories_.has(TutorialType::game_map, story_id)) {
        return check_unexpected_present();
    }
    // Stops the pointer from moving the map while the story is on; `activate` brings the listeners
    // back.
    camera_.remove_listeners();
    send(SHOW_SCENE, {.scene_id = SceneId::TUTORIAL, .type = TutorialType::game_map, .id = story_id});
}

void MapManager::scroll_map_down(Scope::Action on_complete) {
    // The distance is added to the present offset. From an offset of 0 or more the sum is at least
    // the top, and the camera's clamp holds it there.
    camera_.move_by(camera_.top_y());
    scope_.after(2s, [this, on_complete = std::move(on_complete)] {
        camera_.tween_position(camera_.bottom_y(), on_complete, 4s);
    });
}

void MapManager::tween_to_current(const LevelItem& item, bool is_smooth, Scope::Action on_complete) {
    // The marker's point comes in stage coordinates. Turning it back into the map's own makes the
    // result independent of how far the map is scrolled now.
    const double offset = camera_.offset_for(clip_->from_stage(item.get_item_pt()));
    if (is_smooth) return camera_.tween_position(offset, std::move(on_complete), 1s);
    // Here the callback runs before the method returns; on the smooth path it runs after one
    // second.
    camera_.update_position(offset);
    on_complete();
}

void MapManager::wait_and_display_arrow() {
    if (passed() >= LEVELS_WITH_ARROW || !map_active_) return;
    remove_arrow_timeout();
    // A repeated call starts the six seconds anew. The place is worked out when they are over, so
    // scrolling in the meantime does not misplace the arrow.
    arrow_timeout_ = scope_.after(6s, [this] {
        Clip& holder = clip_->clip("arrow_holder");
        holder.add(arrow_, holder.from_stage(get_current_level_pt()));
    });
}

void MapManager::check_unexpected_present() {
    // The conditions are read after the delay, so leaving the map within that half second drops
    // the present.
    scope_.after(500ms, [this] {
        const bool due = config_->unexpected_present.contains(passed()) && !record_.present_shown(passed());
        if (map_active_ && due) send(SHOW_UNEXPECTED_PRESENT, {passed()});
    });
}

}  // namespace pendrake
