#pragma once

#include <set>

#include "gems/panels.h"
#include "shell/services/game_events.h"

/// What the board tells the level screen, besides UPDATE_SCORE, UPDATE_MONEY, SOUND_EVENT, and the tutorial's
/// SHOW_SCENE and UPDATE_TUTORIAL.
namespace pendrake {

struct FieldLocation {
    const Field& field;
    /// The numbers of the lock areas that are open, 0 included.
    const std::set<int>& unlocked_cells;
    /// False for a new field, true for an area that a lock has opened.
    bool is_smooth = false;
};

struct CursorEnd {
    bool success = false;
    BonusId bonus_id = BonusId::hammer;
    /// On the stage: where the booster was let go of.
    Point pt;
};

/// A swap was accepted.
inline constexpr EventType<> UPDATE_MOVES{"UPDATE_MOVES"};
/// The level's first field has filled and come to rest.
inline constexpr EventType<> FIELD_APPEARED{"FIELD_APPEARED"};
/// No move is left, and no reshuffle can make one. Not while moves are blocked.
inline constexpr EventType<> BOARD_STUCK{"BOARD_STUCK"};
/// A coin was collected.
inline constexpr EventType<CollectedGem> MOVE_GEM_MONEY{"MOVE_GEM_MONEY"};
/// A lock was broken.
inline constexpr EventType<> MAKE_QUAKE{"MAKE_QUAKE"};
/// The board has new cells, and has to be fitted into its frame again.
inline constexpr EventType<FieldLocation> UPDATE_FIELD_LOCATION{"UPDATE_FIELD_LOCATION"};
/// The bats set off.
inline constexpr EventType<> MAKE_DRACULA_RESIZE{"MAKE_DRACULA_RESIZE"};
/// A dragged booster has done its work, or was dropped where it has none.
inline constexpr EventType<CursorEnd> UNSET_CURSOR{"UNSET_CURSOR"};

}  // namespace pendrake
