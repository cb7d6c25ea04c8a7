#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace pendrake {

/// The source of all chance. It is SplitMix64 with its own scaling, because the standard distributions differ between
/// libraries and a seed must replay the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
    /// Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// One of 0 to count - 1.
    template <class Integer>
    Integer below(Integer count) {
        return static_cast<Integer>(unit() * static_cast<double>(count));
    }
    bool chance(double probability) { return unit() < probability; }

    /// The list must not be empty.
    template <class List>
    auto& pick(List& list) {
        return list[below(std::size(list))];
    }

    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[below(left)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace pendrake
