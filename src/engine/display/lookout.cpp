/*
 * Answers what can be seen from a clip downwards, and where to point at a node. `nodes_in_view`
 * lists each parent before its children, and `find_in_view` reads that list backwards so that the
 * topmost match wins. The pointers returned keep nothing alive, so use them before the tree
 * changes.
 */
#include "engine/display/lookout.h"

#include <ranges>

#include "engine/display/clip.h"
#include "engine/render/view.h"

namespace pendrake {
namespace {

/// `aim_at` tries a grid of this many steps each way from the middle.
constexpr int AIM_STEPS = 6;

// The window narrows at each clip to that clip's own bounds. A child that is hidden, a mask or
// outside the window is skipped with everything in it.
void collect(const Clip& clip, const Rect& window, std::vector<Node*>& found) {
    const Rect seen = window & clip.stage_bounds();
    for (const NodePtr& child : clip.children()) {
        if (!child->visible() || child->is_mask() || !child->stage_bounds().overlaps(seen)) continue;
        found.push_back(child.get());
        if (const auto* holder = dynamic_cast<const Clip*>(child.get())) collect(*holder, seen, found);
    }
}

// The last part must be the node's own name; the rest may match at any distance outwards. For
// "a/b/c", each ancestor of a `c` is tried against "a/b".
bool matches(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.name() == path;
    if (node.name() != path.substr(slash + 1)) return false;
    for (const Node* outer = node.parent(); outer; outer = outer->parent()) {
        if (matches(*outer, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::vector<Node*> nodes_in_view(const Clip& root) {
    std::vector<Node*> found;
    collect(root, STAGE_RECT, found);
    return found;
}

Node* find_in_view(const Clip& root, std::string_view path) {
    const std::vector<Node*> nodes = nodes_in_view(root);
    for (Node* node : nodes | std::views::reverse) {
        if (matches(*node, path)) return node;
    }
    return nullptr;
}

Point aim_at(const Node& node) {
    const Rect seen = node.stage_bounds() & STAGE_RECT;
    const Point middle = seen.centre();
    if (node.contains(middle)) return middle;

    std::optional<Point> best;
    // With 13 steps to the width, a width of 130 puts columns from -60 to 60 about the middle,
    // short of the edges. If no point hits, the middle is returned although the node is not there.
    const Point step = Point{seen.w, seen.h} * (1.0 / (2 * AIM_STEPS + 1));
    for (int row = -AIM_STEPS; row <= AIM_STEPS; ++row) {
        for (int column = -AIM_STEPS; column <= AIM_STEPS; ++column) {
            const Point point = middle + Point{column * step.x, row * step.y};
            if ((!best || distance(point, middle) < distance(*best, middle)) && node.contains(point)) best = point;
        }
    }
    return best.value_or(middle);
}

}  // namespace pendrake
