#pragma once

#include "shell/services/widget.h"

namespace pendrake {

class Boosters;
class Config;
class UserData;

/// A level's marker on the map. A click sends START_LEVEL, or SHOW_WINDOW while a star lock closes the level.
class LevelItem : public Widget {
public:
    LevelItem(Scheduler& scheduler, Bundle& bundle, const Config& config, const UserData& record,
              const Boosters& boosters, Clip& clip, int level_id);

    int level_id() const { return level_id_; }
    /// The total that opens its lock; 0 when it has none.
    int required_stars() const { return required_stars_; }
    bool locked() const;
    /// Where the avatar stands, on the stage.
    Point get_item_pt() const;

    /// Shows it as passed, current or ahead.
    void update_item();
    void update_lock();
    void appear();
    /// Plays the award for the finished level.
    void display_current_stars(Scope::Action on_complete);

    /// Whether its stretch of the road is open.
    void change_visible(bool visible);
    /// A marker that is out of view is neither drawn nor tested for the pointer.
    void set_in_view(bool in_view);
    void show_level_number() { set_number_shown(true); }
    void hide_level_number() { set_number_shown(false); }

private:
    void click();
    void set_number_shown(bool shown);
    ClipPtr place_stars();
    void dismiss_monster(Scope::Action on_complete);
    void play_through(Clip& clip, int first_frame, int resting_frame, Scope::Action on_complete);

    Bundle& bundle_;
    const UserData& record_;
    const Boosters& boosters_;
    Clip& icon_;
    /// Not every look of a marker has these.
    Node* monster_;
    Clip* hidden_anim_;
    Clip* stars_holder_;
    int level_id_;
    int required_stars_ = 0;
    bool opened_ = true;
    bool in_view_ = true;
    Scope scope_;
};

}  // namespace pendrake
