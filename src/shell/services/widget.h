#pragma once

#include "engine/display/clip.h"
#include "engine/scope.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

/// A scene, a panel or a dialog: the code behind one clip of the art. It reports to its owner by events. Each declares
/// its own `Scope` after the members that the scope's callbacks use.
class Widget : public Emitter {
public:
    Clip& clip() const { return *clip_; }

protected:
    /// With a new instance of that clip, for the owner to place.
    Widget(Bundle& bundle, std::string_view clip_name);
    /// With a part of the owner's clip.
    explicit Widget(Clip& clip) : clip_(share(clip)) {}

    ClipPtr clip_;
};

}  // namespace pendrake
