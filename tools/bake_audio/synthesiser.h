#pragma once

#include <string>

#include "chance.h"
#include "sound.h"
#include "waveform.h"

namespace bake_audio {

/// Whether the synthesiser has a source of that name.
bool is_synthesised(const std::string& source);

Waveform synthesise(const Patch& patch, Chance& chance);

}  // namespace bake_audio
