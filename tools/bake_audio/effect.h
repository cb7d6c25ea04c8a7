#pragma once

#include "notation.h"

namespace bake_audio {

/// Groups of layers that effects share, by name.
using Recipes = std::map<std::string, Block>;

Sound read_effect(const Block& block, const Instruments& instruments, const Recipes& recipes);

}  // namespace bake_audio
