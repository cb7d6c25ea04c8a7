/*
 * Works out which cells a dragged booster hits when dropped on a cell, and which cells around it
 * could be taken. booster_area builds on booster_targets: for the colour booster it filters that
 * list, for the others it asks booster_targets about each nearby cell.
 */
#include "gems/rules/boosters.h"

namespace pendrake {
namespace {

/// The colour booster goes by the id alone, whatever the gem's type.
int get_gem_id(const CellState& cell) { return cell.gem ? cell.gem->id : -1; }

}  // namespace

bool is_dragged(BonusId booster) {
    return booster == BonusId::hammer || booster == BonusId::broom || booster == BonusId::color;
}

std::vector<Pos> booster_targets(const BoardState& board, BonusId booster, Pos pos) {
    const CellState* cell = board.at(pos);
    if (!cell) return {};
    if (booster == BonusId::color) {
        // A cell without a gem counts as id -1, so it gathers the other cells without one.
        return board.where([id = get_gem_id(*cell)](const CellState& other) { return get_gem_id(other) == id; });
    }
    const bool applies = booster == BonusId::hammer ? cell->hammer_applicable() : cell->broom_applicable();
    return applies ? std::vector{pos} : std::vector<Pos>();
}

std::vector<Pos> booster_area(const BoardState& board, BonusId booster, Pos pos) {
    const bool by_color = booster == BonusId::color;
    std::vector<Pos> cells = by_color ? booster_targets(board, booster, pos) : board.positions();
    std::erase_if(cells, [&](Pos cell) {
        if (by_color) return board.at(cell)->blocked();
        // Distances of 0 or 1 both ways give three cells by three.
        const bool in_square = std::abs(cell.pos_x - pos.pos_x) < 2 && std::abs(cell.pos_y - pos.pos_y) < 2;
        return !in_square || booster_targets(board, booster, cell).empty();
    });
    return cells;
}

}  // namespace pendrake
