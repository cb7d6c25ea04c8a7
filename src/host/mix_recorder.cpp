/*
 * Passes each order to another `Audio` and to a mixer of its own, whose output goes to a file as
 * the program's clock moves on. `play` pairs the two channels, and later orders for one channel
 * find the mixer's through that pair. Sound is rendered only in `advance`, so an order takes
 * effect in the recording from the first frame not yet written.
 */
#include "host/mix_recorder.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>

#include "engine/log.h"

namespace pendrake {
namespace {

constexpr std::size_t BLOCK = 1024;

}  // namespace

MixRecorder::MixRecorder(Audio& also, const std::filesystem::path& file)
    : also_(also),
      file_(std::make_unique<SndfileHandle>(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, AUDIO_RATE)) {
    // The handle does not throw when the file cannot be opened, so it has to be asked.
    if (file_->error() != 0) throw std::runtime_error(file.string() + ": " + file_->strError());
}

MixRecorder::~MixRecorder() {
    log::info(
        "recorded {:.1f} s of sound; the leveller took it down by {:.2f} dB at most, and the limiter by {:.2f} dB",
        static_cast<double>(frames_written_) / AUDIO_RATE, deepest_levelling_db_, deepest_limiting_db_);
}

std::optional<Audio::Channel> MixRecorder::play(const std::filesystem::path& file, bool loop, double volume) {
    const std::optional<Channel> given = also_.play(file, loop, volume);
    const std::optional<Channel> mixed = mixer_.play(file, loop, volume);
    log::trace("{:.3f} s: {} starts", static_cast<double>(frames_written_) / AUDIO_RATE, file.stem().string());
    // A pair needs both channels. Without one the caller still gets the answer of `also`, but
    // `playing` is false for that channel.
    if (!given || !mixed) return given;
    mixed_[*given] = *mixed;
    return given;
}

// The mixer answers, not `also`, so a sound lasts as long as it does in the recording.
bool MixRecorder::playing(Channel channel) const {
    const auto mixed = mixed_.find(channel);
    return mixed != mixed_.end() && mixer_.playing(mixed->second);
}

void MixRecorder::set_volume(Channel channel, double volume) {
    also_.set_volume(channel, volume);
    if (const auto mixed = mixed_.find(channel); mixed != mixed_.end()) mixer_.set_volume(mixed->second, volume);
}

void MixRecorder::stop(Channel channel) {
    also_.stop(channel);
    if (const auto mixed = mixed_.find(channel); mixed != mixed_.end()) {
        mixer_.stop(mixed->second);
        mixed_.erase(mixed);
    }
}

void MixRecorder::stop_all() {
    also_.stop_all();
    mixer_.stop_all();
    mixed_.clear();
}

void MixRecorder::set_global_volume(double volume) {
    also_.set_global_volume(volume);
    mixer_.set_global_volume(volume);
}

void MixRecorder::hold(bool held) {
    also_.hold(held);
    mixer_.hold(held);
}

void MixRecorder::advance(Duration now) {
    // Counted from the clock's zero and not from the last call, so rounding never adds up. At
    // 48000 frames a second, 16667 microseconds make 800 frames. A time already covered writes
    // nothing.
    const std::int64_t due =
        std::chrono::duration_cast<std::chrono::microseconds>(now).count() * AUDIO_RATE / 1'000'000;
    std::array<AudioFrame, BLOCK> block;
    while (frames_written_ < due) {
        const auto frames = static_cast<std::size_t>(std::min<std::int64_t>(BLOCK, due - frames_written_));
        // Must come before each `mix`, which takes only what is already decoded and would leave a
        // gap in the sound.
        mixer_.decode_ahead();
        mixer_.mix(std::span(block).first(frames));
        // Takes the frames as interleaved floats, left before right, and counts frames, not
        // samples.
        file_->writef(&block[0].left, static_cast<sf_count_t>(frames));
        // True when the block reaches or crosses a whole second: at 48000 a second, going from
        // 47104 to 48128 frames turns 0 into 1.
        const bool new_second =
            (frames_written_ + static_cast<std::int64_t>(frames)) / AUDIO_RATE > frames_written_ / AUDIO_RATE;
        frames_written_ += static_cast<std::int64_t>(frames);
        if (!new_second) continue;
        // Second by second, for a timeline of where the mix was held down.
        const auto [levelling, limiting] = mixer_.take_deepest_cuts_db();
        deepest_levelling_db_ = std::max(deepest_levelling_db_, levelling);
        deepest_limiting_db_ = std::max(deepest_limiting_db_, limiting);
        if (levelling > 0.05 || limiting > 0.05) {
            log::trace("{} s: levelled by {:.2f} dB, limited by {:.2f} dB", frames_written_ / AUDIO_RATE, levelling,
                       limiting);
        }
    }
}

}  // namespace pendrake
