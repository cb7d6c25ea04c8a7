/*
 * Shows one of the draft's grids as rows of clips and turns clicks into edits of it. The draft
 * holds the truth and the clips are redrawn from it: the whole grid when a tab or a level changes,
 * a single place when one is painted. What a click paints is asked of the palettes at that moment,
 * so a new selection needs no word here.
 */
#include "editor/dev_field.h"

#include "config/config.h"
#include "editor/palettes.h"
#include "engine/assets/bundle.h"
#include "gems/outline.h"

namespace pendrake {
namespace {

// Icons are added to a place in this order, which is not that of the enum. A layer missing here
// would be kept in the draft but not drawn.
constexpr std::array BOTTOM_TO_TOP{Layer::tile,      Layer::item,      Layer::lock, Layer::block,
                                   Layer::tutorial1, Layer::tutorial2, Layer::cell};

}  // namespace

DevField::DevField(const UiKit& ui, const Config& config, Clip& panel, const Palettes& palettes)
    : Widget(panel),
      bundle_(ui.bundle),
      config_(config),
      palettes_(palettes),
      area_(panel.clip("dev_field")),
      scope_(ui.scheduler) {
    // A tab's index is also the index of its grid in the draft.
    for (std::size_t id = 0; id < all_fields().size(); ++id) {
        Node& tab = panel.part(all_fields()[id]);
        tab.set_hand_cursor(true);
        scope_.listen(tab, CLICK, [this, id] {
            field_id_ = id;
            display_field_items();
        });
    }
    area_.set_hand_cursor(true);
    area_.set_mouse_children(false);
    scope_.listen(area_, CLICK, [this](const PointerEvent& event) { paint(event.pt); });

    Clip& holder = area_.clip("items_holder");
    // Row by row, because display_cell finds the clip of a place at pos_y * COLS + pos_x.
    for (int y = 0; y < DraftGrid::ROWS; ++y) {
        for (int x = 0; x < DraftGrid::COLS; ++x) {
            const Point centre{(x + 0.5) * cell_size().x, (y + 0.5) * cell_size().y};
            cells_.push_back(holder.add(bundle_.make("DevFieldItem"), centre));
        }
    }
}

Point DevField::cell_size() const { return {config_->dim.item_width, config_->dim.item_height}; }

std::span<const std::string_view> all_fields() {
    static constexpr std::array<std::string_view, std::tuple_size_v<Draft>> tabs{"field1", "field2", "field3"};
    return tabs;
}

void DevField::update_field_items(const Level& level) {
    field_items_ = draft_of(level);
    display_field_items();
}

void DevField::display_field_items() {
    for (std::size_t id = 0; id < all_fields().size(); ++id) highlight(clip_->part(all_fields()[id]), id == field_id_);
    for (int y = 0; y < DraftGrid::ROWS; ++y) {
        for (int x = 0; x < DraftGrid::COLS; ++x) display_cell({x, y});
    }
    create_border();
}

void DevField::paint(Point stage_point) {
    const Point local = area_.from_stage(stage_point);
    // Rounded down, not cut towards zero: a click 0.3 of a cell left of the grid gives column -1
    // and is refused, where a bare cast would give 0 and paint the first column.
    const Pos pos{static_cast<int>(std::floor(local.x / cell_size().x)),
                  static_cast<int>(std::floor(local.y / cell_size().y))};
    if (!DraftGrid::contains(pos)) return;

    const PaletteEntry& selection = palettes_.current_selection();
    // An update may empty the whole place, not just the painted layer, so all its icons are made
    // anew afterwards.
    field_items_[field_id_][pos].update(selection.layer, selection.code);
    display_cell(pos);
    // The outline depends on nothing but which places have a cell, so other layers leave it as it
    // is.
    if (selection.layer == Layer::cell) create_border();
}

void DevField::display_cell(Pos pos) {
    const DevFieldItem& codes = field_items_[field_id_][pos];
    Clip& item = *cells_[pos.pos_y * DraftGrid::COLS + pos.pos_x];
    item.set_alpha(codes.is_visible() ? 1 : 0);
    Clip& layers = item.clip("layers");
    layers.remove_children();
    for (const Layer layer : BOTTOM_TO_TOP) {
        if (const ClipPtr icon = make_icon(bundle_, layer, codes[layer])) layers.add(icon);
    }
}

void DevField::create_border() {
    const auto has_cell = [this](Pos pos) {
        // The bounds come first, since the grid's lookup throws for a place outside it.
        return DraftGrid::contains(pos) && field_items_[field_id_][pos].is_visible();
    };
    Clip& holder = area_.clip("border_holder");
    holder.set_position(cell_size() * 0.5);
    draw_outline(holder, bundle_, {DraftGrid::COLS, DraftGrid::ROWS, cell_size(), has_cell});
}

}  // namespace pendrake
