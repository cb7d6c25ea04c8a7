#include "bot/strategy.h"

#include <algorithm>

#include "engine/random.h"
#include "gems/rules/effect_patterns.h"
#include "gems/rules/gem_dealer.h"
#include "gems/rules/matches.h"

namespace pendrake {
namespace {

// What things are worth, where a gem of no interest is worth 1.
constexpr double WANTED_GEM = 5;
constexpr double WANTED_TILE = 6;
constexpr double BLOCK = 3;
constexpr double SPREADING_BLOCK = 5;
constexpr double LOCK = 15;
constexpr double STEP_DOWN = 6;
constexpr double SPECIAL_GEM = 8;
constexpr double WANTED_SPECIAL_GEM = 30;
/// Stirring the gems beside or below a goal may bring the match that it needs.
constexpr double NEAR_GOAL = 1.5;
/// Low moves shift more gems, and so start more cascades.
constexpr double PER_ROW = 0.04;
constexpr double WAVERING = 0.15;
/// Lightning and bats strike about this many gems, anywhere.
constexpr double STRAY_HITS = 13;

/// Nobody can tell what lies in a crate or under a ghost.
BoardState as_seen(BoardState board) {
    board.for_each([](Pos, CellState& cell) {
        if (cell.gem && cell.block.is(&BlockKind::hide_gem)) cell.gem = GemState{{GemType::passive}};
    });
    return board;
}

class Appraiser {
public:
    Appraiser(const Situation& situation, PlayStyle style)
        : situation_(situation),
          plain_(style == PlayStyle::plain),
          board_(as_seen(situation.board)),
          goals_(board_.where([this](const CellState& cell) { return is_goal(cell); })) {}

    const BoardState& board() const { return board_; }

    double worth(Swap swap, Random& random) {
        double total = sinking_worth(swap.from, swap.to) + sinking_worth(swap.to, swap.from);
        board_.at(swap.from)->gem.swap(board_.at(swap.to)->gem);
        total += match_worth(swap, random) + firing_worth(swap.from) + firing_worth(swap.to);
        board_.at(swap.from)->gem.swap(board_.at(swap.to)->gem);
        return total;
    }

private:
    bool wants(TargetType type, std::optional<int> id = std::nullopt) const {
        return std::ranges::any_of(situation_.targets, [&](const Target& target) {
            return target.type == type && target.amount > 0 && target.id == id.value_or(target.id);
        });
    }

    bool wants(const GemState& gem) const {
        return gem.type == GemType::normal ? wants(TargetType::normal, gem.id)
                                           : gem.marked && wants(TargetType::mark, gem.id);
    }

    bool is_goal(const CellState& cell) const {
        return cell.locked() || (cell.tiled() && wants(TargetType::tiles)) || (cell.gem && cell.gem->sinks());
    }

    bool under_sinking_item(Pos pos) const {
        if (plain_) return false;
        for (Pos above = pos + UP; board_.within(above); above = above + UP) {
            const CellState* cell = board_.at(above);
            if (cell && cell->gem && cell->gem->sinks()) return true;
        }
        return false;
    }

    double nearness(Pos pos) const {
        if (plain_) return 0;
        double best = 0;
        for (const Pos goal : goals_) {
            const Pos way = pos - goal;
            const double steps = std::abs(way.pos_x) + (way.pos_y > 0 ? way.pos_y / 3.0 : -way.pos_y);
            best = std::max(best, NEAR_GOAL / (1 + steps));
        }
        return best;
    }

    double block_worth(Pos pos) const {
        const CellState& cell = *board_.at(pos);
        const bool in_the_way = is_goal(cell) || under_sinking_item(pos);
        return (cell.reproductive() ? SPREADING_BLOCK : BLOCK) + (in_the_way ? STEP_DOWN : nearness(pos));
    }

    double hit_worth(Pos pos) const {
        const CellState* cell = board_.at(pos);
        if (!cell) return 0;
        if (cell->blocked()) return block_worth(pos);
        if (cell->locked()) return LOCK;
        if (!cell->gem || cell->gem->sinks()) return 0;
        double total = (wants(*cell->gem) ? WANTED_GEM : 1) + nearness(pos) + (plain_ ? 0 : PER_ROW * pos.pos_y);
        if (cell->tiled() && wants(TargetType::tiles)) total += WANTED_TILE;
        if (under_sinking_item(pos)) total += STEP_DOWN;
        return total;
    }

    /// What a match does to the cells beside this one of its gems.
    double splash_worth(Pos pos) const {
        double total = 0;
        for (const Pos side : SIDES) {
            const CellState* cell = board_.at(pos + side);
            if (cell && cell->block.is(&BlockKind::neighbour_explosive)) total += block_worth(pos + side);
            if (!cell || cell->blocked()) continue;
            if (cell->locked() || cell->holds(GemType::passive)) total += hit_worth(pos + side);
        }
        return total;
    }

    double match_worth(Swap swap, Random& random) const {
        const std::array swapped{swap.from, swap.to};
        const MatchedCells matched = find_matches(board_, swapped);
        double total = 0;
        matched.for_each([&](Pos pos, int) { total += hit_worth(pos) + splash_worth(pos); });
        if (situation_.possible_bonus.empty()) return total;
        const std::optional<EarnedBonus> earned = create_bonus(matched, swapped, random);
        if (!earned) return total;
        if (wants(TargetType::bonus)) return total + WANTED_SPECIAL_GEM;
        return total + (plain_ ? reach_worth(*earned) : SPECIAL_GEM);
    }

    /// What a special gem of the class born there would hit, on the average over those that the level deals.
    double reach_worth(const EarnedBonus& earned) const {
        const std::vector<int> ids = bonus_ids_for(earned.bonus_type, situation_.possible_bonus);
        double total = 0;
        for (const int id : ids) total += id > 0 ? effect_worth(id, earned.pos) : 0;
        return ids.empty() ? 0 : total / static_cast<double>(ids.size());
    }

    double firing_worth(Pos pos) const {
        const CellState& cell = *board_.at(pos);
        return cell.holds(GemType::bonus) ? effect_worth(cell.gem->id, pos) : 0;
    }

    double effect_worth(int bonus_id, Pos pos) const {
        const PatternEffect* effect = find_pattern_effect(bonus_id);
        const std::vector<Pos> cells = effect ? effect->pattern(board_, pos).cells() : board_.positions();
        double total = 0;
        for (const Pos cell : cells) total += hit_worth(cell);
        return effect ? total : total * std::min(1.0, STRAY_HITS / static_cast<double>(cells.size()));
    }

    double sinking_worth(Pos from, Pos to) const {
        return board_.at(from)->gem->sinks() ? STEP_DOWN * (to.pos_y - from.pos_y) : 0;
    }

    const Situation& situation_;
    bool plain_;
    BoardState board_;
    /// The cells that must be reached.
    std::vector<Pos> goals_;
};

}  // namespace

std::optional<Swap> choose_move(const Situation& situation, Random& random, PlayStyle style) {
    Appraiser appraiser(situation, style);
    std::optional<Swap> best;
    double best_worth = 0;
    for (const Swap swap : find_moves(appraiser.board())) {
        const double worth = appraiser.worth(swap, random) * random.between(1 - WAVERING, 1 + WAVERING);
        if (best && worth <= best_worth) continue;
        best = swap;
        best_worth = worth;
    }
    // The only move may be one that a hidden gem completes. A player would be shown it by the hint.
    return best ? best : get_hint_pair(situation.board, random);
}

}  // namespace pendrake
