/*
 * Finds lines of three matching gems and the special gem that they earn. find_matches keeps the
 * gem id of each matched cell, and create_bonus lays the shapes over that result, not over the
 * board, to choose a class and a cell. find_coming_matches runs the same search on its own copy of
 * the board, in which moving gems already count as resting.
 */
#include "gems/rules/matches.h"

#include <algorithm>
#include <ranges>

#include "engine/random.h"

namespace pendrake {
namespace {

/// Its cells are steps from an anchor, which belongs to it too.
struct Shape {
    BonusType bonus_type;
    std::array<Pos, 4> cells;
};

// ell(LEFT, UP) covers the anchor, two cells to its left and two above it, five in all.
constexpr Shape ell(Pos arm, Pos other_arm) { return {BonusType::corner, {arm, arm * 2, other_arm, other_arm * 2}}; }
constexpr Shape tee(Pos stem, Pos bar) { return {BonusType::corner, {stem, stem * 2, bar, bar * -1}}; }
constexpr Shape five(Pos way) { return {BonusType::line_of_five, {way, way * 2, way * 3, way * 4}}; }
// The array has four places but this shape needs only three steps, so the anchor itself fills the
// first.
constexpr Shape four(Pos way) { return {BonusType::line_of_four, {Pos{}, way, way * 2, way * 3}}; }

constexpr Shape SHAPES[] = {
    ell(LEFT, UP),   ell(RIGHT, UP), ell(RIGHT, DOWN), ell(LEFT, DOWN), tee(LEFT, UP), tee(RIGHT, UP),
    tee(DOWN, LEFT), tee(UP, LEFT),  five(DOWN),       five(RIGHT),     four(DOWN),    four(RIGHT),
};

/// Null unless the cell's gem can be part of a match.
const GemKind* matching_kind(const CellState* cell) {
    return cell && cell->removable() && !cell->trapped() && !cell->dynamical() ? &*cell->gem : nullptr;
}

bool fits(const Shape& shape, const MatchedCells& matched, Pos anchor) {
    return std::ranges::all_of(shape.cells, [&](Pos step) {
        const int* id = matched.at(anchor + step);
        // The anchor has to be a matched cell, or this would read through null.
        return id && *id == *matched.at(anchor);
    });
}

/// The greatest shape that each cell is part of.
Grid<BonusType> create_bonus_map(const MatchedCells& matched) {
    Grid<BonusType> weights(matched.width(), matched.height());
    const auto raise = [&](Pos pos, BonusType weight) {
        // A cell in several shapes keeps the greatest class, whatever order they are tried in.
        if (!weights.at(pos) || *weights.at(pos) < weight) weights.emplace(pos, weight);
    };
    for (const Pos anchor : matched.positions()) {
        for (const Shape& shape : SHAPES) {
            if (!fits(shape, matched, anchor)) continue;
            raise(anchor, shape.bonus_type);
            for (const Pos step : shape.cells) raise(anchor + step, shape.bonus_type);
        }
    }
    return weights;
}

}  // namespace

bool check_match3(const BoardState& board, Pos first, Pos second, Pos third) {
    const GemKind* kind = matching_kind(board.at(first));
    const auto agrees = [&](Pos pos) {
        const GemKind* other = matching_kind(board.at(pos));
        return other && *other == *kind;
    };
    // kind is tested first because agrees reads through it.
    return kind && agrees(second) && agrees(third);
}

MatchedCells find_matches(const BoardState& board, std::span<const Pos> candidates) {
    MatchedCells matched(board.width(), board.height());
    for (const Pos pos : candidates) {
        for (const auto& [second, third] : LINES_THROUGH) {
            if (!check_match3(board, pos, pos + second, pos + third)) continue;
            // A cell where two lines cross is written again with the same id.
            for (const Pos member : {pos, pos + second, pos + third}) matched.emplace(member, board.at(pos)->gem->id);
        }
    }
    return matched;
}

std::vector<Pos> find_coming_matches(BoardState board, std::vector<Pos> arrived) {
    board.for_each([&](Pos pos, CellState& cell) {
        if (!cell.gem || cell.gem->motion != Motion::moving) return;
        cell.gem->motion = Motion::resting;
        arrived.push_back(pos);
    });
    return find_matches(board, arrived).positions();
}

std::optional<EarnedBonus> create_bonus(const MatchedCells& matched, std::span<const Pos> swap_items, Random& random) {
    const Grid<BonusType> weights = create_bonus_map(matched);
    // Only the greatest class present earns a gem, so one call gives at most one even when several
    // shapes fit.
    for (const BonusType type : {BonusType::corner, BonusType::line_of_five, BonusType::line_of_four}) {
        const std::vector<Pos> cells = weights.where([type](BonusType weight) { return weight == type; });
        if (cells.empty()) continue;
        const auto latest_first = swap_items | std::views::reverse;
        // Among the swapped cells of this class the last one listed wins; if there is none, chance
        // picks from all cells of the class.
        const auto swapped = std::ranges::find_first_of(latest_first, cells);
        return EarnedBonus{swapped != latest_first.end() ? *swapped : random.pick(cells), type};
    }
    return std::nullopt;
}

}  // namespace pendrake
