/*
 * Translates note names and chord symbols into MIDI keys, and keys back into names and
 * frequencies. A pitch class counts semitones above C and may leave the range 0 to 11, as "cb"
 * gives -1; first_key_from folds it back when a chord is placed above a floor.
 */
#include "harmony.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "statement.h"

namespace bake_audio {
namespace {

/// Semitones above the root; the third entry is always the chord's fifth.
const std::map<std::string_view, std::vector<int>> QUALITIES = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},     {"aug", {0, 4, 8}},
    {"sus4", {0, 5, 7}},      {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},   {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}}, {"dim7", {0, 3, 6, 9}}, {"m7b5", {0, 3, 6, 10}},
    {"7sus4", {0, 5, 7, 10}},
};

/// Takes a letter and its accidental off the front of the text, and gives their semitones above C.
int take_pitch_class(std::string_view& text) {
    // A letter's position is its semitone above C, with spaces standing for the black keys: e is
    // 4, f is 5, b is 11.
    constexpr std::string_view LETTERS = "c d ef g a b";
    const auto letter = text.empty() ? std::string_view::npos : LETTERS.find(static_cast<char>(std::tolower(text[0])));
    if (letter == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" is not a note", text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

// The remainder can be negative, hence the added 12: floor 48 and pitch class 2 give -10, then 2,
// so key 50.
int first_key_from(int floor, int pitch_class) { return floor + ((pitch_class - floor) % 12 + 12) % 12; }

}  // namespace

int parse_key(std::string_view name) {
    const int pitch_class = take_pitch_class(name);
    // What is left of the name is its octave: "bb2" gives 12 * 3 + 10 = 46.
    return 12 * (static_cast<int>(parse_number(name)) + 1) + pitch_class;
}

std::string key_name(int key) {
    constexpr std::array NAMES = {"c", "c#", "d", "eb", "e", "f", "f#", "g", "g#", "a", "bb", "b"};
    return fmt::format("{}{}", NAMES.at(static_cast<std::size_t>(key % 12)), key / 12 - 1);
}

double frequency_of(double key) { return 440 * std::exp2((key - 69) / 12); }

Chord::Chord(std::string_view symbol) : symbol_(symbol) {
    root_ = bass_ = take_pitch_class(symbol);
    const auto slash = symbol.find('/');
    if (slash != std::string_view::npos) {
        std::string_view bass = symbol.substr(slash + 1);
        bass_ = take_pitch_class(bass);
    }
    // "A7/C#" has become "7/C#" here, so the quality is "7". A plain "C" leaves the empty text, a
    // major triad.
    const auto quality = QUALITIES.find(symbol.substr(0, slash));
    if (quality == QUALITIES.end()) throw std::invalid_argument(fmt::format("\"{}\" is not a chord", symbol_));
    intervals_ = quality->second;
}

// Neither search returns a key below its floor, so getting the key itself back means that it
// belongs to the chord.
bool Chord::contains(int key) const { return bass(key) == key || voicing(key).front() == key; }

int Chord::bass(int floor) const { return first_key_from(floor, bass_); }

int Chord::other_bass(int floor) const { return first_key_from(floor, bass_ == root_ ? root_ + intervals_[2] : root_); }

std::vector<int> Chord::voicing(int floor) const {
    std::vector<int> keys;
    for (const int interval : intervals_) keys.push_back(first_key_from(floor, root_ + interval));
    // Folding into one octave can disturb the order: F major from 48 comes out as 53, 57, 48.
    std::ranges::sort(keys);
    return keys;
}

}  // namespace bake_audio
