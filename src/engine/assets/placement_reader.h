#pragma once

#include "engine/assets/element.h"
#include "engine/display/timeline.h"

namespace pendrake {

class ClipLibrary;

using NodeFactory = std::function<NodePtr()>;

inline constexpr std::string_view CHILD_ATTRIBUTES =
    "name x y scale sx sy rotation alpha shine in visible mouse tint grey blend crop mask flatten";

/// What makes the node of a <picture>, <text>, <rect> or <ellipse>; nothing for any other element.
NodeFactory read_leaf(const Element& element, const ClipLibrary& library);

/// Reads what every kind of child has: its name, place, look, frames and keys.
Placement read_placement(const Element& element, NodeFactory create);

}  // namespace pendrake
