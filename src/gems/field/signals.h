#pragma once

#include <optional>

#include "engine/event.h"
#include "engine/geometry.h"
#include "gems/rules/matches.h"

/// What the parts of the board tell each other. All of it is sent through the Board, and none of it leaves it.
namespace pendrake {

class Gem;

struct GemPress {
    Gem& gem;
    /// On the stage.
    Point pt;
};

inline constexpr EventType<GemPress> ITEM_DOWN{"ITEM_DOWN"};
inline constexpr EventType<Gem> ITEM_OVER{"ITEM_OVER"};
inline constexpr EventType<Gem> ITEM_OUT{"ITEM_OUT"};

struct Arrival {
    Pos pos;
    bool is_swap = false;
};

/// A gem has come to rest, has been freed, or is a coin whose time is up.
inline constexpr EventType<Arrival> UPDATE_CANDIDATE{"UPDATE_CANDIDATE"};
/// A gem has come to rest, so a cell below it may no longer have to wait.
inline constexpr EventType<Pos> CHECK_STABILITY{"CHECK_STABILITY"};
/// Cells have become free for gravity.
inline constexpr EventType<> SET_EXPLODED_GEMS{"SET_EXPLODED_GEMS"};

struct RemovalRequest {
    Pos pos;
    /// A special gem of this class is to be born in the cell.
    std::optional<BonusType> bonus_type;
    /// The hit of an effect or a booster, which spares the neighbours.
    bool soft = false;
};

inline constexpr EventType<RemovalRequest> REMOVE_GEM{"REMOVE_GEM"};
inline constexpr EventType<Gem> REMOVE_MONEY{"REMOVE_MONEY"};

/// A new cell wants its first gem.
inline constexpr EventType<Pos> CREATE_GEM{"CREATE_GEM"};
/// The candies turn a gem into a special one.
inline constexpr EventType<EarnedBonus> CREATE_BONUS_GEM{"CREATE_BONUS_GEM"};
inline constexpr EventType<> BONUS_USED{"BONUS_USED"};

/// A block of this letter has taken a hit, whether or not it still stands.
inline constexpr EventType<char> BLOCK_DESTROYED{"BLOCK_DESTROYED"};
/// Carries the lock's id.
inline constexpr EventType<int> LOCK_DESTROYED{"LOCK_DESTROYED"};
/// The last layer of a tile has gone.
inline constexpr EventType<> TILE_DESTROYED{"TILE_DESTROYED"};

}  // namespace pendrake
