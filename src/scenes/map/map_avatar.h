#pragma once

#include <string>

#include "shell/services/widget.h"
#include "utils/photo_loader.h"

namespace pendrake {

class LevelItem;
struct Machine;
struct Roster;

/// The player's pin on the map. A click sends AVATAR_CLICKED.
class MapAvatar : public Widget {
public:
    /// The machine is what the picture is loaded with.
    MapAvatar(const Machine& machine, const Roster& roster, Clip& avatars_holder);

    /// Shows that user's picture and first name, or the guest's look.
    void update_avatar(const std::string& user_id);
    void photo_load() { photo_loader_.photo_load(); }
    const std::string& id() const { return user_id_; }
    bool is_photo_loaded() const { return photo_loaded_; }

    void move_avatar(
        LevelItem& target, bool is_smooth, Scope::Action on_complete = [] {});
    /// It bobs about the place where it is now.
    void start_animate();
    void stop_animate();

private:
    const Roster& roster_;
    Clip& holder_;
    LevelItem* level_item_ = nullptr;
    std::string user_id_;
    PhotoLoader photo_loader_;
    bool photo_loaded_ = false;
    Scope scope_;
};

}  // namespace pendrake
