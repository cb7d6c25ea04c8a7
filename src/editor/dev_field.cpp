#include "editor/dev_field.h"

#include "editor/palettes.h"
#include "engine/assets/bundle.h"
#include "gems/outline.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

constexpr std::array FIELD_TABS{"field1", "field2", "field3"};
constexpr std::array BOTTOM_TO_TOP{Layer::tile,      Layer::item,      Layer::lock, Layer::block,
                                   Layer::tutorial1, Layer::tutorial2, Layer::cell};

}  // namespace

DevField::DevField(GameData& game_data, Clip& panel, const Palettes& palettes)
    : Widget(game_data, panel), palettes_(palettes), area_(panel.clip("dev_field")) {
    for (std::size_t id = 0; id < FIELD_TABS.size(); ++id) {
        panel.part(FIELD_TABS[id]).set_hand_cursor(true);
        scope_.listen(panel.part(FIELD_TABS[id]), CLICK, [this, id] { show_field(id); });
    }
    area_.set_hand_cursor(true);
    area_.set_mouse_children(false);
    scope_.listen(area_, CLICK, [this](const PointerEvent& event) { paint(event.pt); });

    Clip& holder = area_.clip("items_holder");
    for (int y = 0; y < DraftGrid::ROWS; ++y) {
        for (int x = 0; x < DraftGrid::COLS; ++x) {
            const Point centre{(x + 0.5) * cell_size().x, (y + 0.5) * cell_size().y};
            field_items_.push_back(holder.add(game_data.bundle.make("DevFieldItem"), centre));
        }
    }
}

Point DevField::cell_size() const { return {game_data_.config->dim.item_width, game_data_.config->dim.item_height}; }

void DevField::set_draft(Draft draft) {
    draft_ = std::move(draft);
    show_field(field_id_);
}

void DevField::show_field(std::size_t field_id) {
    field_id_ = field_id;
    for (std::size_t id = 0; id < FIELD_TABS.size(); ++id) highlight(clip_->part(FIELD_TABS[id]), id == field_id);
    for (int y = 0; y < DraftGrid::ROWS; ++y) {
        for (int x = 0; x < DraftGrid::COLS; ++x) display_cell({x, y});
    }
    create_border();
}

void DevField::paint(Point stage_point) {
    const Point local = area_.from_stage(stage_point);
    const Pos pos{static_cast<int>(std::floor(local.x / cell_size().x)),
                  static_cast<int>(std::floor(local.y / cell_size().y))};
    if (!DraftGrid::contains(pos)) return;

    const PaletteEntry& selection = palettes_.current_selection();
    draft_[field_id_][pos].paint(selection.layer, selection.code);
    display_cell(pos);
    if (selection.layer == Layer::cell) create_border();
}

void DevField::display_cell(Pos pos) {
    const CellCodes& codes = draft_[field_id_][pos];
    Clip& item = *field_items_[pos.pos_y * DraftGrid::COLS + pos.pos_x];
    item.set_alpha(codes.is_visible() ? 1 : 0);
    Clip& layers = item.clip("layers");
    layers.remove_children();
    for (const Layer layer : BOTTOM_TO_TOP) {
        if (const ClipPtr icon = make_icon(game_data_.bundle, layer, codes[layer])) layers.add(icon);
    }
}

void DevField::create_border() {
    const auto has_cell = [this](Pos pos) { return DraftGrid::contains(pos) && draft_[field_id_][pos].is_visible(); };
    Clip& holder = area_.clip("border_holder");
    holder.set_position(cell_size() * 0.5);
    draw_outline(holder, game_data_.bundle, {DraftGrid::COLS, DraftGrid::ROWS, cell_size(), has_cell});
}

}  // namespace pendrake
