#pragma once

#include <string>
#include <utility>

#include "engine/time.h"

namespace pendrake {

/// Which of the player's two settings gives a sound its volume.
enum class AudioKind { sound, music };

/// A request to the audio player. The commands that are set run in the order in which they stand here.
struct SoundObj {
    bool play = false;
    /// Stops the group `sound_type`.
    bool stop = false;
    bool stop_all = false;
    /// Applies the player's setting for `audio_kind` to what is playing.
    bool mute = false;
    bool pause_music = false;
    bool resume_music = false;

    std::string sound_name;
    bool loop = false;
    std::string sound_type = "default";
    AudioKind audio_kind = AudioKind::sound;
    Duration fade{};
    /// Waits for the next frame, in which a name is started only once.
    bool stacked = false;
};

inline SoundObj sound_effect(std::string name) { return {.play = true, .sound_name = std::move(name)}; }

inline SoundObj start_music(std::string name, Duration fade, std::string sound_type = "music") {
    return {.play = true,
            .sound_name = std::move(name),
            .loop = true,
            .sound_type = std::move(sound_type),
            .audio_kind = AudioKind::music,
            .fade = fade};
}

inline SoundObj stop_music(Duration fade, std::string sound_type = "music") {
    return {.stop = true, .sound_type = std::move(sound_type), .fade = fade};
}

}  // namespace pendrake
