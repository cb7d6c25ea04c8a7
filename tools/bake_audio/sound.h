#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "path.h"

// What scores and recipes are both read into. Times are in seconds, levels in decibels.
namespace bake_audio {

struct Instrument {
    int bank = 0;
    int program = 0;
    int lowest = 0;
    int highest = 127;
    std::optional<int> drum_key;
    double pan = 0;
    double reverb = 0;
    double gate = 1;      ///< The share of its written length for which a note is held.
    double lag = 0;       ///< How late a note speaks; the player starts it that much early.
    double ring = 1;      ///< Scales the time for which a note rings on after its release.
    double mellow = 0;    ///< The frequency above which its overtones are softened, or 0.
    bool swells = false;  ///< Whether long notes are shaped by breath or bow.
    bool retune = false;  ///< Whether its samples are out of tune, so that each key is measured and corrected.
    std::string source;
};

struct Note {
    double start = 0;
    double length = 0;
    int key = 60;
    double velocity = 80;
};

/// Notes played on an instrument of the sample bank.
struct Performance {
    Instrument instrument;
    std::vector<Note> notes;
    Path bend{0};  ///< Semitones, over the length of each note.
};

/// One synthesised event, or a scatter of like ones. The README describes each member under the option's name.
struct Patch {
    std::string source;
    double length = 0;
    Path pitch{60};  ///< As MIDI keys, so that a straight line is an even glide.
    Path band{84};
    std::string vowels;
    double q = 1;
    double throat = 1;
    double attack = 0;
    double fall = 0;
    double vibrato = 0;
    double wobble = 0;
    double tremolo = 0;
    int times = 1;
    double over = 0;
    double scatter = 0;
    double climb = 0;
    double fade = 0;
};

struct Layer {
    std::string label;
    std::variant<Performance, Patch> content;
    double start = 0;
    double level = 0;  ///< Its measured loudness in the mix, relative to the other layers.
    Path pan{0};
    double reverb = 0;
};

enum class Format { ogg, mp3 };

struct Sound {
    std::string name;
    Format format = Format::ogg;
    std::optional<double> loop_length;  ///< Music has one; an effect is played once.
    double loudness = 0;
    double room = 1;  ///< The time in which the reverb dies away.
    std::vector<Layer> layers;
    std::vector<std::string> remarks;  ///< What a composer may want to look at again.
    std::string source;                ///< Every statement that went into it, for the cache's key.
};

}  // namespace bake_audio
