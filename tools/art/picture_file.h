#pragma once

#include <string>

#include "engine/json.h"
#include "sheets.h"

namespace pendrake::art {

/// A picture as the bundle holds it: a hit mask of one bit a unit, then each strip as WebP at one and at two pixels a
/// unit. The entry, for the index, says where each of them lies.
struct BakedFile {
    Json entry;
    std::string bytes;
};

BakedFile bake_picture(const Drawing& drawing);

}  // namespace pendrake::art
