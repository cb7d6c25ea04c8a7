/*
 * Shows the items that the player's passed levels have built, animates a new one and tells its
 * story. show_build_map starts a visit and destroy ends it. Timers, tweens and listeners that
 * belong to one visit live in visit_, which destroy cancels, while the handlers wired up in the
 * constructor live in scope_ and serve every visit.
 */
#include "scenes/build_map/game_build_map.h"

#include <utility>

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "scenes/numbered_parts.h"
#include "scenes/scene_button.h"
#include "shell/services/phrases.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

constexpr Glow HOVER_GLOW{Color::rgb(0x00ff00)};
constexpr Glow NEW_ITEM_GLOW{Color::rgb(0xff0000)};
// Stands in for the passed levels when test_build_map is set, so that items with thresholds up to
// this number appear.
constexpr int LEVELS_UNDER_TEST = 1000;
/// From this many levels on the player knows the way back.
constexpr int LEVELS_WITH_ARROW = 7;

}  // namespace

GameBuildMap::GameBuildMap(const UiKit& ui, const Config& config, const UserData& record)
    : Widget(ui.bundle, "GameBuildMap"),
      ui_(ui),
      config_(config),
      record_(record),
      map_items_(numbered_parts(clip_->clip("build_map_items"), "item_")),
      button_back_(clip_->clip("button_back")),
      moving_holder_(clip_->clip("moving_holder")),
      visit_(ui.scheduler),
      scope_(ui.scheduler) {
    for (std::size_t index = 0; index < map_items_.size(); ++index) {
        Clip& item = *map_items_[index];
        item.set_hand_cursor(true);
        scope_.listen(item, POINTER_OVER, [&item] { item.set_glow(HOVER_GLOW); });
        scope_.listen(item, POINTER_OUT, [this, &item] { drop_hover_glow(item); });
        // Captures the index rather than the clip, since the index also leads to the threshold and
        // so to the story.
        scope_.listen(item, CLICK, [this, index] { retell_story(index); });
    }
    add_scene_button(scope_, *this, button_back_, [this] { go_back(); });
}

void GameBuildMap::update_language() {
    ui_.phrases.update_text(button_back_.text("txt"), {"game_build_map", "game_build_map", "1"});
}

std::optional<int> GameBuildMap::threshold(std::size_t index) const {
    const auto& thresholds = config_->build_map_levels;
    // There may be more items in the clip than thresholds in the configuration. Those left over
    // get nullopt and stay hidden.
    return index < thresholds.size() ? std::optional(thresholds[index]) : std::nullopt;
}

void GameBuildMap::show_build_map(const ShowParams& show_params) {
    show_params_ = show_params;
    build_map_active_ = true;
    const int passed = record_.levels_passed();
    const int reached = config_->test_build_map ? LEVELS_UNDER_TEST : passed;
    for (std::size_t index = 0; index < map_items_.size(); ++index) {
        const auto needed = threshold(index);
        const bool built = needed && *needed <= reached;
        map_items_[index]->go_to_and_stop(1);
        map_items_[index]->set_visible(built);
        // level_id counts from 0 and thresholds count passed levels, hence the 1: finishing
        // level_id 7 makes eight levels and builds the item whose threshold is 8.
        if (built && show_params.animate && needed == show_params.level_id + 1) build(index);
    }
    send(SOUND_EVENT, start_music("music_build_map", config_->volume_fade_time));
    // Uses passed, not reached, so the test setting does not keep the arrow away.
    if (passed < LEVELS_WITH_ARROW) visit_.after(6s, [this] { show_arrow(); });
}

// Hides the item for half a second, then plays it from frame 2, as frame 1 is where show_build_map
// rests it. The story and the pulsing wait until the clip stops.
void GameBuildMap::build(std::size_t index) {
    Clip& item = *map_items_[index];
    item.set_visible(false);
    visit_.after(500ms, [this, &item, index] {
        item.set_visible(true);
        item.go_to_and_play(2);
        // The sounds are numbered from 1: index 0 plays build_map_1.
        send(SOUND_EVENT, sound_effect("build_map_" + std::to_string(index + 1)));
    });
    visit_.listen(item, CLIP_STOPPED, [this, &item, index] {
        tell_story(index);
        animate_filter(item);
    });
}

void GameBuildMap::tell_story(std::size_t index) {
    send(SHOW_SCENE, {.scene_id = SceneId::TUTORIAL,
                      .type = TutorialType::build_map,
                      .id = threshold(index).value(),
                      .keep_clear = {map_items_[index]->stage_bounds()}});
}

/// A story opens with the news that the item is built, which is old by now and so is passed over.
void GameBuildMap::retell_story(std::size_t index) {
    // An item that is still being built tells its story by itself when its clip stops, so a click
    // meanwhile is ignored.
    if (map_items_[index]->playing()) return;
    tell_story(index);
    // Kept in visit_, so that leaving within the second cancels it.
    visit_.after(1s, [this] { send(UPDATE_TUTORIAL); });
}

void GameBuildMap::animate_filter(Clip& item) {
    icon_animate_ = &item;
    // Remembered before the tween changes it, for destroy to put back. The swell is relative to
    // it: a scale of 0.5 pulses up to 0.51.
    resting_scale_ = item.scale_x();
    item.set_glow(NEW_ITEM_GLOW, 0);
    visit_.tween(item, 1s).glow(1).scale(resting_scale_ * 1.02).ease(Ease::sine_in_out).yoyo().repeat(Tween::FOR_EVER);
}

void GameBuildMap::drop_hover_glow(Clip& item) {
    // The hover glow has replaced whatever was there, so the new item gets its red back and the
    // others get none.
    item.set_glow(&item == icon_animate_ ? std::optional(NEW_ITEM_GLOW) : std::nullopt);
}

void GameBuildMap::show_arrow() {
    const Rect button = button_back_.stage_bounds();
    // The button's right edge is measured on the stage, then converted, because the arrow is
    // placed in the holder's own coordinates.
    const Point tip = moving_holder_.from_stage({button.right(), button.centre().y});
    moving_holder_.add(ui_.bundle.make("ArrowAnim"), tip)->set_rotation(90);
}

void GameBuildMap::go_back() {
    send(SOUND_EVENT, sound_effect("button_click"));
    // The visit ends before the map is asked for, so the music is told to stop ahead of anything
    // the next scene sends.
    destroy();
    // The parameters that opened the square go back to the map, which thus still learns of the
    // finished level.
    send(SHOW_SCENE, {.scene_id = SceneId::MAP,
                      .level_id = show_params_.level_id,
                      .level_complete = show_params_.level_complete,
                      .new_level = show_params_.new_level});
}

void GameBuildMap::destroy() {
    // A second call finds the flag already false and leaves, so the music is not stopped twice.
    if (!std::exchange(build_map_active_, false)) return;
    // The endless tween has to end before the scale and glow are restored, or it would go on
    // changing them.
    visit_.cancel();
    moving_holder_.remove_children();
    if (Clip* item = std::exchange(icon_animate_, nullptr)) {
        item->set_glow(std::nullopt);
        item->set_scale(resting_scale_);
    }
    send(SOUND_EVENT, stop_music(config_->volume_fade_time));
}

}  // namespace pendrake
