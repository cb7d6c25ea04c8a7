#include "host/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pendrake {
namespace {

/// A gain crosses its whole range in a fiftieth of a second: at once to the ear, but without a click.
constexpr float GLIDE_PER_FRAME = 50.0F / AUDIO_RATE;
/// Copies of a sound that start within this many frames are heard as one.
constexpr std::size_t TOGETHER = AUDIO_RATE / 50;
constexpr std::size_t BLOCK = 256;

float clamped(double volume) { return static_cast<float>(std::clamp(volume, 0.0, 1.0)); }

}  // namespace

std::optional<Audio::Channel> Mixer::play(const std::filesystem::path& file, bool loop, double volume) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    auto stream = std::make_shared<SoundStream>(file, loop);

    const std::scoped_lock lock(mutex_);
    const auto taken = static_cast<std::size_t>(std::ranges::count(voices_, false, &Voice::finished));
    if (!loop && taken >= EFFECT_CHANNELS) return std::nullopt;
    const Channel channel{++channels_given_};
    voices_.push_back({channel, std::move(stream), clamped(volume), loop ? 1 : share_of_newcomer(file)});
    return channel;
}

bool Mixer::playing(Channel channel) const {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, channel, &Voice::channel);
    return voice != voices_.end() && !voice->stopped && !voice->finished();
}

void Mixer::set_volume(Channel channel, double volume) {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, channel, &Voice::channel);
    if (voice != voices_.end()) voice->volume = clamped(volume);
}

void Mixer::stop(Channel channel) {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, channel, &Voice::channel);
    if (voice != voices_.end()) voice->stopped = true;
}

void Mixer::stop_all() {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) voice.stopped = true;
}

void Mixer::set_global_volume(double volume) {
    const std::scoped_lock lock(mutex_);
    global_volume_ = clamped(volume);
}

void Mixer::hold(bool held) {
    const std::scoped_lock lock(mutex_);
    held_ = held;
}

void Mixer::decode_ahead() {
    // A chunk for each in turn, so that a new sound does not wait while another fills its whole ring.
    for (bool hungry = true; hungry;) {
        hungry = false;
        for (const auto& stream : sweep_voices()) hungry |= stream->decode_chunk();
    }
}

void Mixer::mix(std::span<AudioFrame> output) {
    std::ranges::fill(output, AudioFrame{});
    const std::scoped_lock lock(mutex_);
    if (held_) return;
    for (Voice& voice : voices_) {
        if (!voice.finished()) add_voice(voice, output);
    }
    leveller_.apply(output);
    limiter_.apply(output);
}

std::pair<double, double> Mixer::take_deepest_cuts_db() {
    const std::scoped_lock lock(mutex_);
    return {leveller_.take_deepest_cut_db(), limiter_.take_deepest_cut_db()};
}

/// Nine boxes that break at once would add up to nine times one box. Real ones, never quite in step, add up to three.
float Mixer::share_of_newcomer(const std::filesystem::path& file) const {
    const auto copies = static_cast<float>(std::ranges::count_if(voices_, [&](const Voice& voice) {
        return !voice.stopped && voice.stream->frames_read() < TOGETHER && voice.stream->file() == file;
    }));
    return std::sqrt(copies + 1) - std::sqrt(copies);
}

/// Drops the finished voices. Their streams are returned with the others, to be freed after the lock is released.
std::vector<std::shared_ptr<SoundStream>> Mixer::sweep_voices() {
    const std::scoped_lock lock(mutex_);
    std::vector<std::shared_ptr<SoundStream>> streams;
    streams.reserve(voices_.size());
    for (const Voice& voice : voices_) streams.push_back(voice.stream);
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });
    return streams;
}

void Mixer::add_voice(Voice& voice, std::span<AudioFrame> output) const {
    const float target = voice.stopped ? 0 : voice.volume * voice.share * global_volume_;
    // Gliding up from silence would blunt a sound's attack.
    if (voice.stream->frames_read() == 0) voice.gain = target;

    std::array<AudioFrame, BLOCK> block;
    while (!output.empty()) {
        const auto frames = voice.stream->read(std::span(block).first(std::min(BLOCK, output.size())));
        if (frames.empty()) return;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            voice.gain = std::clamp(target, voice.gain - GLIDE_PER_FRAME, voice.gain + GLIDE_PER_FRAME);
            output[i].left += frames[i].left * voice.gain;
            output[i].right += frames[i].right * voice.gain;
        }
        output = output.subspan(frames.size());
    }
}

}  // namespace pendrake
