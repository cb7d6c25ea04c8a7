#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio.h"
#include "host/leveller.h"
#include "host/limiter.h"
#include "host/sound_stream.h"

namespace pendrake {

/// Sums the playing sounds. Three threads meet here: the game's gives orders, a decoding one calls `decode_ahead`, and
/// the device's calls `mix`. Only the decoding one reads files or frees streams, and never while it holds the lock.
class Mixer final : public Audio {
public:
    /// Loops are not refused for want of a channel: a missed effect passes, but missed music stays away.
    static constexpr std::size_t EFFECT_CHANNELS = 48;

    std::optional<Channel> play(const std::filesystem::path& file, bool loop, double volume) override;
    bool playing(Channel channel) const override;
    void set_volume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stop_all() override;
    void set_global_volume(double volume) override;
    void hold(bool held) override;

    /// Tops up every playing sound's stream, and lets go of those that have finished.
    void decode_ahead();

    /// Overwrites `output` with the next stretch of sound.
    void mix(std::span<AudioFrame> output);
    /// How far the leveller and the limiter have turned the mix down since the last call, at most, in decibels.
    std::pair<double, double> take_deepest_cuts_db();

private:
    struct Voice {
        Channel channel;
        std::shared_ptr<SoundStream> stream;
        float volume = 1;
        float share = 1;  ///< Below 1 for a sound that started together with copies of itself.
        float gain = 0;   ///< Glides towards what the volumes ask for.
        bool stopped = false;

        bool finished() const { return stream->ended() || (stopped && gain == 0); }
    };

    float share_of_newcomer(const std::filesystem::path& file) const;
    std::vector<std::shared_ptr<SoundStream>> sweep_voices();
    void add_voice(Voice& voice, std::span<AudioFrame> output) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::uint64_t channels_given_ = 0;
    float global_volume_ = 1;
    bool held_ = false;
    Leveller leveller_;
    Limiter limiter_;
};

}  // namespace pendrake
