#pragma once

#include "engine/display/clip.h"
#include "engine/scope.h"

namespace pendrake {

struct GameData;

/// A scene, a panel or a dialog: the code behind one clip of the art. It reports to its owner by events.
class Widget : public Emitter {
public:
    Clip& clip() const { return *clip_; }

protected:
    /// With a new instance of that clip, for the owner to place.
    Widget(GameData& game_data, std::string_view clip_name);
    /// With a part of the owner's clip.
    Widget(GameData& game_data, Clip& clip);

    GameData& game_data_;
    ClipPtr clip_;
    /// Lasts as long as the widget, unless it cancels it.
    Scope scope_;
};

}  // namespace pendrake
