/*
 * Writes stereo waveforms as Ogg Vorbis or MP3 through libsndfile and reads sound files back into
 * memory. The library reports trouble through the handle rather than by throwing, so both
 * directions check it and turn a failure into an exception that names the path.
 */
#include "sound_file.h"

#include <fmt/format.h>

#include <sndfile.hh>

namespace bake_audio {
namespace {

/// The Vorbis encoder keeps what it is handed on the stack.
constexpr std::size_t FRAMES_PER_WRITE = 4096;

[[noreturn]] void fail(const std::filesystem::path& path, const SndfileHandle& file) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), file.strError()));
}

}  // namespace

void write_sound_file(const std::filesystem::path& path, Format format, const Waveform& waveform) {
    const bool mp3 = format == Format::mp3;
    const int encoding = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SndfileHandle file(path.string(), SFM_WRITE, encoding, 2, SAMPLE_RATE);
    if (file.error() != SF_ERR_NO_ERROR) fail(path, file);
    double compression = mp3 ? 0.2 : 0.45;
    // Must be sent before the first frames are written. Lower levels compress less and keep more
    // quality.
    file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    for (std::size_t first = 0; first < waveform.size(); first += FRAMES_PER_WRITE) {
        const auto count = static_cast<sf_count_t>(std::min(FRAMES_PER_WRITE, waveform.size() - first));
        // The frames are handed over as interleaved floats, left then right. 10000 frames go out
        // as 4096, 4096 and 1808.
        if (file.writef(&waveform[first].left, count) != count) fail(path, file);
    }
}

Waveform read_sound_file(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    if (file.error() != SF_ERR_NO_ERROR || file.frames() == 0) fail(path, file);
    Waveform waveform(static_cast<std::size_t>(file.frames()));
    // Cuts the waveform down to the frames that were really decoded, should there be fewer than
    // announced.
    waveform.resize(static_cast<std::size_t>(file.readf(&waveform.front().left, file.frames())));
    return waveform;
}

}  // namespace bake_audio
