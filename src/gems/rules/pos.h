#pragma once

#include <array>
#include <compare>
#include <cstdlib>

namespace pendrake {

/// A cell's column and row, counted from the top left; or a step between two cells.
struct Pos {
    int pos_x = 0;
    int pos_y = 0;

    friend constexpr Pos operator+(Pos a, Pos b) { return {a.pos_x + b.pos_x, a.pos_y + b.pos_y}; }
    friend constexpr Pos operator-(Pos a, Pos b) { return {a.pos_x - b.pos_x, a.pos_y - b.pos_y}; }
    friend constexpr Pos operator*(Pos step, int times) { return {step.pos_x * times, step.pos_y * times}; }
    friend constexpr auto operator<=>(Pos, Pos) = default;
};

inline constexpr Pos LEFT{-1, 0};
inline constexpr Pos UP{0, -1};
inline constexpr Pos RIGHT{1, 0};
inline constexpr Pos DOWN{0, 1};
inline constexpr std::array SIDES{LEFT, UP, RIGHT, DOWN};

/// Whether two cells share a side.
inline bool neighbours(Pos a, Pos b) { return std::abs(a.pos_x - b.pos_x) + std::abs(a.pos_y - b.pos_y) == 1; }

}  // namespace pendrake
