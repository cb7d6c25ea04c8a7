/*
 * Gives the parts of the board common ground during a level: cells and gems turn positions into
 * points here, put clips on the layers and send their events through it. The layers are looked up
 * by name once, at construction, and stay fixed afterwards. A played clip is removed by the
 * board's own scope when it stops, so callers have nothing to clean up.
 */
#include "gems/field/board.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "shell/services/game_events.h"

namespace pendrake {
namespace {

BoardLayers find_layers(const Clip& view) {
    // The order must match the fields of `BoardLayers`: all are `Clip&`, so two swapped names
    // would still compile and draw on the wrong layer.
    return {view.clip("field_items_holder"), view.clip("tiles_holder"),  view.clip("blick_holder"),
            view.clip("border_holder"),      view.clip("gems_holder"),   view.clip("blocks_holder"),
            view.clip("locks_holder"),       view.clip("hint_holder"),   view.clip("light_holder"),
            view.clip("lightning_holder"),   view.clip("moving_holder"), view.clip("explosion_holder")};
}

}  // namespace

// Members are initialised in the order of their declaration, with `view_` last, so `layers` has to
// be found through the parameter.
Board::Board(const BoardServices& services, Clip& view, const BoardSurroundings& neighbours, LevelPtr played,
             int played_id, bool& forced_mark)
    : BoardServices(services),
      surroundings(neighbours),
      level(std::move(played)),
      level_id(played_id),
      cell_size{services.config->dim.item_width, services.config->dim.item_height},
      layers(find_layers(view)),
      scope(services.ui.scheduler),
      forced_mark_(forced_mark),
      view_(view) {}

Board::~Board() {
    // The layers themselves stay in the view, which the board only refers to; just their contents
    // go.
    for (const NodePtr& child : view_.children()) {
        if (auto* layer = dynamic_cast<Clip*>(child.get())) layer->remove_children();
    }
}

BoardState Board::state() const {
    BoardState cells(field_items.width(), field_items.height());
    field_items.for_each([&](Pos pos, const FieldItem& cell) { cells.emplace(pos, cell.state()); });
    return cells;
}

Gem* Board::gem_at(Pos pos) const {
    const FieldItem* cell = field_items.at(pos);
    return cell ? cell->get_gem() : nullptr;
}

Point Board::stage_point_of(Pos pos) const { return view_.to_stage(point_of(pos)); }

Point Board::from_stage(Point point) const { return view_.from_stage(point); }

ClipPtr Board::make(std::string_view clip_name) const { return ui.bundle.make(clip_name); }

Clip& Board::play_clip(std::string_view clip_name, Pos pos) {
    return play_clip(make(clip_name), pos, layers.moving_holder);
}

Clip& Board::play_clip(const ClipPtr& clip, Pos pos, Clip& layer) {
    layer.add(clip, point_of(pos))->play();
    // The board's scope listens here, so the clip is still removed when the cell that asked for it
    // has gone.
    scope.listen(*clip, CLIP_STOPPED, [played = clip.get()] { played->remove(); });
    return *clip;
}

void Board::play_sound(std::string_view name) { send(SOUND_EVENT, sound_effect(std::string(name))); }

}  // namespace pendrake
