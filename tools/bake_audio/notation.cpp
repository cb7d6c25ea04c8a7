/*
 * Turns written notation into instruments, paths and timed notes. StepWriter first lays tokens out
 * as steps, each with its start, length and velocity. read_notes then resolves each step to keys,
 * asking the progression for the chord at the step's start where a token names a chord member. The
 * steps must be complete by then, because a note looks ahead for the ties that lengthen it.
 */
#include "notation.h"

#include <fmt/format.h>

#include <span>

namespace bake_audio {
namespace {

const std::map<std::string, double> DYNAMICS = {{"pp", 46}, {"p", 58}, {"mp", 69}, {"mf", 80}, {"f", 93}, {"ff", 106}};
// Added to the velocity in force: an accent under ff gives 106 + 14 = 120, still within MIDI's
// 127.
constexpr double ACCENT = 14;
constexpr double STACCATO_GATE = 0.45;

/// The keys of one name: a note, the drum, or a member of the chord that sounds at that time.
std::vector<int> keys_named(const std::string& name, double time, const Reading& reading) {
    if (name == "x" && reading.instrument.drum_key) return {*reading.instrument.drum_key};
    // A bare capital is a chord member, while "B3" or "F3" matches none of these tests and is
    // parsed as a note.
    if (name == "B") return {chord_at(reading.chords, time).bass(reading.floor)};
    if (name == "O") return {chord_at(reading.chords, time).bass(reading.floor) + 12};
    if (name == "F") return {chord_at(reading.chords, time).other_bass(reading.floor)};
    if (name == "X") return chord_at(reading.chords, time).voicing(reading.floor);
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
        const std::vector<int> voicing = chord_at(reading.chords, time).voicing(reading.floor);
        const auto place = static_cast<std::size_t>(name[0] - '1');
        // Numbers beyond the chord's size climb by octaves: in a triad, 5 has place 4, which is
        // the second note plus 12.
        return {voicing[place % voicing.size()] + 12 * static_cast<int>(place / voicing.size())};
    }
    return {parse_key(name)};
}

int in_range(int key, const Instrument& instrument) {
    if (key < instrument.lowest || key > instrument.highest) {
        throw std::invalid_argument(fmt::format("{} is out of the instrument's range", key_name(key)));
    }
    return key;
}

// Removes the mark wherever it stands in the token, so one mark on a stack such as "c4+e4!" counts
// for the whole step.
bool take_mark(std::string& token, char mark) { return std::erase(token, mark) > 0; }

/// The length of the first step together with the ties that follow it.
double tied_length(std::span<const Step> steps) {
    double length = steps.front().length;
    for (const Step& step : steps.subspan(1)) {
        if (step.token != "-") break;
        length += step.length;
    }
    return length;
}

}  // namespace

Instrument read_instrument(const Statement& statement) {
    Instrument instrument;
    instrument.source = statement.text();
    // SoundFont synthesisers keep percussion in bank 128.
    instrument.bank = static_cast<int>(statement.number("bank", statement.has("drum") ? 128 : 0));
    instrument.program = static_cast<int>(statement.number("program"));
    if (statement.has("drum")) instrument.drum_key = static_cast<int>(statement.number("drum"));
    blaming(statement, [&] {
        instrument.lowest = parse_key(statement.word("lowest", "c0"));
        // By default the range runs from key 12 to 127, the highest that MIDI has.
        instrument.highest = parse_key(statement.word("highest", "g9"));
    });
    instrument.pan = statement.number("pan", 0);
    instrument.reverb = statement.number("reverb", 0.3);
    instrument.gate = statement.number("gate", 1);
    instrument.lag = statement.number("lag", 0);
    instrument.ring = statement.number("ring", 1);
    instrument.mellow = statement.number("mellow", 0);
    instrument.swells = statement.number("swells", 0) != 0;
    instrument.retune = statement.number("retune", 0) != 0;
    statement.reject_unread_options();
    return instrument;
}

Path read_path(const Statement& statement, const std::string& option, double fallback) {
    std::vector<double> points;
    for (const std::string& point : split(statement.word(option), '>')) points.push_back(parse_number(point));
    return points.empty() ? Path(fallback) : Path(points);
}

bool StepWriter::takes_time(const std::string& token) { return token != "|" && !DYNAMICS.contains(token); }

void StepWriter::write(const std::string& token, double length) {
    // The dynamic stays in force for later calls until another mark replaces it.
    if (DYNAMICS.contains(token)) velocity_ = DYNAMICS.at(token);
    if (!takes_time(token)) return;
    const std::vector<std::string> shares = split(token, ',');
    for (const std::string& share : shares) {
        // The shares divide the step evenly: "c4,d4" over 0.1 becomes two steps of 0.05.
        steps_.push_back({share, time_, length / static_cast<double>(shares.size()), velocity_});
        time_ += steps_.back().length;
    }
}

const Chord& chord_at(const Progression& chords, double time) {
    constexpr double ROUNDING = 1e-6;
    // Finds the first chord that begins later; the one before it is sounding. Start times are sums
    // of fractions, so the tolerance lets a note at 0.9999999 take the chord that begins at 1.
    const auto next = chords.upper_bound(time + ROUNDING);
    // The progression is empty, or its first chord begins after this time.
    if (next == chords.begin()) throw std::invalid_argument("there is no chord to take notes from");
    return std::prev(next)->second;
}

std::vector<Note> read_notes(const std::vector<Step>& steps, const Reading& reading) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::string token = steps[i].token;
        // Rests and ties already have their time in the steps' starts, and a tie's length goes to
        // the note before it.
        if (token == "." || token == "-") continue;
        const double velocity = steps[i].velocity + (take_mark(token, '!') ? ACCENT : 0);
        // Staccato replaces the instrument's gate instead of multiplying it. A step of 0.1 with
        // one equal tie then lasts 0.2 * 0.45 = 0.09.
        const double gate = take_mark(token, '\'') ? STACCATO_GATE : reading.gate;
        const double length = tied_length(std::span(steps).subspan(i)) * gate;
        for (const std::string& name : split(token, '+')) {
            for (const int key : keys_named(name, steps[i].start, reading)) {
                // The range applies to the shifted key, the one that will sound.
                notes.push_back({steps[i].start, length, in_range(key + reading.shift, reading.instrument), velocity});
            }
        }
    }
    if (notes.empty()) throw std::invalid_argument("there are no notes to play");
    return notes;
}

}  // namespace bake_audio
