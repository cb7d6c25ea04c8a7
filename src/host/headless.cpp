/*
 * Replaces screen, sound and storage with state in memory, timed by the program's scheduler, so
 * that nothing here waits for a real device.
 */
#include "host/headless.h"

#include <utility>

namespace pendrake {

DeviceTime HeadlessSystem::device_time() const {
    return start_time + std::chrono::floor<std::chrono::milliseconds>(scope_.now());
}

// Until the next frame `full_screen` still gives the old value. The flag is set before the event
// goes out, so whoever handles it reads the new one.
void HeadlessSystem::set_full_screen(bool full_screen) {
    scope_.next_frame([this, full_screen] {
        full_screen_ = full_screen;
        send(FULL_SCREEN_CHANGED);
    });
}

std::optional<Audio::Channel> SilentAudio::play(const std::filesystem::path& file, bool loop, double volume) {
    // Sounds that have run out are dropped only here, so the queries must test `sounding`
    // themselves. One started at 3 s no longer sounds at 4 s.
    std::erase_if(voices_, [this](const auto& entry) { return !sounding(entry.second); });
    const Channel channel{++started_};
    voices_[channel] = {played_.emplace_back(file.stem()), loop, volume, scheduler_.now()};
    return channel;
}

bool SilentAudio::playing(Channel channel) const { return voices_.contains(channel) && sounding(voices_.at(channel)); }

void SilentAudio::set_volume(Channel channel, double volume) {
    if (playing(channel)) voices_.at(channel).volume = volume;
}

std::vector<std::string> SilentAudio::take_played() { return std::exchange(played_, {}); }

std::vector<SilentAudio::Voice> SilentAudio::voices() const {
    std::vector<Voice> heard;
    for (const auto& [channel, voice] : voices_) {
        if (sounding(voice)) heard.push_back(voice);
    }
    return heard;
}

bool MemoryStore::write(std::string_view text) {
    document = text;
    return true;
}

}  // namespace pendrake
