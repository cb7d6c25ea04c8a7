#pragma once

#include <memory>
#include <optional>

#include "engine/color.h"

namespace pendrake {

class Font;

struct TextStyle {
    std::shared_ptr<const Font> font;
    double size = 18;
    Color color = WHITE;
    /// The colour at the baseline, when it differs from that at the top of the capitals.
    std::optional<Color> color2;
    Color outline = CLEAR;
    /// How far the outline reaches beyond the letters.
    double outline_width = 0;
    /// How far down a copy in the outline's colour lies.
    double shadow = 0;
    /// Where the text stands in its box: 0 at the left or the top, 1 at the right or the bottom.
    double align = 0.5;
    double valign = 0.5;
    /// From one baseline to the next, in sizes.
    double leading = 1.22;
    bool wrap = true;
    bool editable = false;
};

}  // namespace pendrake
