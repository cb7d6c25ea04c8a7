#pragma once

#include "engine/display/clip.h"
#include "engine/scope.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

struct GameData;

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

/// A widget that is still handed the whole game rather than the services that it uses.
class GameWidget : public Widget {
protected:
    GameWidget(GameData& game_data, std::string_view clip_name);
    GameWidget(GameData& game_data, Clip& clip);

    GameData& game_data_;
    /// Lasts as long as the widget, unless it cancels it.
    Scope scope_;
};

}  // namespace pendrake
