/*
 * Builds one JSON snapshot of a running level from its playing field and its left panel. The
 * board's state is fetched once and written out as four grids, for items, blocks, tiles and locks,
 * so that they agree with each other.
 */
#include "drive/level_state.h"

#include "engine/json.h"
#include "gems/rules/codes.h"
#include "level/game_play.h"

namespace pendrake {
namespace {

Json layer(const BoardState& board, std::string (*code)(const CellState&)) {
    Json rows = Json::array();
    board.for_each_position([&](Pos pos) {
        const CellState* cell = board.at(pos);
        // Cells are appended in the order of the visit, so a row's columns are right only while
        // for_each_position goes through it from left to right. A position without a cell adds
        // null, which keeps the later columns in place.
        rows[static_cast<std::size_t>(pos.pos_y)].push_back(cell ? Json(code(*cell)) : Json());
    });
    return rows;
}

Json targets(const TargetsPanel& panel) {
    Json list = Json::array();
    for (const Target& target : panel.targets_left()) {
        list.push_back({{"type", TARGET_TYPES[target.type]}, {"id", target.id}, {"left", target.amount}});
    }
    return list;
}

}  // namespace

Json level_state(const GamePlay& scene) {
    if (!scene.level_active()) return nullptr;
    const LeftPanel& hud = scene.left_panel();
    const LevelLimitation& limit = hud.get_level_limitation();
    const BoardState board = scene.playing_field().state();
    // Of moves and time one is null, which tells whether the level is timed.
    return {{"level_id", scene.level_id()},
            {"moves", limit.timed() ? Json() : Json(limit.get_moves_left())},
            {"time", limit.timed() ? Json(limit.get_time()) : Json()},
            {"score", hud.get_score()},
            {"stars", hud.get_stars()},
            {"quiet", scene.playing_field().check_no_activity()},
            {"targets", targets(hud.get_targets_panel())},
            {"items", layer(board, item_code)},
            {"blocks", layer(board, block_code)},
            {"tiles", layer(board, tile_code)},
            {"locks", layer(board, lock_code)}};
}

}  // namespace pendrake
