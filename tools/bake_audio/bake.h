#pragma once

#include <filesystem>

namespace bake_audio {

struct Options {
    std::filesystem::path audio;
    std::filesystem::path out;
    std::filesystem::path cache;
    std::filesystem::path sound_font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    bool report = false;
};

/// Brings the bundle's sounds up to date with their sources. Returns whether all of them passed inspection.
bool bake(const Options& options);

}  // namespace bake_audio
