#pragma once

namespace pendrake {

/// The rate at which every sound is baked and mixed. SDL converts when the device wants another.
inline constexpr int AUDIO_RATE = 44100;

/// One instant of stereo sound, laid out as libsndfile and SDL interleave it.
struct AudioFrame {
    float left = 0;
    float right = 0;
};

}  // namespace pendrake
