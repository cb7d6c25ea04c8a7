#pragma once

#include <span>
#include <string>
#include <vector>

#include "editor/draft.h"
#include "engine/display/fwd.h"

namespace pendrake {

class Bundle;

/// In the order of their tabs.
enum class Palette { cells, normal, bonus, blocks, tiles, bottom, fireball, passive, marks, tutorial };

struct PaletteNames {
    std::string_view tab;
    std::string_view clip;
};

inline constexpr auto PANELS = std::to_array<PaletteNames>({
    {"cells_panel", "DevCellsPanel"},
    {"normal_panel", "DevNormalPanel"},
    {"bonus_panel", "DevBonusPanel"},
    {"blocks_panel", "DevBlocksPanel"},
    {"tiles_panel", "DevTilesPanel"},
    {"bottom_panel", "DevBottomPanel"},
    {"fireball_panel", "DevFireballPanel"},
    {"passive_panel", "DevPassivePanel"},
    {"marks_panel", "DevMarksPanel"},
    {"tutorial_panel", "DevTutorialPanel"},
});

/// The palettes' tabs and clips, in the order of `Palette`.
inline std::span<const PaletteNames> all_panels() { return PANELS; }

/// One thing that can be painted.
struct PaletteEntry {
    Palette palette;
    /// Its part in the palette's clip.
    std::string icon;
    Layer layer;
    std::string code;
    /// The clip that stands for it on the grid. Gems have none: theirs follows from the code.
    std::string art;
};

/// The first is selected at first.
const std::vector<PaletteEntry>& all_items();

/// What shows a code on the grid; null for one that has no picture.
ClipPtr make_icon(Bundle& bundle, Layer layer, const std::string& code);

}  // namespace pendrake
