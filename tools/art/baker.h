#pragma once

#include "sources.h"

namespace pendrake::art {

/// Brings the bundle's pictures, clips, fonts and data files up to date, rendering only what the cache lacks.
void bake(const Sources& sources, const fs::path& content, const fs::path& cache, const fs::path& bundle);

}  // namespace pendrake::art
