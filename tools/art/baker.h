#pragma once

#include "engine/assets/bundle.h"
#include "sources.h"

namespace pendrake::art {

/// Brings the bundle's pictures, clips, fonts and data files up to date, rendering only what the cache lacks.
void bake(const Sources& sources, const fs::path& content, const fs::path& cache, const fs::path& bundle);

/// Tells the game how many clips each numbered kind has: Bg1 to Bg10 make the kind "Bg" of 10. A kind counts from 1
/// up to its first gap.
void write_manifest(const Bundle& baked, const fs::path& bundle);

}  // namespace pendrake::art
