#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/audio.h"
#include "host/mixer.h"

namespace pendrake {

/// Plays the mixer on the machine's default sound device, and runs the thread that decodes for it. Without a device the
/// game is silent and goes on.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    std::optional<Channel> play(const std::filesystem::path& file, bool loop, double volume) override;
    bool playing(Channel channel) const override { return mixer_.playing(channel); }
    void set_volume(Channel channel, double volume) override { mixer_.set_volume(channel, volume); }
    void stop(Channel channel) override { mixer_.stop(channel); }
    void stop_all() override { mixer_.stop_all(); }
    void set_global_volume(double volume) override { mixer_.set_global_volume(volume); }
    void hold(bool held) override { mixer_.hold(held); }

private:
    void keep_decoding(const std::stop_token& stop);

    Mixer mixer_;
    std::uint32_t device_ = 0;
    std::mutex wake_mutex_;
    std::condition_variable_any wake_;
    bool sound_started_ = false;
    std::jthread decoder_;  ///< Last, so that it is joined before what it uses is destroyed.
};

}  // namespace pendrake
