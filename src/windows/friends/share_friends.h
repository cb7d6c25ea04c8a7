#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Offers to publish the picture of a level that was passed for the first time. The map's animation waits for it.
class ShareFriends : public GameWindow {
public:
    explicit ShareFriends(GameData& game_data) : GameWindow(game_data, "ShareFriends") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override;

    void show_picture();
    void share_level();
    std::string image_url() const;
    /// `length` is "short" or "long".
    TextKey level_text(std::string_view length) const;
};

}  // namespace pendrake
