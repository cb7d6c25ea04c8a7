/*
 * Runs one friend's row: its name, its picture and its check mark. The profile is looked up in the
 * shared roster by id at each use, and a picture loaded here is stored there, so a row made later
 * can show it without loading.
 */
#include "windows/friends/user_invite_small.h"

#include "engine/display/text_field.h"
#include "shell/services/roster.h"

namespace pendrake {

UserInviteSmall::UserInviteSmall(const Machine& machine, Roster& roster, std::string user_id)
    : Widget(machine.bundle, "UserInviteSmall"),
      roster_(roster),
      user_id_(std::move(user_id)),
      photo_loader_(machine),
      scope_(machine.scheduler) {
    clip_->set_name("friend_" + user_id_);
    // A friend without a profile gets no name or picture, but can still be checked.
    if (const UserInfo* user = user_info()) show_profile(*user);

    Clip& overlay = clip_->clip("user_invite_overlay");
    overlay.make_button();
    scope_.listen(overlay, CLICK, [this] {
        // The mark changes before the event goes out, because the listener counts the checked rows
        // at once.
        update_check_box(!checked_);
        send(CHECKBOX_CHECKED);
    });
}

void UserInviteSmall::show_profile(const UserInfo& user) {
    clip_->text("txt_name").set_text(user.first_name);
    clip_->clip("photo_loader").add(photo_loader_.clip());
    const int side = static_cast<int>(clip_->part("photo_mask").width());
    photo_loader_.init(user.pic_big, side, side);
    scope_.listen(photo_loader_, PHOTO_LOADED, [this](const PhotoParams& photo) {
        photo_loaded_ = true;
        // Looked up afresh, since the roster may have changed while the picture was loading.
        if (UserInfo* owner = user_info()) owner->image = photo.image;
    });
}

void UserInviteSmall::photo_load() {
    const UserInfo* user = user_info();
    if (photo_loaded_ || !user) return;
    // Loading ends later, so `photo_loaded_` is set by the PHOTO_LOADED listener and not here.
    if (!user->image) return photo_loader_.photo_load();
    photo_loader_.update_photo(user->image);
    photo_loaded_ = true;
}

// Sends no event, so a caller that changes many rows can update its totals once.
void UserInviteSmall::update_check_box(bool checked) {
    checked_ = checked;
    clip_->clip("check_box").go_to_and_stop(checked ? "on" : "off");
}

UserInfo* UserInviteSmall::user_info() const {
    // `find` adds no empty profile for an unknown id, as `[]` would.
    const auto found = roster_.users_info.find(user_id_);
    return found == roster_.users_info.end() ? nullptr : &found->second;
}

}  // namespace pendrake
