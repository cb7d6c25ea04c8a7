#pragma once

#include "config/records.h"
#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "gems/rules/gem_state.h"

/// What the board needs of the level screen's panels.
namespace pendrake {

struct CollectedGem {
    GemState gem;
    /// Its picture, with the part `gem` and, on a marked gem, `mark`. It goes back to the pool as soon as the call
    /// returns, so whatever is to fly must be a copy made at once.
    const Clip& content;
    /// On the stage: the centre of its cell.
    Point pt;
};

class TargetCounter {
public:
    virtual ~TargetCounter() = default;

    /// Whether a target still needs this gem.
    virtual bool check_target_gem(const GemState& gem) const = 0;
    /// Gets every gem that a target needs, and every bottom item and fireball. The count must drop at once, so that one
    /// cascade cannot collect too many.
    virtual void move_gem(const CollectedGem& collected) = 0;
    /// The last layer of a tile has gone.
    virtual void tile_destroyed() = 0;
};

struct BoosterInfo {
    /// On the stage: the centre of the button.
    Point pt;
    /// The larger of its width and height.
    double size = 0;
};

class BoosterButtons {
public:
    virtual ~BoosterButtons() = default;

    virtual BoosterInfo get_booster_info(BonusId booster) const = 0;
    /// Whether the player holds a booster that can be used on this level.
    virtual bool any_in_hand() const = 0;
};

/// The board's neighbours on the level screen, all of which must outlive it.
struct BoardSurroundings {
    TargetCounter& targets_panel;
    const BoosterButtons& boosters_panel;
    /// Two layers above the board and the panels, whose coordinates are the stage's.
    Clip& tutorial_holder;
    Clip& tutorial_hand_holder;
};

}  // namespace pendrake
