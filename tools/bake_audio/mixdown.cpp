#include "mixdown.h"

#include <fmt/format.h>

#include "filter.h"
#include "meter.h"
#include "reverb.h"
#include "synthesiser.h"

namespace bake_audio {
namespace {

/// A decibel under the limit for files, as encoding raises peaks a little.
constexpr double PEAK_CEILING = -2.2;
constexpr double KNEE = 0.55;
constexpr double LOWEST_FREQUENCY = 32;
/// The mix begins this long before the sound's time 0, since slow instruments come in early.
constexpr double RUN_UP = 0.25;
constexpr double ONSET_DEPTH = 34;
constexpr double TAIL_DEPTH = 46;

void amplify(Waveform& waveform, double decibels) {
    const double gain = gain_of(decibels);
    for (Frame& frame : waveform) frame = frame * gain;
}

void add(const Waveform& part, std::size_t start, double gain, Waveform& mix) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Waveform render(const Sound& sound, const Layer& layer, Sampler& sampler) {
    Chance chance(fmt::format("{} {} {}", sound.name, layer.label, layer.start));
    const auto* performance = std::get_if<Performance>(&layer.content);
    Waveform waveform = performance ? sampler.play(*performance) : synthesise(std::get<Patch>(layer.content), chance);
    if (waveform.empty() || sample_peak(waveform) == 0) throw std::runtime_error(layer.label + " is silent");

    // A quiet instrument would fall under the loudness meter's gate.
    amplify(waveform, -decibels_of(sample_peak(waveform)));
    const double duration = seconds_of(waveform.size());
    for (std::size_t i = 0; i < waveform.size(); ++i) {
        waveform[i] = panned(waveform[i], layer.pan.at(seconds_of(i) / duration));
    }
    amplify(waveform, layer.level - loudness_of(sound, waveform));
    return waveform;
}

/// What rings on past the end is heard over the start, and the run-up under the end, so the loop has no seam.
Waveform wrapped(const Waveform& mix, double length) {
    Waveform loop(frames_in(length));
    const std::size_t offset = loop.size() - frames_in(RUN_UP);
    for (std::size_t i = 0; i < mix.size(); ++i) loop[(i + offset) % loop.size()] += mix[i];
    return loop;
}

/// Drops what is too faint to hear from the front, and fades in what then comes first.
void trim_front(Waveform& waveform, double depth, double fade_time) {
    const std::size_t fade = frames_in(fade_time);
    const std::size_t first = std::max(onset(waveform, depth), fade) - fade;
    waveform.erase(waveform.begin(), waveform.begin() + static_cast<std::ptrdiff_t>(first));
    for (std::size_t i = 0; i < std::min(fade, waveform.size()); ++i) {
        waveform[i] = waveform[i] * (seconds_of(i) / fade_time);
    }
}

Waveform trimmed(Waveform mix) {
    trim_front(mix, ONSET_DEPTH, 0.001);
    std::ranges::reverse(mix);
    trim_front(mix, TAIL_DEPTH, 0.05);
    std::ranges::reverse(mix);
    return mix;
}

/// Bends the tallest peaks down, which lets a blow be as loud as its recipe asks.
void round_peaks(Waveform& waveform) {
    const double headroom = gain_of(PEAK_CEILING) - KNEE;
    for (Frame& frame : waveform) {
        const double peak = frame.peak();
        if (peak > KNEE) frame = frame * ((KNEE + headroom * std::tanh((peak - KNEE) / headroom)) / peak);
    }
}

}  // namespace

Waveform mix_down(const Sound& sound, Sampler& sampler) {
    Waveform mix;
    Waveform to_room;
    for (const Layer& layer : sound.layers) {
        const Waveform part = render(sound, layer, sampler);
        add(part, frames_in(RUN_UP + layer.start), 1, mix);
        add(part, frames_in(RUN_UP + layer.start), layer.reverb, to_room);
    }
    add(reverberate(to_room, sound.room), 0, 1, mix);
    keep_only(&Filter::Output::high, LOWEST_FREQUENCY, mix);
    mix = sound.loop_length ? wrapped(mix, *sound.loop_length) : trimmed(std::move(mix));
    amplify(mix, sound.loudness - loudness_of(sound, mix));
    round_peaks(mix);
    amplify(mix, std::min(PEAK_CEILING - true_peak(mix), 0.0));
    return mix;
}

double loudness_of(const Sound& sound, const Waveform& waveform) {
    return sound.loop_length ? integrated_loudness(waveform) : loudest_moment(waveform);
}

}  // namespace bake_audio
