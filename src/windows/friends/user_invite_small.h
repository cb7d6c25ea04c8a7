#pragma once

#include "config/records.h"
#include "shell/services/widget.h"
#include "utils/photo_loader.h"

namespace pendrake {

struct Roster;

inline constexpr EventType<> CHECKBOX_CHECKED{"CHECKBOX_CHECKED"};

/// A friend's row in the picker, checked at first. Sends CHECKBOX_CHECKED when the player has toggled it.
class UserInviteSmall : public Widget {
public:
    /// The friend's profile keeps the picture once it is loaded.
    UserInviteSmall(const Machine& machine, Roster& roster, std::string user_id);

    /// Shows the picture that the friend's profile keeps, or else loads it, once.
    void photo_load();
    void update_check_box(bool checked);

    bool is_checked() const { return checked_; }
    const std::string& get_user_id() const { return user_id_; }
    bool is_photo_loaded() const { return photo_loaded_; }

private:
    void show_profile(const UserInfo& user);
    /// Null for a friend without a profile.
    UserInfo* user_info() const;

    Roster& roster_;
    std::string user_id_;
    bool checked_ = true;
    bool photo_loaded_ = false;
    PhotoLoader photo_loader_;
    Scope scope_;
};

}  // namespace pendrake
