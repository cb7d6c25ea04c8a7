#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Gives the present that is due at `level_id` passed levels, and flies it to `end_pt`.
class UnexpectedPresent : public GameWindow {
public:
    explicit UnexpectedPresent(GameData& game_data) : GameWindow(game_data, "UnexpectedPresent") {}

    bool must_be_answered() const override { return !given_; }

private:
    void open() override;
    void handler_window_close() override;
    void on_leave() override;

    bool unlimit() const { return present_.id == Present::Id::unlimit; }

    Present present_;
    bool given_ = false;
};

}  // namespace pendrake
