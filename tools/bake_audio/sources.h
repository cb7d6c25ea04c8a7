#pragma once

#include <filesystem>
#include <vector>

#include "sound.h"

namespace bake_audio {

/// Every piece and effect that the .score and .sounds files under the folder define. Throws at the first fault,
/// naming its file and line.
std::vector<Sound> read_sources(const std::filesystem::path& folder);

}  // namespace bake_audio
