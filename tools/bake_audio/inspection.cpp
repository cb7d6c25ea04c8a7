#include "inspection.h"

#include <fmt/format.h>

#include "meter.h"
#include "mixdown.h"

namespace bake_audio {
namespace {

constexpr double HIGHEST_PEAK = -1;
constexpr double QUIETEST_MUSIC = -20;
constexpr double LOUDEST_MUSIC = -16;
constexpr double LATEST_START = 0.010;
constexpr double AUDIBLE_DEPTH = 40;
constexpr double ROUGHEST_SEAM = 2;

}  // namespace

Inspection::Inspection(const Sound& inspected, const Waveform& decoded)
    : sound(inspected),
      length(seconds_of(decoded.size())),
      loudness(loudness_of(inspected, decoded)),
      peak(true_peak(decoded)),
      start(seconds_of(onset(decoded, AUDIBLE_DEPTH))),
      seam(inspected.loop_length ? seam_roughness(decoded) : 0) {}

std::string Inspection::fault() const {
    if (peak > HIGHEST_PEAK) return "its true peak is too high";
    if (start > LATEST_START) return "it starts late";
    if (!sound.loop_length) return "";
    if (loudness < QUIETEST_MUSIC || loudness > LOUDEST_MUSIC) return "it is not as loud as the other music";
    if (frames_in(length) != frames_in(*sound.loop_length)) return "its loop has a gap";
    if (seam > ROUGHEST_SEAM) return "its loop clicks";
    return "";
}

std::string Inspection::summary() const {
    return fmt::format(
        "{:<18} {:6.2f} s {:6.1f} LUFS {:6.1f} dBTP  {}", sound.name, length, loudness, peak,
        sound.loop_length ? fmt::format("seam {:.2f}", seam) : fmt::format("at {:.1f} ms", start * 1000));
}

}  // namespace bake_audio
