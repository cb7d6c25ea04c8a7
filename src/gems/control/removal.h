#pragma once

#include "gems/field/signals.h"

namespace pendrake {

class Board;
class BonusManager;
class FieldItem;
class GemsUtils;
class Refill;
class TutorialManager;

/// Carries out the hits that matches, effects and boosters ask for, and scores them.
class Removal {
public:
    Removal(Board& board, const GemsUtils& gems_utils, Refill& refill, BonusManager& bonus_manager,
            const TutorialManager& tutorial)
        : board_(board), gems_utils_(gems_utils), refill_(refill), bonus_manager_(bonus_manager), tutorial_(tutorial) {}

    /// A special gem that it removes fires, and makes further hits, before it returns.
    void hit(const RemovalRequest& request);
    /// Leaves a coin that is under way, or that the tutorial does not point at.
    void collect_money(Gem& coin);
    void expire_money(Gem& coin);
    /// Puts a special gem in the place of another, which scores nothing.
    void replace_by_bonus(const EarnedBonus& bonus);

private:
    void remove_gem(FieldItem& cell, const RemovalRequest& request);
    void show_score(Pos pos);
    void check_neighbours(Pos pos);
    void destroy_gem(Pos pos, std::optional<BonusType> bonus_type = std::nullopt);

    Board& board_;
    const GemsUtils& gems_utils_;
    Refill& refill_;
    BonusManager& bonus_manager_;
    const TutorialManager& tutorial_;
};

}  // namespace pendrake
