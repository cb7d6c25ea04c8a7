#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Boosters;
class Config;

/// Gives the present that is due at `level_id` passed levels, and flies it to `end_pt`.
class UnexpectedPresent : public GameWindow {
public:
    UnexpectedPresent(const UiKit& ui, Boosters& boosters, const UserData& record, const Config& config)
        : GameWindow(ui, "UnexpectedPresent"), boosters_(boosters), record_(record), config_(config) {}

    bool must_be_answered() const override { return !given_; }

private:
    void open() override;
    void handler_window_close() override;
    void on_leave() override;

    bool unlimit() const { return present_.id == Present::Id::unlimit; }

    Boosters& boosters_;
    const UserData& record_;
    const Config& config_;
    Present present_;
    bool given_ = false;
};

}  // namespace pendrake
