#pragma once

#include "engine/event.h"
#include "engine/geometry.h"

namespace pendrake {

struct PointerEvent {
    /// On the stage.
    Point pt;
};

/// These go to the node under the pointer, then to each clip around it, and last to the stage, which hears them
/// wherever they happen. CLICK follows POINTER_UP, for the nodes that were under the press too.
inline constexpr EventType<PointerEvent> POINTER_DOWN{"POINTER_DOWN"};
inline constexpr EventType<PointerEvent> POINTER_MOVE{"POINTER_MOVE"};
inline constexpr EventType<PointerEvent> POINTER_UP{"POINTER_UP"};
inline constexpr EventType<PointerEvent> CLICK{"CLICK"};
/// The stage alone sends it: the press in progress is given up, and what follows the pointer lets go of it where it
/// stands, doing nothing.
inline constexpr EventType<PointerEvent> POINTER_CANCEL{"POINTER_CANCEL"};

/// The pointer has come onto a node or anything in it, or has left it. Moving between its children sends nothing.
inline constexpr EventType<PointerEvent> POINTER_OVER{"POINTER_OVER"};
inline constexpr EventType<PointerEvent> POINTER_OUT{"POINTER_OUT"};

/// The code of a digit's or a letter's key is that of the digit or the capital: `Key{'Q'}`.
enum class Key {
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,
    space = 32,
    end = 35,
    home = 36,
    left = 37,
    up = 38,
    right = 39,
    down = 40,
    del = 46,
};

struct KeyEvent {
    Key key{};
};

/// Sent by the stage, unless a text field that is being edited has a use for the key.
inline constexpr EventType<KeyEvent> KEY_DOWN{"KEY_DOWN"};

}  // namespace pendrake
