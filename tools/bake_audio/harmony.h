#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake_audio {

/// The MIDI key of a note name such as "c4" (60), "f#5" or "bb2". Throws std::invalid_argument.
int parse_key(std::string_view name);
std::string key_name(int key);
double frequency_of(double key);

/// A chord symbol such as "Dm", "Bbmaj7" or "A7/C#".
class Chord {
public:
    /// Throws std::invalid_argument.
    explicit Chord(std::string_view symbol);

    const std::string& symbol() const { return symbol_; }
    bool contains(int key) const;

    /// The bass note in the octave that starts at `floor`.
    int bass(int floor) const;
    /// The note that an oom-pah bass alternates with: the fifth, or the root when the chord is inverted.
    int other_bass(int floor) const;
    /// The chord's notes in the octave that starts at `floor`, rising. Successive chords voiced from one floor keep
    /// their common notes and move the others by the shortest way.
    std::vector<int> voicing(int floor) const;

private:
    std::string symbol_;
    int root_ = 0;
    int bass_ = 0;
    std::vector<int> intervals_;
};

}  // namespace bake_audio
