#pragma once

#include "waveform.h"

namespace bake_audio {

/// By how many semitones a held note lies above the key that it is meant to be, looking half a semitone each way.
double mistuning(const Waveform& note, int key);

}  // namespace bake_audio
