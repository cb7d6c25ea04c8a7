#pragma once

#include "notation.h"

namespace bake_audio {

/// Reads the blocks of one score file into a looping piece, with a layer for each part of each section.
Sound read_score(const std::vector<Block>& blocks, const Instruments& instruments);

}  // namespace bake_audio
