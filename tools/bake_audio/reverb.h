#pragma once

#include "waveform.h"

namespace bake_audio {

/// What a room that dies away in `decay` seconds gives back, about as loud as the input and longer by that time.
Waveform reverberate(const Waveform& input, double decay);

}  // namespace bake_audio
