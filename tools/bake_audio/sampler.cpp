/*
 * Renders a performance through FluidSynth by turning its notes into timed actions and running
 * them between stretches of rendering. The instrument is selected first, then keys are measured if
 * need be, then a timeline is filled with expression, bends, note-ons and note-offs. The length of
 * the waveform serves as the clock: it is extended to the time of the next action, which is then
 * applied to the synth. Measuring a key sounds the same synth, so it has to be over before the
 * timeline runs.
 */
#include "sampler.h"

#include <fmt/format.h>

#include <functional>
#include <mutex>

#include "filter.h"
#include "tuner.h"

namespace bake_audio {
namespace {

/// Notes take the channels in turn, so that each can swell and bend by itself.
constexpr int CHANNELS = 32;
constexpr int EXPRESSION = 11;
// In semitones to either side of the centre. take_up sets the synth to the same range, which shape
// relies on.
constexpr int BEND_RANGE = 24;
constexpr int BEND_CENTRE = 8192;
/// FluidSynth renders this many frames at a time; asking for whole blocks leaves none over for the next performance.
constexpr std::size_t BLOCK = 64;
constexpr double CONTROL_PERIOD = 0.005;
constexpr double SHORTEST_SWELL = 0.55;
constexpr double LONGEST_RING = 4;
constexpr double TUNING_TIME = 0.7;

using Timeline = std::multimap<double, std::function<void()>>;

struct Channel {
    fluid_synth_t* synth;
    int number;
    double correction;

    void shape(double expression, double bend) const {
        fluid_synth_cc(synth, number, EXPRESSION, static_cast<int>(expression));
        // A bend and correction of 12 semitones together give 8192 * (1 + 12 / 24) = 12288.
        fluid_synth_pitch_bend(synth, number, static_cast<int>(BEND_CENTRE * (1 + (bend + correction) / BEND_RANGE)));
    }
};

void schedule(const Performance& performance, const Note& note, Channel channel, Timeline& timeline) {
    const bool swells = performance.instrument.swells && note.length > SHORTEST_SWELL;
    const Path expression = swells ? Path({106, 119, 120, 111, 94}) : Path(114);
    const auto shape_at = [&](double time) {
        const double breath = expression.at(time / note.length);
        const double bend = performance.bend.at(time / note.length);
        timeline.emplace(note.start + time, [=] { channel.shape(breath, bend); });
    };
    // A multimap keeps entries of equal time in order of insertion, so this shape reaches the
    // channel before the note-on added below.
    shape_at(0);
    // A level expression with a constant bend is settled by the shape at the start; a moving one
    // is renewed until just before the note ends.
    if (swells || performance.bend.points.size() > 1) {
        for (int tick = 1; tick * CONTROL_PERIOD < note.length; ++tick) shape_at(tick * CONTROL_PERIOD);
    }
    // MIDI takes a note-on of velocity 0 for a note-off, hence the lower bound of 1.
    const int velocity = std::clamp(static_cast<int>(note.velocity), 1, 127);
    timeline.emplace(note.start, [=] { fluid_synth_noteon(channel.synth, channel.number, note.key, velocity); });
    timeline.emplace(note.start + note.length, [=] { fluid_synth_noteoff(channel.synth, channel.number, note.key); });
}

}  // namespace

Sampler::Sampler(const std::filesystem::path& sound_font)
    : settings_(nullptr, delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    // FluidSynth sets up tables of its own on first use, without a lock.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", CHANNELS);
    for (const char* off :
         {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "synth.threadsafe-api"}) {
        fluid_settings_setint(settings_.get(), off, 0);
    }
    // The number of channels is fixed when the synth is made, so the settings must be complete by
    // now.
    synth_.reset(new_fluid_synth(settings_.get()));
    font_id_ = fluid_synth_sfload(synth_.get(), sound_font.c_str(), 0);
    if (font_id_ == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load {}", sound_font.string()));
}

Waveform Sampler::play(const Performance& performance) {
    take_up(performance.instrument);
    Timeline timeline;
    int played = 0;
    for (const Note& note : performance.notes) {
        const Channel channel{synth_.get(), played++ % CHANNELS, correction(performance.instrument, note.key)};
        schedule(performance, note, channel, timeline);
    }

    Waveform waveform;
    for (const auto& [time, action] : timeline) {
        render_until(frames_in(time), waveform);
        action();
    }
    // Voices may ring this long after the last action. Then they are cut, and single blocks are
    // rendered until the synth reports none.
    const std::size_t latest_end = waveform.size() + frames_in(LONGEST_RING);
    while (fluid_synth_get_active_voice_count(synth_.get()) > 0) {
        if (waveform.size() >= latest_end) fluid_synth_all_sounds_off(synth_.get(), -1);
        render_until(waveform.size() + BLOCK, waveform);
    }
    if (performance.instrument.mellow > 0) keep_only(&Filter::Output::low, performance.instrument.mellow, waveform);
    return waveform;
}

double Sampler::correction(const Instrument& instrument, int key) {
    if (!instrument.retune) return 0;
    const auto [entry, is_new] = corrections_.try_emplace({instrument.bank, instrument.program, key});
    if (is_new) {
        Waveform note;
        // Full expression without bend or correction, so that the bare sample is what gets
        // measured.
        Channel{synth_.get(), 0, 0}.shape(127, 0);
        fluid_synth_noteon(synth_.get(), 0, key, 76);
        render_until(frames_in(TUNING_TIME), note);
        entry->second = -mistuning(note, key);
        // Silences the test note and renders one more block into the discarded waveform, to keep
        // its tail out of the performance.
        fluid_synth_all_sounds_off(synth_.get(), -1);
        render_until(note.size() + BLOCK, note);
    }
    return entry->second;
}

void Sampler::take_up(const Instrument& instrument) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (fluid_synth_program_select(synth_.get(), channel, font_id_, instrument.bank, instrument.program) != 0) {
            throw std::runtime_error(fmt::format("the SoundFont lacks \"{}\"", instrument.source));
        }
        fluid_synth_pitch_wheel_sens(synth_.get(), channel, BEND_RANGE);
        // The release is offset in timecents, 1200 to a doubling: a ring of 2 adds 1200, 1 adds
        // nothing and 0.5 takes 1200 off.
        fluid_synth_set_gen(synth_.get(), channel, GEN_VOLENVRELEASE,
                            static_cast<float>(1200 * std::log2(instrument.ring)));
    }
}

void Sampler::render_until(std::size_t frame, Waveform& waveform) {
    const std::size_t from = waveform.size();
    // Rounds down to a whole block: frame 100 becomes 64. Actions that fall within one block
    // therefore take effect together, slightly early.
    const std::size_t to = frame / BLOCK * BLOCK;
    if (to <= from) return;
    waveform.resize(to);
    fluid_synth_write_float(synth_.get(), static_cast<int>(to - from), &waveform[from], 0, 2, &waveform[from], 1, 2);
}

}  // namespace bake_audio
