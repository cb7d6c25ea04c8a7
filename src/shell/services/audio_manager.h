#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio.h"
#include "engine/scope.h"
#include "shell/services/sound_obj.h"

namespace pendrake {

class Bundle;
class Config;
class UserData;

/// The file of each sound, by name.
using SoundLibrary = std::map<std::string, std::filesystem::path>;

/// Plays every effect and every piece of music, at the volume of the player's settings.
class AudioManager {
public:
    /// Sounds that the library lacks come from the bundle or the configuration's audio folder; the record holds the
    /// player's settings.
    AudioManager(Audio& audio, Scheduler& scheduler, Bundle& bundle, const Config& config, const UserData& record);

    /// Runs each command that the request sets.
    void sound_event(const SoundObj& request);

    /// A name that the library lacks is looked for in the audio folder.
    void play_audio(const SoundObj& request);
    void stop_audios(const SoundObj& request);
    void mute(const SoundObj& request);
    void stop_all();
    void pause_music();
    void resume_music();

    /// Silences everything, what is started later included, and lets it be heard again.
    void no_sound();
    void on_sound();

    void append_library(const SoundLibrary& sounds);
    bool has_sound(const std::string& name) const { return library_.contains(name); }

private:
    struct Playing {
        std::string sound_type;
        AudioKind audio_kind;
        Audio::Channel channel;
    };

    void start(const SoundObj& request);
    void play_stacked();
    const std::filesystem::path& file_of(const std::string& name);
    double setting(AudioKind kind) const;
    void fade(Audio::Channel channel, double from, double to, Duration duration, Scope::Action on_end = {});
    void fade_kind(AudioKind kind, double from, double to, Duration duration);

    Audio& audio_;
    Bundle& bundle_;
    const Config& config_;
    const UserData& record_;
    SoundLibrary library_;
    std::vector<Playing> playing_;
    std::map<std::string, SoundObj> stacked_;
    Scope scope_;
};

}  // namespace pendrake
