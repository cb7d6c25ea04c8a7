#pragma once

#include <string_view>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

class Random;

/// A holder of short-lived clips that take themselves away. Positions are in the holder's coordinates.
class EffectsLayer {
public:
    EffectsLayer(const UiKit& ui, Random& random, Clip& holder);

    Clip& holder() const { return holder_; }
    /// For whatever else moves in the holder.
    Scope& scope() { return scope_; }

    ClipPtr add(std::string_view clip_name, Point position);
    /// The clip goes when it has played to its end.
    void play_once(std::string_view clip_name, Point position);
    /// A spark that drifts away and fades in a second; the tween is there to be added to.
    Tween& spark(std::string_view clip_name, Point position, double scale = 1);
    void clear();

private:
    Point scattered(Point position, double reach);

    const UiKit ui_;
    Random& random_;
    Clip& holder_;
    Scope scope_;
};

}  // namespace pendrake
