/*
 * Turns the blocks of a score into a looping piece, working from top to bottom and keeping state
 * as it goes. Patterns are stored for the lines after them, and a section's chord line fixes its
 * number of bars and its harmony. Each part of the section is then laid out in beats, read into
 * notes, checked against the chords, converted to seconds and added as a layer. The loop length
 * doubles as the write position: it is the start of the section being read and grows when that
 * section is done.
 */
#include "score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "chance.h"

namespace bake_audio {
namespace {

using Tokens = std::vector<std::string>;

constexpr double MUSIC_LOUDNESS = -19;
// In seconds. The greatest slip is also added to each note and taken off the start of its layer,
// so the two cancel out.
constexpr double TIMING_SLIP = 0.006;
constexpr double VELOCITY_SLIP = 4;

// The remainder is taken from the nearest multiple, so a beat of 2.9999999, left by adding up
// fractions, still counts as 3.
bool on_multiple(double beat, double of) { return std::abs(std::remainder(beat, of)) < 1e-6; }

// Yields at least one bar, even for no tokens. A bar line at the very start or end leaves an empty
// bar, which step_length rejects.
std::vector<Tokens> bars_of(const Tokens& tokens) {
    std::vector<Tokens> bars(1);
    for (const std::string& token : tokens) {
        if (token == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(token);
        }
    }
    return bars;
}

/// Reads a score from top to bottom. Inside a section time is counted in beats.
class ScoreReader {
public:
    // Reading the options here also marks them as read; read later passes over the same statement
    // and would otherwise reject them.
    ScoreReader(const Statement& head, const Instruments& instruments)
        : instruments_(instruments),
          beat_(60 / head.number("tempo")),
          beats_(static_cast<int>(head.number("beats"))),
          swing_(head.number("swing", 0.5)) {
        piece_.name = head.name();
        piece_.loudness = head.number("loudness", MUSIC_LOUDNESS);
        piece_.room = head.number("room", 1.8);
        // Makes the optional hold a value, which read_part and read_section use without asking.
        piece_.loop_length = 0;
    }

    void read(const Block& block) {
        const Statement& head = block.head;
        if (head.keyword() == "pattern") {
            // Stored under the name with its "$" and already expanded, so a pattern can use those
            // above it but not itself or later ones.
            patterns_["$" + head.name()] = blaming(head, [&] { return expand(head.tokens()); });
        } else if (head.keyword() == "section") {
            blaming(head, [&] { read_section(block); });
        } else if (head.keyword() != "piece") {
            head.fail("expected a pattern or a section");
        }
        head.reject_unread_options();
        piece_.source += head.text() + '\n';
    }

    const Sound& piece() const { return piece_; }

private:
    struct Section {
        std::string name;
        double level = 0;
        std::size_t bars = 0;
        Progression chords;
    };

    Tokens expand(const Tokens& tokens) const {
        Tokens expanded;
        for (const std::string& token : tokens) {
            if (!token.starts_with('$')) {
                expanded.push_back(token);
            } else if (const auto pattern = patterns_.find(token); pattern != patterns_.end()) {
                expanded.insert(expanded.end(), pattern->second.begin(), pattern->second.end());
            } else {
                throw std::invalid_argument(fmt::format("there is no pattern {}", token));
            }
        }
        return expanded;
    }

    /// The tokens of a bar share it evenly. A count that suits no division of the metre is a slip of the pen.
    double step_length(const Tokens& bar, std::size_t number) const {
        const auto count = static_cast<int>(std::ranges::count_if(bar, StepWriter::takes_time));
        // With 4 beats, 8 steps last half a beat each and 2 steps last two beats, while 3 or 6 are
        // refused. The test for 0 comes first because the count is also a divisor.
        if (count == 0 || (count % beats_ != 0 && beats_ % count != 0)) {
            throw std::invalid_argument(fmt::format("bar {} has {} steps for {} beats", number, count, beats_));
        }
        return static_cast<double>(beats_) / count;
    }

    /// Lays a line out over that many bars, repeating it if it is shorter.
    std::vector<Step> lay_out(const Tokens& tokens, std::size_t bar_count) const {
        const std::vector<Tokens> bars = bars_of(expand(tokens));
        // A line of 2 bars fills a section of 8 four times; one of 3 bars is refused.
        if (bar_count % bars.size() != 0) {
            throw std::invalid_argument(fmt::format("{} bars do not fill a section of {}", bars.size(), bar_count));
        }
        StepWriter writer;
        for (std::size_t i = 0; i < bar_count; ++i) {
            const Tokens& bar = bars[i % bars.size()];
            // The number passed on for the error message counts bars of the section, not of the
            // repeated line.
            const double length = step_length(bar, i + 1);
            for (const std::string& token : bar) writer.write(token, length);
        }
        return writer.steps();
    }

    void read_section(const Block& block) {
        const Statement& head = block.head;
        Section section{head.name(), head.number("level", 0), bars_of(expand(head.tokens())).size(), {}};
        for (const Step& step : lay_out(head.tokens(), section.bars)) {
            // A dash adds no entry of its own to the progression.
            if (step.token != "-") section.chords.emplace(step.start, Chord(step.token));
        }
        // The parts must be read before the loop length grows, since they take it as the start of
        // this section. Eight bars of 4 beats at 0.5 seconds then add 16 seconds.
        for (const Statement& part : block.body) {
            // An error already blamed on the part is a std::runtime_error, so the outer blaming
            // for the section lets it through unchanged.
            blaming(part, [&] { read_part(part, section); });
            part.reject_unread_options();
        }
        *piece_.loop_length += static_cast<double>(section.bars) * beats_ * beat_;
    }

    void read_part(const Statement& part, const Section& section) {
        if (!instruments_.contains(part.keyword())) part.fail("there is no such instrument");
        const Instrument& instrument = instruments_.at(part.keyword());
        const Reading reading{instrument, section.chords, parse_key(part.word("from", "g3")),
                              12 * static_cast<int>(part.number("octave", 0)), part.number("gate", instrument.gate)};
        const std::vector<Note> notes = read_notes(lay_out(part.tokens(), section.bars), reading);
        const std::string label = section.name + ' ' + part.keyword();
        // Works on beats, so it must see the notes as read and not the copy that perform converts
        // to seconds.
        if (!instrument.drum_key) remark_on_clashes(label, notes, section.chords);
        piece_.layers.push_back({.label = label,
                                 .content = Performance{instrument, perform(notes, label)},
                                 .start = *piece_.loop_length - instrument.lag - TIMING_SLIP,
                                 .level = section.level + part.number("level", 0),
                                 .pan = read_path(part, "pan", instrument.pan),
                                 .reverb = part.number("reverb", instrument.reverb)});
        // The instrument's own statement is included, so that a change to it changes the source of
        // each piece that uses it.
        piece_.source += instrument.source + '\n' + part.text() + '\n';
    }

    /// Lists the notes on a beat that are foreign to their chord and do not move on by step.
    void remark_on_clashes(const std::string& label, const std::vector<Note>& notes, const Progression& chords) {
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Note& note = notes[i];
            const Chord& chord = chord_at(chords, note.start);
            // Within two semitones of the next note, a repeat included. Such a note is excused
            // only if it is shorter than 1.6 beats.
            const bool resolves = i + 1 < notes.size() && std::abs(notes[i + 1].key - note.key) <= 2;
            if (chord.contains(note.key) || !on_multiple(note.start, 1) || (resolves && note.length < 1.6)) continue;
            // Rounding comes before the whole-number division: with 4 beats to the bar, beat
            // 7.9999999 becomes 8 and lands in bar 3.
            piece_.remarks.push_back(fmt::format("{}, bar {}: {} over {}", label, std::lround(note.start) / beats_ + 1,
                                                 key_name(note.key), chord.symbol()));
        }
    }

    double seconds_at(double beat) const {
        const double whole = std::floor(beat);
        // The swing is where the middle of a beat falls. At 0.6, with beats of 0.5 seconds, beat
        // 2.5 comes at (2 + 0.6) * 0.5 = 1.3 seconds instead of 1.25.
        return (whole + Path({0, swing_, 1}).at(beat - whole)) * beat_;
    }

    /// Turns beats into seconds as a player would: leaning on the strong beats, growing towards the middle of each
    /// four bars, and never quite exact.
    std::vector<Note> perform(std::vector<Note> notes, const std::string& seed) const {
        const Path phrase_arch({-3, 2, 4, -4});
        Chance chance(seed);
        for (Note& note : notes) {
            // Stress and arch are worked out while the start is still in beats. The first beat of
            // a bar gains 4, other whole beats nothing, and notes between beats lose 5.
            const double stress = on_multiple(note.start, beats_) ? 4 : on_multiple(note.start, 1) ? 0 : -5;
            const double arch = phrase_arch.at(std::fmod(note.start / (4 * beats_), 1));
            note.velocity += stress + arch + chance.within(VELOCITY_SLIP);
            // The length must be converted before the start is overwritten, as both ends are
            // needed in beats.
            note.length = seconds_at(note.start + note.length) - seconds_at(note.start);
            note.start = seconds_at(note.start) + TIMING_SLIP + chance.within(TIMING_SLIP);
        }
        return notes;
    }

    const Instruments& instruments_;
    double beat_;
    int beats_;
    double swing_;
    std::map<std::string, Tokens> patterns_;
    Sound piece_;
};

}  // namespace

Sound read_score(const std::vector<Block>& blocks, const Instruments& instruments) {
    // The first block supplies the tempo and metre, so there must be one; read_sources checks this
    // before calling.
    ScoreReader reader(blocks.front().head, instruments);
    for (const Block& block : blocks) reader.read(block);
    return reader.piece();
}

}  // namespace bake_audio
