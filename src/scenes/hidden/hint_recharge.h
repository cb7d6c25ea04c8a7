#pragma once

#include "engine/display/fwd.h"
#include "engine/scope.h"

namespace pendrake {

struct GameData;

/// The wait between two hints: a cover keeps the pointer off the button while a shade is swept from it clockwise.
class HintRecharge {
public:
    /// `button` is the clip that holds the button proper and its `overlay_holder`.
    HintRecharge(GameData& game_data, Clip& button);

    /// The middle of the button, on the stage.
    Point centre() const;

    void start();
    /// Leaves the shade as it is.
    void stop() { scope_.cancel(); }
    /// Frees the button.
    void enable();

private:
    void sweep(Duration left);

    GameData& game_data_;
    Clip& overlay_holder_;
    double radius_;
    /// The dark disc, and the sector that masks it.
    ClipPtr shade_;
    NodePtr sector_;
    Scope scope_;
};

}  // namespace pendrake
