/*
 * Measures a decoded sound and holds the figures against fixed limits. The constructor takes all
 * measurements at once, fault() names the first limit that is broken, and summary() prints the
 * figures whether or not they pass. An Inspection refers to its Sound instead of copying it, so
 * the Sound must outlive it.
 */
#include "inspection.h"

#include <fmt/format.h>

#include "meter.h"
#include "mixdown.h"

namespace bake_audio {
namespace {

// In dBTP. The mixdown stops at -2.2, which leaves 1.2 dB for what encoding adds.
constexpr double HIGHEST_PEAK = -1;
constexpr double QUIETEST_MUSIC = -20;
constexpr double LOUDEST_MUSIC = -16;
constexpr double LATEST_START = 0.010;
constexpr double AUDIBLE_DEPTH = 40;
constexpr double ROUGHEST_SEAM = 2;
/// A loop that falls this far below its own loudness just before its seam sounds as if it ended.
constexpr double TAIL_SECONDS = 0.4;
// For a loop at -18 LUFS, a tail below -33 LUFS is a fault.
constexpr double DEEPEST_TAIL = 15;

double tail_loudness(const Waveform& loop) {
    const std::size_t tail = std::min(loop.size(), frames_in(TAIL_SECONDS));
    return integrated_loudness(Waveform(loop.end() - static_cast<std::ptrdiff_t>(tail), loop.end()));
}

}  // namespace

Inspection::Inspection(const Sound& inspected, const Waveform& decoded)
    : sound(inspected),
      length(seconds_of(decoded.size())),
      loudness(loudness_of(inspected, decoded)),
      peak(true_peak(decoded)),
      start(seconds_of(onset(decoded, AUDIBLE_DEPTH))),
      seam(inspected.loop_length ? seam_roughness(decoded) : 0),
      tail(inspected.loop_length ? tail_loudness(decoded) : 0) {}

std::string Inspection::fault() const {
    if (peak > HIGHEST_PEAK) return "its true peak is too high";
    if (start > LATEST_START) return "it starts late";
    // Effects are done here; their seam and tail are mere zeros that were not measured.
    if (!sound.loop_length) return "";
    if (loudness < QUIETEST_MUSIC || loudness > LOUDEST_MUSIC) return "it is not as loud as the other music";
    // Compared in whole frames, not in floating-point seconds.
    if (frames_in(length) != frames_in(*sound.loop_length)) return "its loop has a gap";
    if (seam > ROUGHEST_SEAM) return "its loop clicks";
    if (tail < loudness - DEEPEST_TAIL) return "it falls nearly silent before it loops";
    return "";
}

std::string Inspection::summary() const {
    return fmt::format("{:<18} {:6.2f} s {:6.1f} LUFS {:6.1f} dBTP  {}", sound.name, length, loudness, peak,
                       sound.loop_length
                           ? fmt::format("seam {:.2f}, last {:.1f} s at {:.1f} LUFS", seam, TAIL_SECONDS, tail)
                           : fmt::format("at {:.1f} ms", start * 1000));
}

}  // namespace bake_audio
