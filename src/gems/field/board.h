#pragma once

#include <string_view>
#include <utility>

#include "engine/scope.h"
#include "gems/board_services.h"
#include "gems/field/field_item.h"
#include "gems/panels.h"
#include "shell/services/level.h"

namespace pendrake {

/// The layers of the board's clip. They all share its coordinates.
struct BoardLayers {
    Clip& field_items_holder;
    Clip& tiles_holder;
    Clip& blick_holder;
    Clip& border_holder;
    Clip& gems_holder;
    Clip& blocks_holder;
    Clip& locks_holder;
    Clip& hint_holder;
    Clip& light_holder;
    Clip& lightning_holder;
    Clip& moving_holder;
    Clip& explosion_holder;
};

/// What all parts of the board share for the length of one level: the cells, the layers to draw on and the level's
/// scope. They send their signals and their events through it. When it ends it leaves the layers empty.
class Board : public Emitter, public BoardServices {
public:
    Board(const BoardServices& services, Clip& view, const BoardSurroundings& neighbours, LevelPtr played,
          int played_id, bool& forced_mark);
    ~Board() override;

    BoardState state() const;
    /// Null for an empty cell or a hole.
    Gem* gem_at(Pos pos) const;

    /// The centre of a cell, in the board's coordinates and on the stage.
    Point point_of(Pos pos) const { return {pos.pos_x * cell_size.x, pos.pos_y * cell_size.y}; }
    Point stage_point_of(Pos pos) const;
    Point from_stage(Point point) const;

    ClipPtr make(std::string_view clip_name) const;
    /// Plays a clip once over a cell, on `moving_holder` unless told otherwise, and removes it at its last frame.
    Clip& play_clip(std::string_view clip_name, Pos pos);
    Clip& play_clip(const ClipPtr& clip, Pos pos, Clip& layer);
    void play_sound(std::string_view name);

    const BoardSurroundings surroundings;
    const LevelPtr level;
    const int level_id;
    /// The mark of the next tutorial gem that takes its mark by turns, and turns the mark for the one after it.
    bool next_forced_mark() { return std::exchange(forced_mark_, !forced_mark_); }

    const Point cell_size;
    const BoardLayers layers;
    /// The cells of the field that is shown. A cell can be gone by the time of a later step, so such a step keeps its
    /// position.
    Grid<FieldItem> field_items;
    Scope scope;

private:
    /// The level screen's, which goes on from level to level.
    bool& forced_mark_;
    Clip& view_;
};

}  // namespace pendrake
