/*
 * Picks where a reproducing block grows next: blocks of the given id are tried in random order,
 * each with its sides shuffled, and the first acceptable neighbour wins.
 */
#include "gems/rules/spreading.h"

#include "engine/random.h"

namespace pendrake {

std::optional<Pos> choose_spread(const BoardState& board, char block_id, Random& random) {
    std::vector<Pos> sources =
        board.where([&](const CellState& cell) { return cell.reproductive() && cell.block.kind->id == block_id; });
    random.shuffle(sources);
    for (const Pos source : sources) {
        auto sides = SIDES;
        random.shuffle(sides);
        for (const Pos side : sides) {
            const CellState* cell = board.at(source + side);
            if (cell && !cell->blocked() && cell->holds(GemType::normal)) return source + side;
        }
    }
    // Reached when no such block exists, or when none has an acceptable neighbour.
    return std::nullopt;
}

}  // namespace pendrake
