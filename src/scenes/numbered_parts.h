#pragma once

#include <string>
#include <vector>

#include "engine/display/clip.h"

namespace pendrake {

/// The clips in `holder` that are named by the prefix and 1, 2, 3 and so on, up to the first that is missing.
inline std::vector<ClipPtr> numbered_parts(const Clip& holder, const std::string& prefix) {
    std::vector<ClipPtr> parts;
    while (Clip* part = holder.find_clip(prefix + std::to_string(parts.size() + 1))) parts.push_back(share(*part));
    return parts;
}

}  // namespace pendrake
