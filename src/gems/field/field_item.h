#pragma once

#include <memory>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "engine/scope.h"
#include "gems/rules/board_state.h"

namespace pendrake {

class Board;
class Gem;

/// One cell of the board: its tile, its gem, its block and its lock, and how each of them takes a hit.
class FieldItem {
public:
    /// Draws the obstacles of `start` at once. The gem comes later.
    FieldItem(Board& board, Pos pos, const CellState& start);

    Pos get_pos() const { return pos_; }
    CellState state() const;
    /// Whether it keeps the board from being quiet.
    bool active() const;
    int get_tile_strength() const { return state_.tile; }

    /// On the stage.
    Point get_center_pt() const;
    /// On the board: where its gem is drawn, or would rest.
    Point get_gem_pt() const;
    /// Whether a stage point is within half a full-sized cell of its centre, however small the board is drawn.
    bool check_hit(Point pt) const;

    /// Null in an empty cell.
    Gem* get_gem() const { return gem_.get(); }
    /// Where the gem is drawn is the caller's business.
    void add_gem(std::shared_ptr<Gem> gem);
    std::shared_ptr<Gem> remove_gem() { return std::move(gem_); }
    void destroy_gem();

    /// A direct hit. True when the block, or else the lock, took it in the gem's place.
    bool check_obstacle_remove();
    /// The hit of a match beside it.
    void explode_neighbour_block();
    /// Peels one layer, if there is a tile.
    void remove_tile();
    /// A block of that kind spreads into it.
    void infect(const BlockKind& kind);

    /// Until `unfreeze`.
    void freeze();
    /// Thaws by itself and then acts. A cell that is frozen already stays as it is, and never acts.
    void freeze(Duration timeout, Scope::Action then);
    /// Drops whatever was to happen at the thaw.
    void unfreeze();
    /// Zero while it is not frozen.
    Duration frozen_for() const;

    void add_explosion(GemKind kind);
    void show_candy_light();
    void add_lightning();
    /// Takes its lightning marks away before they have faded by themselves.
    void hide_lightning();
    /// Hands its clips over to the board, where they fade away. The cell must not be used afterwards.
    void fade_away();

private:
    void explode_block();
    void remove_lock();
    void update_tile();
    void update_block();
    void update_gem_visibility();
    /// Replaces the clip of one of the layers; an empty name leaves none.
    void draw(ClipPtr& clip, Clip& layer, std::string_view name);

    Board& board_;
    Pos pos_;
    /// All but the gem, which keeps its own state.
    CellState state_;
    std::shared_ptr<Gem> gem_;

    ClipPtr ground_;
    ClipPtr tile_;
    ClipPtr block_;
    ClipPtr lock_;
    /// The marks lie on a layer that all cells share, so each cell keeps its own.
    std::vector<std::weak_ptr<Clip>> lightning_;

    /// The hits on its block whose clips still play. The gem that one frees can match when the clip ends.
    int hits_playing_ = 0;
    Duration frozen_at_{};
    Handle thaw_;
    Scope scope_;
};

}  // namespace pendrake
