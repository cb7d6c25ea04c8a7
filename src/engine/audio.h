#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pendrake {

/// The sound device. Every call comes from the game's thread and returns at once.
class Audio {
public:
    /// Names one playing sound, and is never used for another.
    enum class Channel : std::uint64_t {};

    virtual ~Audio() = default;

    /// Starts an Ogg or MP3 file from its beginning, at a volume from 0 to 1. Gives no channel when the file is
    /// missing, there is no device, or every channel is taken.
    virtual std::optional<Channel> play(const std::filesystem::path& file, bool loop, double volume) = 0;

    /// False once the sound has been stopped or has played to its end. Such a channel ignores the calls below.
    virtual bool playing(Channel channel) const = 0;
    virtual void set_volume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;

    virtual void stop_all() = 0;
    /// Multiplies the volume of every channel, those started later included.
    virtual void set_global_volume(double volume) = 0;
    /// While held, every sound stands where it is, and those started meanwhile wait with them.
    virtual void hold(bool held) = 0;
};

}  // namespace pendrake
