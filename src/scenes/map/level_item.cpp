/*
 * Draws one level of the map from the player's record and turns a click into a start or a request
 * to unlock. update_item sets the resting look, while appear and display_current_stars animate it.
 * The monster, stars holder and hidden animation may be absent from a clip, so their pointers are
 * tested before use. Whether the item is seen depends on two flags together, so visibility must be
 * changed through change_visible or set_in_view.
 */
#include "scenes/map/level_item.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/text_field.h"
#include "scenes/map/map_events.h"
#include "shell/services/boosters.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

constexpr int PASSED_FRAME = 1;
constexpr int AHEAD_FRAME = 2;
constexpr int CURRENT_FRAME = 3;

}  // namespace

LevelItem::LevelItem(Scheduler& scheduler, Bundle& bundle, const Config& config, const UserData& record,
                     const Boosters& boosters, Clip& clip, int level_id)
    : Widget(clip),
      bundle_(bundle),
      record_(record),
      boosters_(boosters),
      icon_(clip.clip("level_icon")),
      monster_(clip.find("monster")),
      hidden_anim_(clip.find_clip("hidden_anim")),
      stars_holder_(clip.find_clip("stars_holder")),
      level_id_(level_id),
      scope_(scheduler) {
    const auto& locks = config->locked_levels;
    if (const auto lock = locks.find(level_id); lock != locks.end()) required_stars_ = lock->second;
    // Ids count from zero but the label from one, so id 0 reads "1".
    if (TextField* number = clip.find_text("level_txt")) number->set_text(std::to_string(level_id + 1));
    clip.set_mouse_children(false);
    scope_.listen(clip, CLICK, [this] { click(); });
}

// Worked out afresh at each call: with 12 stars required, 11 keep it locked and 12 open it. The
// sign already drawn changes only through update_lock.
bool LevelItem::locked() const { return required_stars_ > 0 && required_stars_ > boosters_.get_current_stars(); }

Point LevelItem::get_item_pt() const { return icon_.to_stage(); }

void LevelItem::click() {
    // The number of passed levels is also the id of the next one: after five, ids 0 to 5 respond
    // and 6 does not.
    if (level_id_ > record_.levels_passed()) return;
    if (!locked()) return send(START_LEVEL, {level_id_});
    send(SHOW_WINDOW, {.window_id = "ask_unlock", .level_id = level_id_, .required_stars = required_stars_});
}

void LevelItem::update_item() {
    const int next_level = record_.levels_passed();
    const bool passed = level_id_ < next_level;
    icon_.go_to_and_stop(passed ? PASSED_FRAME : level_id_ == next_level ? CURRENT_FRAME : AHEAD_FRAME);
    clip_->set_hand_cursor(level_id_ <= next_level);
    place_stars();
    if (monster_) {
        monster_->set_visible(!passed);
        // dismiss_monster leaves the alpha at 0, so a monster shown again after a reset would stay
        // unseen without this.
        monster_->set_alpha(1);
    }
    if (hidden_anim_ && !passed) {
        // Rewinding also lets the animation play again, since display_current_stars skips it on
        // its last frame.
        hidden_anim_->go_to_and_stop(1);
        hidden_anim_->set_visible(false);
    }
    update_lock();
}

void LevelItem::update_lock() {
    Clip& holder = clip_->clip("lock_holder");
    // Emptied first, so that repeated updates do not stack signs and an opened lock disappears.
    holder.remove_children();
    if (!locked()) return;
    holder.add(bundle_.make("LevelLock"))->text("txt").set_text(std::to_string(required_stars_));
}

/// Returns null when the level has earned none.
ClipPtr LevelItem::place_stars() {
    if (!stars_holder_) return nullptr;
    stars_holder_->remove_children();
    const auto result = record_.level_result(level_id_);
    // Only one to three stars have a clip to build, Stars1 to Stars3.
    if (!result || result->stars < 1 || result->stars > 3) return nullptr;
    return stars_holder_->add(bundle_.make("Stars" + std::to_string(result->stars)));
}

void LevelItem::appear() {
    change_visible(true);
    if (monster_) {
        monster_->set_visible(true);
        monster_->set_alpha(0);
        scope_.tween(*monster_, 2s).alpha(1);
    }
    icon_.set_scale(0.1);
    scope_.tween(icon_, 200ms).scale(1.1).then([this] { scope_.tween(icon_, 200ms).scale(1); });
}

void LevelItem::display_current_stars(Scope::Action on_complete) {
    if (const ClipPtr stars = place_stars()) {
        // Stars rest on frame 1, but the hidden animation below rests on its last, which marks it
        // as played. Every branch ends in on_complete, so the caller's sequence goes on even with
        // nothing to show.
        play_through(*stars, 2, 1, [this, on_complete] { dismiss_monster(on_complete); });
    } else if (hidden_anim_ && !hidden_anim_->at_last_frame()) {
        hidden_anim_->set_visible(true);
        play_through(*hidden_anim_, 1, hidden_anim_->frame_count(), std::move(on_complete));
    } else {
        on_complete();
    }
}

/// Goes by the clock, since a clip stands still off the stage and the award must end though the player has left the
/// map.
void LevelItem::play_through(Clip& clip, int first_frame, int resting_frame, Scope::Action on_complete) {
    clip.go_to_and_play(first_frame);
    // A clip of 31 frames started at 1 has 30 to go, one second at 30 frames a second. Sharing the
    // clip keeps it alive if place_stars replaces it meanwhile.
    scope_.after(Duration(1s) * (clip.frame_count() - first_frame) / FRAME_RATE,
                 [playing = share(clip), resting_frame, on_complete = std::move(on_complete)] {
                     playing->go_to_and_stop(resting_frame);
                     on_complete();
                 });
}

void LevelItem::dismiss_monster(Scope::Action on_complete) {
    if (!monster_) return on_complete();
    if (monster_->visible()) {
        // The smoke is a child of this clip, so the monster's centre on the stage is converted to
        // its coordinates.
        const Point centre = clip_->from_stage(monster_->stage_bounds().centre());
        const ClipPtr smoke = clip_->add(bundle_.make("MonsterDisappearAnim"), centre);
        scope_.tween(*smoke, 1s).alpha(0).then([smoke] { smoke->remove(); });
    }
    // Runs even for an invisible monster, so on_complete still comes a second later.
    scope_.tween(*monster_, 1s).alpha(0).then(std::move(on_complete));
}

void LevelItem::change_visible(bool visible) {
    opened_ = visible;
    clip_->set_visible(opened_ && in_view_);
}

void LevelItem::set_in_view(bool in_view) {
    // Kept apart from opened_, so scrolling an unopened level into view does not reveal it.
    in_view_ = in_view;
    clip_->set_visible(opened_ && in_view_);
}

void LevelItem::set_number_shown(bool shown) {
    if (Node* number = clip_->find("level_txt")) number->set_visible(shown);
    if (Node* sign = clip_->find("play_sign")) sign->set_visible(!shown);
}

}  // namespace pendrake
