#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/geometry.h"

/// The stage as someone who looks at it finds things there.
namespace pendrake {

/// Everything that is visible and reaches onto the screen, from the bottom up.
std::vector<Node*> nodes_in_view(const Clip& root);

/// The topmost of them with that name; "a/b" is a `b` somewhere in an `a`. Null when there is none.
Node* find_in_view(const Clip& root, std::string_view path);

/// The middle of what is seen of a node or, where its shape has a gap there, the nearest point that is on it.
Point aim_at(const Node& node);

}  // namespace pendrake
