/*
 * Computes which cells each patterned special gem clears and in what order. find_pattern_effect
 * looks an id up in the EFFECTS table, whose entry joins the timing and looks with a function that
 * builds a Pattern from the board and the gem's cell. The area builders put all their cells in one
 * group, while arms, diagonals and sweeps make one group per distance from the origin.
 */
#include "gems/rules/effect_patterns.h"

#include <algorithm>
#include <span>

namespace pendrake {
namespace {

constexpr std::array DIAGONALS{UP + LEFT, DOWN + LEFT, UP + RIGHT, DOWN + RIGHT};
constexpr std::array CROSS{UP, LEFT, DOWN, RIGHT};

/// The cells whose distances from the origin, across and down, pass the test.
std::vector<Pos> cells_around(const BoardState& board, Pos origin, bool (*test)(int across, int down)) {
    std::vector<Pos> cells = board.positions();
    std::erase_if(
        cells, [&](Pos pos) { return !test(std::abs(pos.pos_x - origin.pos_x), std::abs(pos.pos_y - origin.pos_y)); });
    return cells;
}

// With the origin this is a block of nine cells; diamond takes up to 13, and ring the 16 on the
// edge of a five by five square.
bool square(int across, int down) { return across < 2 && down < 2; }
bool diamond(int across, int down) { return across + down < 3; }
bool lines(int across, int down) { return across == 0 || down == 0; }
bool square_and_lines(int across, int down) { return square(across, down) || lines(across, down); }
bool ring(int across, int down) { return std::max(across, down) == 2; }

/// Everything at once, across holes.
template <auto test>
Pattern area(const BoardState& board, Pos origin) {
    return {{cells_around(board, origin, test)}};
}

std::vector<Pos> cells_at(const BoardState& board, Pos origin, std::span<const Pos> steps, int distance = 1) {
    std::vector<Pos> cells;
    for (const Pos step : steps) {
        // Holes and positions beyond the board are dropped, so the result can be shorter than
        // steps, or empty.
        if (board.at(origin + step * distance)) cells.push_back(origin + step * distance);
    }
    return cells;
}

/// Arms of a fixed length.
template <const auto& ways, int span>
Pattern arms(const BoardState& board, Pos origin) {
    // The origin goes in unchecked as group 0, so a group's index equals its distance.
    Pattern pattern{{{origin}}};
    for (int distance = 1; distance <= span; ++distance)
        pattern.groups.push_back(cells_at(board, origin, ways, distance));
    return pattern;
}

/// Goes on for as long as any of the four diagonals has a cell.
Pattern long_diagonals(const BoardState& board, Pos origin) {
    Pattern pattern{{{origin}}};
    for (int distance = 1;; ++distance) {
        std::vector<Pos> group = cells_at(board, origin, DIAGONALS, distance);
        // A gap in one diagonal stops neither the others nor that diagonal further out. Beyond the
        // board every lookup is empty, so the loop ends.
        if (group.empty()) return pattern;
        pattern.groups.push_back(std::move(group));
    }
}

/// Runs back and forth at once, on one lane or three. Each way ends where none of its lanes has a cell.
template <Pos heading, std::size_t lane_count>
Pattern sweep(const BoardState& board, Pos origin) {
    // Swapping the coordinates turns the heading sideways: (0, 1) becomes (1, 0), the step to the
    // next lane.
    constexpr Pos aside{heading.pos_y, heading.pos_x};
    // The middle lane comes first, so that a lane_count of 1 leaves just that one.
    constexpr std::array all_lanes{Pos{}, aside * -1, aside};
    const auto lanes = std::span(all_lanes).first(lane_count);

    Pattern pattern{{cells_at(board, origin, lanes)}};
    for (const std::size_t way : {0, 1}) {
        const Pos step = way == 0 ? heading * -1 : heading;
        // reach refers into the pattern, so the number of steps made is stored there as the loop
        // runs.
        for (int& reach = pattern.reach[way];; ++reach) {
            const std::vector<Pos> cells = cells_at(board, origin + step * (reach + 1), lanes);
            if (cells.empty()) break;
            // The first way adds groups as it goes, and the second joins those before adding its
            // own. On one lane with one cell back and three forth, group 1 holds two cells and
            // groups 2 and 3 one each.
            if (std::ssize(pattern.groups) == reach + 1) pattern.groups.emplace_back();
            std::ranges::copy(cells, std::back_inserter(pattern.groups[reach + 1]));
        }
    }
    return pattern;
}

// clang-format off
constexpr PatternEffect EFFECTS[] = {
    {.id = 1,  .pattern = area<square>,           .hold = Hold::gems, .unfreeze_delay = 300ms, .cue = "explosion"},
    {.id = 2,  .pattern = arms<DIAGONALS, 3>,     .iter_delay = 50ms},
    {.id = 3,  .pattern = sweep<DOWN, 1>,         .hold = Hold::gems, .iter_delay = 75ms,
               .riders = {"witch_up", "witch_down"}, .heading = DOWN},
    {.id = 4,  .pattern = area<diamond>,          .start_delay = 300ms},
    {.id = 5,  .pattern = arms<CROSS, 2>,         .start_delay = 500ms, .iter_delay = 50ms},
    {.id = 6,  .pattern = sweep<RIGHT, 1>,        .hold = Hold::gems, .iter_delay = 75ms,
               .riders = {"witch_left", "witch_right"}, .heading = RIGHT},
    {.id = 7,  .pattern = area<square>,           .hold = Hold::all_cells, .start_delay = 1000ms, .dynamites = 4},
    {.id = 8,  .pattern = long_diagonals,         .hold = Hold::gems, .iter_delay = 50ms},
    {.id = 9,  .pattern = sweep<DOWN, 3>,         .hold = Hold::gems, .start_delay = 100ms, .iter_delay = 75ms,
               .riders = {"item_up", "item_down"}, .heading = DOWN},
    {.id = 10, .pattern = area<square_and_lines>, .start_delay = 300ms},
    {.id = 11, .pattern = area<lines>,            .hold = Hold::gems, .start_delay = 500ms},
    {.id = 12, .pattern = sweep<RIGHT, 3>,        .hold = Hold::gems, .iter_delay = 75ms,
               .riders = {"item_left", "item_right"}, .heading = RIGHT},
};
// clang-format on

}  // namespace

std::vector<Pos> Pattern::cells() const {
    std::vector<Pos> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

const PatternEffect* find_pattern_effect(int id) {
    const auto* found = std::ranges::find(EFFECTS, id, &PatternEffect::id);
    return found == std::end(EFFECTS) ? nullptr : found;
}

std::vector<Pos> dynamite_ring(const BoardState& board, Pos origin) { return cells_around(board, origin, ring); }

}  // namespace pendrake
