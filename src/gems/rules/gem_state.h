#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pendrake {

enum class GemType : std::uint8_t {
    normal,
    /// Matches like a normal gem, but only with its own type, and may carry a mark.
    mark,
    /// A special gem: its id selects its effect.
    bonus,
    /// Collected at the bottom of its column.
    bottom,
    /// Likewise, and hurts the level's monster.
    fireball,
    money,
    /// Never matches, but goes with a match beside it.
    passive,
};

/// The name of the art clip whose frame n shows the gem of id n.
std::string_view content_clip(GemType type);

/// Which gem something is. Two gems match when these are equal.
struct GemKind {
    GemType type = GemType::normal;
    int id = 0;

    friend bool operator==(GemKind, GemKind) = default;
};

/// The choice of a new gem.
struct GemInfo : GemKind {
    /// A coin that the level itself placed, and that never expires.
    bool init = false;
    /// A mark gem of a tutorial takes its mark by turns instead of by chance: this one.
    std::optional<bool> forced_mark;
};

enum class Motion : std::uint8_t {
    resting,
    /// It has a way to fall, and sets off with the next pass of gravity.
    poised,
    falling,
    /// In a swap or a reshuffle.
    moving,
};

struct GemState : GemKind {
    bool marked = false;
    Motion motion = Motion::resting;

    bool dynamical() const { return motion != Motion::resting; }
    bool removable() const { return type == GemType::normal || type == GemType::mark; }
    /// One of the items that must be brought down, which no effect can hit.
    bool sinks() const { return type == GemType::bottom || type == GemType::fireball; }
};

}  // namespace pendrake
