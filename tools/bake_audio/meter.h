#pragma once

#include "waveform.h"

namespace bake_audio {

/// Loudness as EBU R 128 defines it, in LUFS.
double integrated_loudness(const Waveform& waveform);

/// The loudness of the loudest fifth of a second, in LUFS: how strong a short sound seems.
double loudest_moment(const Waveform& waveform);

/// The highest level between the samples too, in dBTP.
double true_peak(const Waveform& waveform);

float sample_peak(const Waveform& waveform);

/// The first frame that comes within that many decibels of the peak.
std::size_t onset(const Waveform& waveform, double below_peak);

/// How sharply a loop bends where its end meets its start, against the sharpest bend nearby. A click is well above 1.
double seam_roughness(const Waveform& loop);

}  // namespace bake_audio
