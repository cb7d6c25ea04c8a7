/*
 * Runs a hidden-object level, from a click on the room to the win. search picks the object,
 * remove_item makes it jump, fly_to_collector carries it away, and collect counts it and checks
 * for the win. Each room must be handed to update_level_content before show_level, which uses it
 * up. Flying objects live in moving_, whose scope holds their callbacks.
 */
#include "scenes/hidden/game_hidden.h"

#include <fmt/core.h>

#include <utility>

#include "config/config.h"
#include "engine/display/text_field.h"
#include "scenes/scene_button.h"
#include "shell/services/lives.h"
#include "shell/services/phrases.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

struct JumpStep {
    double scale;
    Duration length;
};

// The steps run back to back, from 0, 200, 400 and 600 ms, so the flight begins after 750 ms with
// the object at scale 1.
constexpr JumpStep JUMP[] = {{1.3, 200ms}, {0.8, 200ms}, {1.3, 200ms}, {1, 150ms}};

/// A found object swings up and away from the collector before it makes for it. All points are on the stage.
std::vector<Point> flight_path(Point start, Point end, double stage_width) {
    // The corner is the top one on the side away from the collector. On a stage 900 wide, from
    // (600, 300) to (200, 500), it is (900, 0), and the path runs through (700, 200) and (400,
    // 400) to the end.
    const Point corner{start.x > end.x ? stage_width : 0, 0};
    return {mix(start, corner, 1.0 / 3), mix(start, end, 0.5), end};
}

}  // namespace

GameHidden::GameHidden(const UiKit& ui, const Config& config, Random& random, Lives& lives, const UserData& record)
    : Widget(ui.bundle, "GameHidden"),
      ui_(ui),
      config_(config),
      lives_(lives),
      record_(record),
      hint_manager_(ui, random, clip_->clip("hint_manager")),
      recharge_(ui, config, clip_->clip("button_hint")),
      moving_(ui, random, clip_->clip("moving_holder")),
      scope_(ui.scheduler) {
    scope_.listen(clip_->part("mouse_dispatcher"), CLICK, [this](const PointerEvent& event) { search(event.pt); });
    add_scene_button(scope_, *this, clip_->clip("button_map"),
                     [this] { send(SHOW_WINDOW, {.window_id = "game_exit"}); });
    add_scene_button(scope_, *this, clip_->clip("button_hint/button_hint"), [this] {
        display_hint();
        // The button pays for its hint with a recharge. finish_tutorial calls display_hint
        // directly and does not.
        recharge_.start();
    });
}

void GameHidden::update_language() {
    ui_.phrases.update_text(clip_->text("button_map/txt"), {"game_hidden", "game_hidden", "1"});
    ui_.phrases.update_text(clip_->text("button_hint/txt"), {"game_hidden", "game_hidden", "2"});
}

void GameHidden::update_level_content(ClipPtr room) {
    next_room_ = std::move(room);
    recharge_.enable();
}

void GameHidden::show_level(int level_id) {
    // What was still flying in the last room must not be counted in this one.
    moving_.clear();
    Clip& holder = clip_->clip("content_holder");
    holder.remove_children();
    // This replaces room_elems, into which the callbacks of flying objects hold iterators. They
    // must be gone by now, and room_elems must not grow or shrink during a level.
    level_data_ = HiddenUtils::get_level_data(ui_.bundle, holder.add(std::move(next_room_)));
    hint_manager_.update_manager(level_data_.room_elems);
    update_counter();
    update_language();

    level_id_ = level_id;
    level_active_ = true;
    // Level ids count from 0 and these tutorial ids from 1, so level 0 asks for 1.
    send(SHOW_SCENE, {.scene_id = SceneId::TUTORIAL, .type = TutorialType::game_play, .id = level_id + 1});
    send(SOUND_EVENT, start_music("music_hidden", config_->volume_fade_time));
}

void GameHidden::search(Point pt) {
    const auto elem = std::ranges::find_if(level_data_.room_elems, [pt](const RoomElem& candidate) {
        // An object already on its way is passed over, so a second click cannot collect it twice.
        return !candidate.removing && candidate.mc->contains(pt);
    });
    if (elem == level_data_.room_elems.end()) {
        moving_.play_once("MistakeAnim", moving_.holder().from_stage(pt));
        return send(SOUND_EVENT, sound_effect("wrong_click"));
    }
    // removing is set at the click and removed on arrival. The counter and the win go by removed,
    // so they wait for the flight.
    elem->removing = true;
    remove_item(elem->mc, elem->pt, [this, elem] { collect(*elem); });
    send(SOUND_EVENT, sound_effect("object_fly"));
}

void GameHidden::remove_item(const ClipPtr& object, Point pt, Scope::Action on_complete) {
    const Point start = moving_.holder().from_stage(pt);
    moving_.play_once("FoundAnim", start);
    moving_.holder().add(object, start);
    // An object with two frames changes to its second once it is lifted from the room.
    if (object->frame_count() == 2) object->go_to_and_stop(2);

    Duration elapsed{};
    for (const auto& [scale, length] : JUMP) {
        // All the tweens are made at once, and the growing delay puts them in sequence.
        moving_.scope().tween(*object, length).scale(scale).delay(elapsed);
        elapsed += length;
    }
    moving_.scope().after(elapsed, [this, object, on_complete] { fly_to_collector(object, on_complete); });
}

void GameHidden::fly_to_collector(const ClipPtr& object, Scope::Action on_complete) {
    const Point collector = level_data_.items_container->part("collect_item").to_stage();
    std::vector<Point> path = flight_path(object->to_stage(), collector, config_->dim.W);
    // The path is planned on the stage, since its corner depends on the stage's width, and then
    // converted for the holder in which the object moves.
    for (Point& point : path) point = moving_.holder().from_stage(point);

    moving_.scope()
        .tween(*object, 1s)
        .curve(std::move(path))
        .on_update([this, object] {
            // The spark starts at full size and shrinks to half as it fades.
            moving_.spark("StarLight", object->position()).scale(0.5);
            // It stays on top of its own trail.
            moving_.holder().add(object);
        })
        .then([this, object, on_complete = std::move(on_complete)] {
            moving_.play_once("FoundAnim", object->position());
            object->remove();
            on_complete();
        });
}

void GameHidden::collect(RoomElem& elem) {
    elem.removed = true;
    update_counter();
    // destroy does not stop objects in flight, so one may land after the level has ended. It is
    // still counted, but cannot win.
    if (level_active_ && std::ranges::all_of(level_data_.room_elems, &RoomElem::removed)) win();
}

void GameHidden::update_counter() {
    const auto& elems = level_data_.room_elems;
    const auto found = std::ranges::count_if(elems, &RoomElem::removed);
    // Three objects found out of twelve read "3/12".
    level_data_.items_container->text("txt").set_text(fmt::format("{}/{}", found, elems.size()));
}

void GameHidden::finish_tutorial() {
    if (level_active_) display_hint();
}

void GameHidden::display_hint() {
    hint_manager_.show_hints(recharge_.centre());
    send(SOUND_EVENT, sound_effect("hidden_hint"));
}

void GameHidden::win() {
    // Decided before level_finished, so that a change to the record cannot affect it. With four
    // levels passed, level_id 4 is new and level_id 2 is a replay.
    const bool new_level = level_id_ == record_.levels_passed();
    lives_.level_finished({.level_id = level_id_}, [this, new_level](const RuleResult&) {
        send(SHOW_WINDOW, {.window_id = "hidden_complete", .level_id = level_id_, .new_level = new_level});
        send(SOUND_EVENT, sound_effect("hidden_complete"));
        // The level stays active until the result arrives, and the music plays on until then.
        destroy();
    });
}

void GameHidden::destroy() {
    // Leaving a level that is over, or was never shown, does nothing.
    if (!std::exchange(level_active_, false)) return;
    recharge_.stop();
    hint_manager_.destroy();
    send(SOUND_EVENT, stop_music(config_->volume_fade_time));
}

}  // namespace pendrake
