/*
 * Lists everything that can be painted and finds the picture for a painted code. The list leads
 * from an icon in a palette to the layer and code that it paints. make_icon goes the other way: an
 * item's picture follows from reading its code, and that of the other layers from a search of the
 * same list.
 */
#include "editor/palette.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "gems/rules/codes.h"

namespace pendrake {
namespace {

/// Entries numbered from 1 to `count`: the number ends each of the three names that is given.
void add_family(std::vector<PaletteEntry>& entries, int count, const PaletteEntry& stem) {
    // The stem "box", "A", "Box" with a count of 2 gives "box1", "A1", "Box1" and "box2", "A2",
    // "Box2". An empty code becomes the bare number, but an empty art stays empty, since that
    // marks an entry without a clip of its own.
    for (int id = 1; id <= count; ++id) {
        const std::string n = std::to_string(id);
        entries.push_back(
            {stem.palette, stem.icon + n, stem.layer, stem.code + n, stem.art.empty() ? "" : stem.art + n});
    }
}

std::vector<PaletteEntry> list_entries() {
    using enum Palette;
    // These do not fit the numbering below: the two spiders, for one, differ in the letter of
    // their code and share its number.
    std::vector<PaletteEntry> entries{{cells, "cell", Layer::cell, "0"},
                                      {cells, "cell_empty", Layer::cell, "E", "DevCellEmpty"},
                                      {passive, "gem_passive", Layer::item, "P1"},
                                      {blocks, "spider1", Layer::block, "D1", "Spider1"},
                                      {blocks, "spider2", Layer::block, "E1", "Spider2"},
                                      {blocks, "ghost", Layer::block, "F1", "Ghost"}};
    add_family(entries, 5, {cells, "cell", Layer::cell, "", "DevMask"});
    add_family(entries, 5, {cells, "lock", Layer::lock, "", "DevLock"});
    add_family(entries, 23, {normal, "gem", Layer::item, "N"});
    add_family(entries, 2, {marks, "gem", Layer::item, "M"});
    add_family(entries, 16, {bonus, "bonus", Layer::item, "Q"});
    add_family(entries, 6, {bottom, "bottom", Layer::item, "B"});
    add_family(entries, 5, {fireball, "fireball", Layer::item, "F"});
    add_family(entries, 2, {tiles, "tile", Layer::tile, "", "Tile"});
    add_family(entries, 2, {blocks, "box", Layer::block, "A", "Box"});
    add_family(entries, 1, {blocks, "spider_net", Layer::block, "B", "SpiderNet"});
    add_family(entries, 3, {blocks, "crest", Layer::block, "C", "Crest"});
    for (const auto& [layer, step] : {std::pair{Layer::tutorial1, std::string("1")}, {Layer::tutorial2, "2"}}) {
        // Both steps paint the same codes, 1 to 3, and only the layer tells them apart. The step's
        // number goes into the names: "start_cell2" paints "2" on tutorial2 and is drawn by
        // "DevTutorialStart2".
        entries.push_back({tutorial, "clear_cell" + step, layer, "1", "DevTutorialClear" + step});
        entries.push_back({tutorial, "start_cell" + step, layer, "2", "DevTutorialStart" + step});
        entries.push_back({tutorial, "end_cell" + step, layer, "3", "DevTutorialEnd" + step});
    }
    return entries;
}

}  // namespace

const std::vector<PaletteEntry>& all_items() {
    // Built once and not changed afterwards, so the pointer and references to entries that
    // Palettes keeps stay valid.
    static const std::vector<PaletteEntry> entries = list_entries();
    return entries;
}

ClipPtr make_icon(Bundle& bundle, Layer layer, const std::string& code) {
    if (layer == Layer::item) {
        const auto gem = read_item(code);
        if (!gem || gem->type == GemType::money) return nullptr;
        ClipPtr icon = bundle.make(content_clip(gem->type));
        // The type picks the clip and the id picks its frame, so the frames must follow the ids.
        icon->go_to_and_stop(gem->id);
        return icon;
    }
    const auto& entries = all_items();
    // The code alone is not enough: "1" is found among the cells, locks, tiles and both tutorial
    // layers.
    const auto entry = std::ranges::find_if(entries, [&](const auto& e) { return e.layer == layer && e.code == code; });
    // Null for "-", which is not in the list, and for the plain cell "0", which has no art.
    return entry == entries.end() || entry->art.empty() ? nullptr : bundle.make(entry->art);
}

}  // namespace pendrake
