/*
 * Decodes a sound file into a ring that another thread empties. `written_` and `read_` only grow:
 * their difference is what lies ready, and their remainder by `RING` is the place in the ring.
 * Each is stored by one side alone, after its copying is done, so no lock is needed.
 */
#include "host/sound_stream.h"

#include <algorithm>
#include <sndfile.hh>

#include "engine/log.h"

namespace pendrake {
namespace {

constexpr std::size_t CHUNK = 4096;
/// Three quarters of a second, which outlasts a busy disk or processor.
constexpr std::size_t RING = 8 * CHUNK;

}  // namespace

SoundStream::SoundStream(std::filesystem::path file, bool loop) : file_(std::move(file)), loop_(loop) {}

SoundStream::~SoundStream() = default;

bool SoundStream::decode_chunk() {
    if (exhausted_ || written_ + CHUNK > read_ + RING) return false;
    std::size_t count = 0;
    if (decoder_ || open()) {
        // A short decode can leave `written_` between chunks, so the request stops at the ring's
        // end: at place 30000 it is 2768 frames, not 4096.
        const std::size_t place = written_ % RING;
        count = decode_into(std::span(ring_).subspan(place, std::min(CHUNK, RING - place)));
    }
    written_ += count;
    exhausted_ = count == 0;
    return count > 0;
}

std::span<AudioFrame> SoundStream::read(std::span<AudioFrame> frames) {
    std::size_t place = read_;
    const std::span<AudioFrame> ready = frames.first(std::min(frames.size(), written_ - place));
    for (AudioFrame& frame : ready) frame = ring_[place++ % RING];
    read_ = place;
    return ready;
}

bool SoundStream::open() {
    decoder_ = std::make_unique<SndfileHandle>(file_.string());
    if (decoder_->error() != SF_ERR_NO_ERROR || decoder_->channels() != 2 || decoder_->samplerate() != AUDIO_RATE) {
        log::warning("{} is not a stereo sound at {} Hz", file_.string(), AUDIO_RATE);
        return false;
    }
    ring_.resize(RING);
    return true;
}

std::size_t SoundStream::decode_into(std::span<AudioFrame> frames) {
    const auto decode = [&] { return decoder_->readf(&frames.front().left, std::ssize(frames)); };
    sf_count_t count = decode();
    // Rewinds once only, so a looping file that yields nothing still gives 0 and ends.
    if (count <= 0 && loop_ && decoder_->seek(0, SEEK_SET) == 0) count = decode();
    return static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
}

}  // namespace pendrake
