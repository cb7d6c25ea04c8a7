#pragma once

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class Config;
class UserData;

/// The town square, which gains an item every few levels. It sends SHOW_SCENE, UPDATE_TUTORIAL and SOUND_EVENT.
class GameBuildMap : public Widget {
public:
    GameBuildMap(const UiKit& ui, const Config& config, const UserData& record);

    void update_user_data() { update_language(); }
    void update_language();
    void show_build_map(const ShowParams& show_params);
    /// The back button does this. Does nothing unless the square is on show.
    void destroy();

private:
    /// The number of passed levels that builds the item, which is also the id of its story.
    std::optional<int> threshold(std::size_t index) const;
    void build(std::size_t index);
    void tell_story(std::size_t index);
    void retell_story(std::size_t index);
    void animate_filter(Clip& item);
    void drop_hover_glow(Clip& item);
    void show_arrow();
    void go_back();

    const UiKit ui_;
    const Config& config_;
    const UserData& record_;
    std::vector<ClipPtr> map_items_;
    Clip& button_back_;
    Clip& moving_holder_;
    ShowParams show_params_;
    bool build_map_active_ = false;
    /// The new item, which pulses, and its scale at rest.
    Clip* icon_animate_ = nullptr;
    double resting_scale_ = 1;
    /// Ends when the player leaves the square.
    Scope visit_;
    Scope scope_;
};

}  // namespace pendrake
