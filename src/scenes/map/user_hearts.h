#pragma once

#include <optional>

#include "shell/services/user_data.h"
#include "shell/services/widget.h"

namespace pendrake {

class Config;
class Lives;

/// The map's lives panel. Its countdown runs on while a level is played. It sends SOUND_EVENT.
class UserHearts : public Widget {
public:
    UserHearts(const UiKit& ui, Lives& lives, const UserData& record, const Config& config, Clip& clip,
               Clip& moving_holder);

    /// Has the rules bring the lives up to date, and shows them.
    void update_hearts();
    void update_language();
    /// A heart flies from the panel and breaks, unless lives are unlimited.
    void remove_heart();
    /// Does nothing: lives that are gained have no flight of their own yet.
    void move_hearts() {}

    /// The stage points of the heart, and of the label that holds it.
    Point get_hearts_pt() const;
    Point get_heart_pt() const;
    /// What the countdown shows.
    std::chrono::seconds get_timeout() const { return timeout_; }

private:
    void refresh();
    void count_down();
    void display_time();
    void break_heart(Point position);

    const UiKit ui_;
    Lives& lives_;
    const UserData& record_;
    const Config& config_;
    Clip& moving_holder_;
    /// As of the last refresh.
    std::optional<HeartsInfo> hearts_info_;
    std::chrono::seconds timeout_{};
    Handle timer_;
    Scope scope_;
};

}  // namespace pendrake
