#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harmony.h"
#include "sound.h"
#include "statement.h"

namespace bake_audio {

using Instruments = std::map<std::string, Instrument>;

Instrument read_instrument(const Statement& statement);

/// An option whose value is a path of plain numbers.
Path read_path(const Statement& statement, const std::string& option, double fallback);

/// One token of a line of notes, placed in time.
struct Step {
    std::string token;
    double start = 0;
    double length = 0;
    double velocity = 0;
};

/// Lays tokens end to end. It follows the dynamic marks and splits a step at its commas.
class StepWriter {
public:
    /// Dynamic marks and bar lines take no time.
    static bool takes_time(const std::string& token);

    void write(const std::string& token, double length);
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    double time_ = 0;
    double velocity_ = 80;
};

/// The chords of a section by the time at which each begins.
using Progression = std::map<double, Chord>;

const Chord& chord_at(const Progression& chords, double time);

/// How a line of notes is to be read.
struct Reading {
    const Instrument& instrument;
    const Progression& chords;
    int floor = 0;  ///< The lowest key that a chord's notes may take.
    int shift = 0;  ///< Semitones added to every key.
    double gate = 1;
};

/// The notes that the steps spell, in the steps' unit of time. Throws std::invalid_argument.
std::vector<Note> read_notes(const std::vector<Step>& steps, const Reading& reading);

}  // namespace bake_audio
