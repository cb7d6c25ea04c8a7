#include "bot/strategy.h"

#include <algorithm>
#include <cmath>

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
/// So few tiles left stand out, and a keen player makes for them.
constexpr int FEW_TILES = 6;
/// How many of its best moves a casual player chooses from.
constexpr std::size_t CASUAL_CHOICES = 3;
constexpr double CASUAL_SHARPNESS = 4;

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
          plain_(style != PlayStyle::seasoned),
          keen_(style == PlayStyle::keen),
          few_tiles_left_(keen_ && std::ranges::any_of(situation.targets,
                                                       [](const Target& target) {
                                                           return target.type == TargetType::tiles &&
                                                                  target.amount > 0 && target.amount <= FEW_TILES;
                                                       })),
          most_gems_wanted_(most_gems_wanted(situation.targets)),
          board_(as_seen(situation.board)),
          goals_(board_.where([this](const CellState& cell) { return keen_ ? is_aim(cell) : is_goal(cell); })) {}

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

    /// What a keen player makes for: the items to bring down, and the last few tiles.
    bool is_aim(const CellState& cell) const {
        return (cell.gem && cell.gem->sinks()) || (cell.tiled() && few_tiles_left_);
    }

    static int most_gems_wanted(const std::vector<Target>& targets) {
        int most = 0;
        for (const Target& target : targets) {
            if (target.type == TargetType::normal || target.type == TargetType::mark)
                most = std::max(most, target.amount);
        }
        return most;
    }

    /// A keen player goes most for the gems of which most are still wanted.
    double gem_worth(const GemState& gem) const {
        if (!wants(gem)) return 1;
        if (!keen_) return WANTED_GEM;
        const TargetType type = gem.type == GemType::normal ? TargetType::normal : TargetType::mark;
        const auto wanted = std::ranges::find_if(situation_.targets, [&](const Target& target) {
            return target.type == type && target.id == gem.id && target.amount > 0;
        });
        return WANTED_GEM * (1 + 1.0 * wanted->amount / most_gems_wanted_);
    }

    bool under_sinking_item(Pos pos) const {
        if (plain_ && !keen_) return false;
        for (Pos above = pos + UP; board_.within(above); above = above + UP) {
            const CellState* cell = board_.at(above);
            if (cell && cell->gem && cell->gem->sinks()) return true;
        }
        return false;
    }

    double nearness(Pos pos) const {
        if (plain_ && !keen_) return 0;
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
        double total = gem_worth(*cell->gem) + nearness(pos) + (plain_ ? 0 : PER_ROW * pos.pos_y);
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
    bool keen_;
    bool few_tiles_left_;
    int most_gems_wanted_;
    BoardState board_;
    /// The cells that must be reached.
    std::vector<Pos> goals_;
};

}  // namespace

namespace {

struct Weighed {
    Swap swap;
    double worth;
};

/// One of the few best, the better the more often. Moves of about the same worth are taken about as often, and one
/// worth twice as much as the others nearly always.
Swap pick_casually(std::vector<Weighed> moves, Random& random) {
    const std::size_t choices = std::min(moves.size(), CASUAL_CHOICES);
    std::ranges::stable_sort(moves, std::ranges::greater(), &Weighed::worth);
    const auto chance = [&](std::size_t i) { return std::pow(moves[i].worth, CASUAL_SHARPNESS); };
    double total = 0;
    for (std::size_t i = 0; i < choices; ++i) total += chance(i);
    double left = random.between(0, total);
    for (std::size_t i = 0; i + 1 < choices; ++i) {
        left -= chance(i);
        if (left < 0) return moves[i].swap;
    }
    return moves[choices - 1].swap;
}

}  // namespace

std::optional<Swap> choose_move(const Situation& situation, Random& random, PlayStyle style) {
    Appraiser appraiser(situation, style);
    std::vector<Weighed> moves;
    for (const Swap swap : find_moves(appraiser.board())) {
        const double worth = appraiser.worth(swap, random) * random.between(1 - WAVERING, 1 + WAVERING);
        moves.push_back({swap, worth});
    }
    // The only move may be one that a hidden gem completes. A player would be shown it by the hint.
    if (moves.empty()) return get_hint_pair(situation.board, random);
    if (style == PlayStyle::casual) return pick_casually(std::move(moves), random);
    return std::ranges::max_element(moves, std::ranges::less(), &Weighed::worth)->swap;
}

}  // namespace pendrake
