#pragma once

#include "contact_sheet.h"
#include "engine/assets/bundle.h"

namespace pendrake::art {

struct PreviewOptions {
    /// The frames to show; without any, every `every`th, or a dozen or so.
    std::vector<int> frames;
    int every = 0;
    int ticks = 0;
    std::string text;
    bool stage = false;
    bool wide = false;
    std::vector<double> at{0, 0};
};

/// Frames of a clip, drawn by the game's own renderer.
std::vector<Exhibit> preview_clip(Bundle& bundle, const std::string& name, double scale, const PreviewOptions& options);

}  // namespace pendrake::art
