#pragma once

#include "engine/scope.h"
#include "utils/photo_loader.h"

namespace pendrake {

struct Machine;
struct Roster;
class System;

/// The player's picture in the rating column. A click on it opens the player's profile.
class UserAvatar {
public:
    /// The roster has the players' pictures and profiles.
    UserAvatar(const Machine& machine, const Roster& roster, Clip& clip);

    Clip& clip() const { return clip_; }
    /// The slot for a star, counting from 0.
    Node& star(std::size_t index) const;

    /// A player without a picture keeps the guest's look.
    void update_avatar(const std::string& user_id);
    void photo_load() { photo_loader_.photo_load(); }
    bool is_photo_loaded() const { return photo_loaded_; }

private:
    const Roster& roster_;
    System& system_;
    Clip& clip_;
    PhotoLoader photo_loader_;
    std::string url_profile_;
    bool photo_loaded_ = false;
    Scope scope_;
};

}  // namespace pendrake
