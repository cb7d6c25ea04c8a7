/*
 * Turns a matrix of short text codes into one tutorial step, gathering lit cells, permitted
 * actions and the hand's two ends in a single pass over the positions.
 */
#include "gems/rules/tutorial_step.h"

#include "gems/rules/boosters.h"
#include "gems/rules/codes.h"

namespace pendrake {
namespace {

/// "B1" to "B6" name the boosters in the order of their buttons.
std::optional<BonusId> read_booster(std::string_view code) {
    // The range check keeps the index within 0 to 5: "B3" gives '3' - '1' = 2.
    if (code.size() != 2 || code[0] != 'B' || code[1] < '1' || code[1] > '6') return std::nullopt;
    return BOOSTERS.at(code[1] - '1');
}

}  // namespace

TutorialStep read_tutorial_step(const CodeMatrix& codes, const BoardState& board) {
    TutorialStep step;
    std::vector<Pos> starts;
    board.for_each_position([&](Pos pos) {
        const std::string_view code = code_at(codes, pos);
        const std::optional<BonusId> booster = read_booster(code);
        if (booster) step.boosters.insert(*booster);
        if (!board.at(pos)) return;

        if (booster && is_dragged(*booster)) {
            step.lit_cells.insert(pos);
            step.booster_cells[pos] = *booster;
            step.hand_start = *booster;
            step.hand_end = pos;
        } else if (code == "1" || code == "2" || code == "3") {
            step.lit_cells.insert(pos);
            step.clickable.insert(pos);
            if (code != "1") step.swappable.insert(pos);
            if (code == "2") step.hand_start = starts.emplace_back(pos);
            if (code == "3") step.hand_end = pos;
        }
    });
    // Two cells coded "2" override the ends set during the pass: the hand then goes from the first
    // one visited to the second, even if a "3" was met.
    if (starts.size() >= 2) {
        step.hand_start = starts[0];
        step.hand_end = starts[1];
    }
    return step;
}

}  // namespace pendrake
