#include "gems/rules/gravity.h"

#include <algorithm>

namespace pendrake {
namespace {

/// In the order in which they are asked for their gem.
constexpr std::array SOURCES{UP, UP + LEFT, UP + RIGHT};

bool is_peak(const BoardState& board, Pos pos) {
    return std::ranges::none_of(SOURCES, [&](Pos step) { return board.at(pos + step) != nullptr; });
}

/// The first cell that answers decides: while its gem is under way it is waited for, not passed over.
std::optional<Pos> find_source(const BoardState& board, Pos pos) {
    for (const Pos step : SOURCES) {
        const CellState* cell = board.at(pos + step);
        if (!cell || !cell->gem || cell->freezed || cell->blocked()) continue;
        const bool under_way = cell->gem->motion == Motion::falling || cell->gem->motion == Motion::moving;
        return under_way ? std::nullopt : std::optional(pos + step);
    }
    return std::nullopt;
}

/// Carries the gap upward until a new gem closes it, or no source does.
void fill(BoardState& board, Pos gap, std::vector<FallStep>& steps) {
    while (const auto source = find_source(board, gap)) {
        steps.push_back({source, gap});
        board.at(gap)->gem.swap(board.at(*source)->gem);
        gap = *source;
    }
    if (!is_peak(board, gap)) return;
    steps.push_back({std::nullopt, gap});
    board.at(gap)->gem.emplace();
}

}  // namespace

std::vector<FallStep> plan_falls(BoardState board) {
    std::vector<FallStep> steps;
    board.for_each([&](Pos pos, const CellState& cell) {
        if (cell.open()) fill(board, pos, steps);
    });
    return steps;
}

}  // namespace pendrake
