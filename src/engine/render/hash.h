/*
 * Mixes values one after another into a 64-bit state, so their order matters. Composite types are
 * folded field by field until integers remain.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/color.h"
#include "engine/geometry.h"

namespace pendrake {

/// Folds values into 64 bits, by which the renderer recognises what it has drawn before.
class Hash {
public:
    template <class... Values>
    static std::uint64_t of(const Values&... values) {
        return Hash().add(values...).value();
    }

    template <class... Values>
    Hash& add(const Values&... values) {
        (fold(values), ...);
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    // The constraint leaves doubles to their own overload, which keeps their fractions.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void fold(T bits) {
        state_ = (state_ ^ static_cast<std::uint64_t>(bits)) * 0x9e3779b97f4a7c15;
        state_ = (state_ ^ state_ >> 32) * 0xbf58476d1ce4e5b9;
        state_ ^= state_ >> 29;
    }
    // Takes the bit pattern, so 0.0 and -0.0 are folded differently although they compare equal.
    void fold(double number) { fold(std::bit_cast<std::uint64_t>(number)); }
    // std::hash differs between standard libraries, so a key made from text is meaningful only
    // within the running program.
    void fold(std::string_view text) { fold(std::hash<std::string_view>{}(text)); }
    void fold(Color color) { fold(std::bit_cast<std::uint32_t>(color)); }
    void fold(const Rect& r) { add(r.x, r.y, r.w, r.h); }
    void fold(const Box& b) { add(b.x, b.y, b.w, b.h); }
    void fold(const Affine& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }

    std::uint64_t state_ = 0x2545f4914f6cdd1d;
};

}  // namespace pendrake
