/*
 * Builds the cells of a field area by area and drives what obstacles do over time. `update_field`
 * must come first, since the other building steps read the field it stores. A broken lock comes
 * back as an event and opens the area with the same id. Hits on blocks are gathered between two
 * spreading steps, so that a kind just hit skips the next one.
 */
#include "gems/field/field_items_manager.h"

#include "engine/display/clip.h"
#include "engine/random.h"
#include "gems/board_events.h"
#include "gems/field/board.h"
#include "gems/field/signals.h"
#include "gems/outline.h"
#include "gems/rules/codes.h"
#include "gems/rules/spreading.h"

namespace pendrake {
namespace {

constexpr Duration GLINT_PAUSE = 3s;

}  // namespace

FieldItemsManager::FieldItemsManager(Board& board)
    : board_(board),
      monograms_(board.ui.bundle, board.cell_size, board.layers.border_holder),
      scope_(board.scope.scheduler()) {
    scope_.listen(board, LOCK_DESTROYED, [this](int lock_id) { break_lock(lock_id); });
    scope_.listen(board, BLOCK_DESTROYED, [this](char block_id) { destroyed_blocks_.insert(block_id); });
    scope_.listen(board, TILE_DESTROYED, [this] { board_.surroundings.targets_panel.tile_destroyed(); });
}

void FieldItemsManager::update_field(const Field& field) {
    // Only a pointer is kept, so the field must outlive its use here.
    field_ = &field;
    board_.field_items.for_each([](Pos, FieldItem& cell) { cell.fade_away(); });
    board_.field_items = grid_of<FieldItem>(field.cells);
    // Ids left from the former field would make `unlock_field` build nothing for the same areas of
    // the new one.
    unlocked_cells_.clear();
    board_.play_sound("level_start_fall");
}

void FieldItemsManager::unlock_field(int lock_id) {
    // `insert` reports true only the first time an id comes, so an open area is not rebuilt and
    // its cells keep their gems. The location and the outline are still renewed.
    const std::vector<Pos> built = unlocked_cells_.insert(lock_id).second ? build_area(lock_id) : std::vector<Pos>();
    board_.send(UPDATE_FIELD_LOCATION, {*field_, unlocked_cells_, lock_id > 0});

    const Grid<FieldItem>& cells = board_.field_items;
    for (Pos pos : built) {
        // A cell with an extrusive block has no room for a gem, so it asks for one only if the
        // field names an item there.
        if (!cells.at(pos)->state().extrusive() || code_at(field_->items, pos) != NO_CODE) board_.send(CREATE_GEM, pos);
    }
    // Drawn from all the cells that now exist, so the border between an old area and a newly
    // opened one goes.
    borders_ = draw_outline(
        board_.layers.border_holder, board_.ui.bundle,
        {cells.width(), cells.height(), board_.cell_size, [&](Pos pos) { return cells.at(pos) != nullptr; }});
}

/// From the bottom row up, which is the order in which their gems have to fall in.
std::vector<Pos> FieldItemsManager::build_area(int lock_id) {
    std::vector<Pos> built;
    for (int y = board_.field_items.height() - 1; y >= 0; --y) {
        for (int x = 0; x < board_.field_items.width(); ++x) {
            const Pos pos{x, y};
            if (read_area(code_at(field_->cells, pos)) != lock_id) continue;
            board_.field_items.emplace(pos, board_, pos, read_obstacles(*field_, pos));
            built.push_back(pos);
        }
    }
    return built;
}

void FieldItemsManager::break_lock(int lock_id) {
    unlock_field(lock_id);
    board_.send(MAKE_QUAKE);
    board_.play_sound("field_unlocked");
}

void FieldItemsManager::update_reproduction() {
    ++reproduction_moves_;
    for (const char block_id : SPREADING_KINDS) {
        // The state is taken afresh for each kind, so a later kind sees the cell that an earlier
        // one has just taken.
        const auto taken =
            spreads_now(block_id) ? choose_spread(board_.state(), block_id, board_.random) : std::nullopt;
        if (taken) board_.field_items.at(*taken)->infect(*find_block_kind(block_id));
    }
    destroyed_blocks_.clear();
}

bool FieldItemsManager::spreads_now(char block_id) const {
    const auto& periods = board_.level->reproductivity;
    const int period = periods && periods->contains(block_id) ? periods->at(block_id) : 1;
    // A period of 3 spreads on steps 3, 6 and 9, and a kind without a period on each step. Zero
    // means never, and testing it first keeps the remainder from dividing by zero.
    return !destroyed_blocks_.contains(block_id) && period > 0 && reproduction_moves_ % period == 0;
}

/// Ends for good when it finds no tile.
void FieldItemsManager::glint() {
    const std::vector<Pos> tiles = board_.state().where(&CellState::tiled);
    // `pick` needs at least one tile to choose from.
    if (tiles.empty()) return;
    Clip& blick = board_.play_clip(board_.make("Blick"), board_.random.pick(tiles), board_.layers.blick_holder);
    scope_.listen(blick, CLIP_STOPPED, [this] { scope_.after(GLINT_PAUSE, [this] { glint(); }); });
}

}  // namespace pendrake
