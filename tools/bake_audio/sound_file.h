/*
 * Writes waveforms as Ogg Vorbis or MP3 and reads them back; failures throw.
 */
#pragma once

#include <filesystem>

#include "sound.h"
#include "waveform.h"

namespace bake_audio {

void write_sound_file(const std::filesystem::path& path, Format format, const Waveform& waveform);
Waveform read_sound_file(const std::filesystem::path& path);

}  // namespace bake_audio
