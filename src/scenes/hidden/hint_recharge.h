#pragma once

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

class Config;

/// The wait between two hints: a cover keeps the pointer off the button while a shade is swept from it clockwise.
class HintRecharge {
public:
    /// `button` is the clip that holds the button proper and its `overlay_holder`.
    HintRecharge(const UiKit& ui, const Config& config, Clip& button);

    /// The middle of the button, on the stage.
    Point centre() const;

    void start();
    /// Leaves the shade as it is.
    void stop() { scope_.cancel(); }
    /// Frees the button.
    void enable();

private:
    void sweep(Duration left);

    const UiKit ui_;
    const Config& config_;
    Clip& overlay_holder_;
    double radius_;
    /// The dark disc, and the sector that masks it.
    ClipPtr shade_;
    NodePtr sector_;
    Scope scope_;
};

}  // namespace pendrake
