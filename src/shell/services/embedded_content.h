#pragma once

#include "shell/services/audio_manager.h"
#include "shell/services/clip_source.h"

namespace pendrake {
class Bundle;
}

namespace pendrake {

/// The media that the game is built with, as many as the bakers have listed in the bundle. What it hands out stays good
/// when it is gone.
class EmbeddedContent {
public:
    explicit EmbeddedContent(Bundle& bundle);

    const SoundLibrary& get_audio_library() const { return sounds_; }
    std::optional<std::filesystem::path> get_audio(const std::string& name) const;
    /// The level screen's backgrounds, by location. Each is made on first use and is the same clip from then on.
    const std::map<int, ClipSource>& get_bgs_library() const { return backgrounds_; }
    /// The rooms, by `hidden_id`. Each call of one makes a new room.
    std::vector<ClipSource> get_hiddens() const;

private:
    Bundle& bundle_;
    SoundLibrary sounds_;
    std::map<int, ClipSource> backgrounds_;
    int rooms_ = 0;
};

}  // namespace pendrake
