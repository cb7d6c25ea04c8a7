#pragma once

#include <string>

#include "sound.h"
#include "waveform.h"

namespace bake_audio {

/// The figures of a sound as it decodes from its file.
struct Inspection {
    Inspection(const Sound& sound, const Waveform& decoded);

    /// What keeps the sound out of the game, or the empty text.
    std::string fault() const;
    std::string summary() const;

    const Sound& sound;
    double length;
    double loudness;
    double peak;
    double start;
    double seam;
    /// The loudness of a loop's last moment before it starts again, in LUFS.
    double tail;
};

}  // namespace bake_audio
