#pragma once

#include <set>

#include "engine/scope.h"
#include "gems/monograms_manager.h"

namespace pendrake {

class Board;
struct Field;

/// The field builder: makes the cells of a field and of each lock area that opens, lets the obstacles spread, and keeps
/// the tiles glinting.
class FieldItemsManager {
public:
    explicit FieldItemsManager(Board& board);

    /// Lets the former field fade away. The new one has no cells until its area 0 is opened.
    void update_field(const Field& field);
    /// Builds the cells of a lock area and asks for their gems. An area that is open already adds none.
    void unlock_field(int lock_id);
    void start_level() { glint(); }
    /// One spreading step: each kind that has taken no hit since the last step takes a cell, if its turn has come.
    void update_reproduction();

private:
    std::vector<Pos> build_area(int lock_id);
    void break_lock(int lock_id);
    bool spreads_now(char block_id) const;
    void glint();

    Board& board_;
    const Field* field_ = nullptr;
    std::set<int> unlocked_cells_;
    int reproduction_moves_ = 0;
    std::set<char> destroyed_blocks_;
    /// As the outline was last drawn, for the ornaments. Nothing asks for those yet.
    Borders borders_;
    MonogramsManager monograms_;
    Scope scope_;
};

}  // namespace pendrake
