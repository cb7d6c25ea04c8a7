#pragma once

#include "shell/services/widget.h"

namespace pendrake {

/// The lantern at the end of the road. It stays dark until the last level is passed, for that is the story's end.
class GreatLantern : public Widget {
public:
    GreatLantern(Scheduler& scheduler, Clip& clip);

    /// Shows it dark or lit at once.
    void show(bool lit);
    /// Lets its light come up, and then goes on; at once when it is lit already.
    void light(Scope::Action on_complete);
    bool lit() const { return clip_->label() != "dark"; }

private:
    Scope scope_;
};

}  // namespace pendrake
