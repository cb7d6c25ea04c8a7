#pragma once

#include <random>
#include <string_view>

namespace bake_audio {

/// Random numbers seeded by a text, so that the same source always bakes to the same sound.
class Chance {
public:
    explicit Chance(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    /// Evenly spread between -reach and reach.
    double within(double reach) { return reach * (2.0 * static_cast<double>(engine_()) / std::mt19937::max() - 1); }

private:
    std::mt19937 engine_;
};

}  // namespace bake_audio
