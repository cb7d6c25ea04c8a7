/*
 * Draws the player's pin, chooses its look from the roster and carries it from marker to marker. A
 * move gives the marker it leaves its number back, ends the running tween, then places the pin at
 * once or flies it over. The bobbing starts again wherever the pin comes to rest.
 */
#include "scenes/map/map_avatar.h"

#include "engine/assets/bundle.h"
#include "engine/display/text_field.h"
#include "engine/machine.h"
#include "scenes/map/level_item.h"
#include "scenes/map/map_events.h"
#include "shell/services/loading_params.h"
#include "shell/services/roster.h"

namespace pendrake {
namespace {

constexpr int PHOTO_FRAME = 1;
constexpr int GUEST_FRAME = 2;

}  // namespace

MapAvatar::MapAvatar(const Machine& machine, const Roster& roster, Clip& avatars_holder)
    : Widget(machine.bundle, "MapAvatar"),
      roster_(roster),
      holder_(avatars_holder),
      photo_loader_(machine),
      scope_(machine.scheduler) {
    clip_->go_to_and_stop(GUEST_FRAME);
    clip_->set_hand_cursor(true);
    scope_.listen(*clip_, CLICK, [this] { send(AVATAR_CLICKED); });
    scope_.listen(photo_loader_, PHOTO_LOADED, [this] { photo_loaded_ = true; });
}

void MapAvatar::update_avatar(const std::string& user_id) {
    user_id_ = user_id;
    const auto user = roster_.users_info.find(user_id);
    // A user whom the roster does not hold yet looks like a guest, so the call has to be repeated
    // once the roster has the entry.
    if (user_id == LoadingParams::GUEST || user == roster_.users_info.end()) return clip_->go_to_and_stop(GUEST_FRAME);

    clip_->go_to_and_stop(PHOTO_FRAME);
    clip_->text("txt_name").set_text(user->second.first_name);
    clip_->clip("photo_loader").add(photo_loader_.clip());
    const int side = static_cast<int>(clip_->part("photo_mask").width());
    photo_loader_.init(user->second.pic_big, side, side);
    photo_load();
}

void MapAvatar::move_avatar(LevelItem& target, bool is_smooth, Scope::Action on_complete) {
    if (level_item_) level_item_->show_level_number();
    level_item_ = &target;
    // The bob repeats for ever and drives y as well, so it has to end before the flight sets its
    // own.
    stop_animate();
    const Point end = holder_.from_stage(target.get_item_pt());
    if (!is_smooth) {
        holder_.add(clip_, end);
        start_animate();
        return on_complete();
    }
    scope_.tween(*clip_, 500ms).to(end).then([this, on_complete = std::move(on_complete)] {
        level_item_->hide_level_number();
        start_animate();
        on_complete();
    });
}

void MapAvatar::start_animate() {
    // It swings between the present y and 5 above it, as 200 to 195 and back, so the pin must be
    // in place first.
    scope_.tween(*clip_, 1500ms).y(clip_->y() - 5).ease(Ease::sine_in_out).yoyo().repeat(Tween::FOR_EVER);
}

void MapAvatar::stop_animate() { clip_->cancel_tweens(); }

}  // namespace pendrake
