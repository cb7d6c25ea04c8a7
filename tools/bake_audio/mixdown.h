#pragma once

#include "sampler.h"

namespace bake_audio {

/// Renders the layers, brings each to its level, adds the room and masters the whole.
Waveform mix_down(const Sound& sound, Sampler& sampler);

/// Loudness in the measure that suits the sound: over the whole for music, at its height for an effect.
double loudness_of(const Sound& sound, const Waveform& waveform);

}  // namespace bake_audio
