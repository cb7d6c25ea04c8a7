#pragma once

#include <fluidsynth.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "sound.h"
#include "waveform.h"

namespace bake_audio {

/// Plays performances, dry, on the instruments of a SoundFont. Each thread needs its own; they share the samples.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& sound_font);

    /// The performance with its last notes left to ring out.
    Waveform play(const Performance& performance);

private:
    /// Tunes the instrument that has been taken up by listening to the key, once.
    double correction(const Instrument& instrument, int key);
    void take_up(const Instrument& instrument);
    void render_until(std::size_t frame, Waveform& waveform);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_id_ = 0;
    std::map<std::tuple<int, int, int>, double> corrections_;  ///< By bank, program and key.
};

}  // namespace bake_audio
