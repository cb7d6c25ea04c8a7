#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Boosters;

/// Asks before the passed levels are forgotten, and forgets them.
class WarningReset : public GameWindow {
public:
    WarningReset(const UiKit& ui, Boosters& boosters) : GameWindow(ui, "WarningReset"), boosters_(boosters) {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void reset();

    Boosters& boosters_;
};

}  // namespace pendrake
