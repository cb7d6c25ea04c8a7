#pragma once

#include <map>
#include <memory>

#include "engine/audio.h"
#include "engine/time.h"
#include "host/mixer.h"

class SndfileHandle;

namespace pendrake {

/// Mixes what the game plays as the sound device would, but on the program's clock, and writes it to a WAV file: what
/// a player would have heard, sample for sample, limiter included. Every order goes to `also` as well, which gives the
/// channels' names.
class MixRecorder final : public Audio {
public:
    MixRecorder(Audio& also, const std::filesystem::path& file);
    ~MixRecorder() override;

    std::optional<Channel> play(const std::filesystem::path& file, bool loop, double volume) override;
    bool playing(Channel channel) const override;
    void set_volume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stop_all() override;
    void set_global_volume(double volume) override;
    void hold(bool held) override;

    /// Writes the sound up to that time of the program's clock.
    void advance(Duration now);

private:
    Audio& also_;
    Mixer mixer_;
    std::unique_ptr<SndfileHandle> file_;
    std::map<Channel, Channel> mixed_;  ///< From the channels given out to the mixer's.
    std::int64_t frames_written_ = 0;
    double deepest_levelling_db_ = 0;
    double deepest_limiting_db_ = 0;
};

}  // namespace pendrake
