#pragma once

#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace pendrake {

/// Text does not shrink below this, which is as small as a player can be asked to read.
inline constexpr double SMALLEST_TEXT_SIZE = 14;

/// Where each letter of a text stands in its box.
struct TextLayout {
    struct Line {
        /// Each glyph's `shift` is its place from the start of the baseline, in points.
        std::vector<Glyph> glyphs;
        Point start;
        double width = 0;
    };

    std::vector<Line> lines;
    double size = 0;
    double cap_height = 0;
    bool fits = true;
    Rect extent;

    /// The middle of a caret that stands before the given byte of a one-line text.
    Point caret_at(std::size_t offset) const;
};

/// Breaks lines at line feeds, spaces, hyphens and slashes, at the largest size up to the style's at which the text
/// fits.
TextLayout lay_out(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace pendrake
