#pragma once

#include "shell/services/widget.h"

namespace pendrake {

/// The darkness behind which scenes change. It takes all pointer input from the first moment to the last.
class Curtain : public Widget {
public:
    Curtain(const UiKit& ui, Clip& layer) : Widget(ui.bundle, "Dark"), layer_(layer), scope_(ui.scheduler) {}

    /// Runs the step at full dark. A step that is still waiting for the dark gives way to this one.
    void appear_dark(Scope::Action step);
    bool is_up() const { return clip_->parent() != nullptr; }

private:
    void lift();

    Clip& layer_;
    Scope::Action step_;
    Scope scope_;
};

}  // namespace pendrake
