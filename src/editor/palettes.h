#pragma once

#include "editor/palette.h"
#include "shell/services/widget.h"

namespace pendrake {

/// The ten palettes with their tabs: what is selected for painting, and the numbers typed beside the icons.
class Palettes : public Widget {
public:
    Palettes(const UiKit& ui, Clip& panel);

    const PaletteEntry& current_selection() const { return *selection_; }

    /// Shows the level's gem kinds, targets and spreading periods.
    void update_field_txt(const Level& level);
    /// Puts them into a level whose fields are in place.
    void read_into(Level& level) const;

private:
    Clip& clip_of(Palette palette) const { return *palettes_.at(static_cast<std::size_t>(palette)); }
    void open(std::size_t index);
    void select(const PaletteEntry& entry);
    std::optional<std::map<char, int>> get_reproductivity(const Level& level) const;

    std::vector<ClipPtr> palettes_;
    const PaletteEntry* selection_ = &all_items().front();
    Scope scope_;
};

/// Gives a part the yellow glow of what is chosen, or takes it away.
void highlight(Node& part, bool chosen);

}  // namespace pendrake
