/*
 * Turns a text into placed lines of glyphs. `lay_out` shapes the text once, in sizes, and has
 * `lay_out_at` break and place those same glyphs at smaller and smaller sizes until they fit the
 * box. Each glyph's byte offset leads back to its character, which is how breaks, missing
 * characters and the caret are found.
 */
#include "engine/text/text_layout.h"

#include <limits>
#include <span>

namespace pendrake {
namespace {

using Line = TextLayout::Line;

Line set_line(std::span<const Glyph> glyphs, double size) {
    Line line;
    // Copied on purpose: the shaped glyphs stay in sizes, to be used again for other widths and
    // sizes, while the copy's shift becomes points from the line's start.
    for (Glyph glyph : glyphs) {
        glyph.shift = Point{line.width, 0} + glyph.shift * size;
        line.width += glyph.advance * size;
        line.glyphs.push_back(glyph);
    }
    return line;
}

// Fills each line greedily. With glyphs 5 points wide and room for 18, "AB CD" reaches 20 at C,
// goes back to the gap at the space, and gives "AB" and "CD".
std::vector<Line> break_lines(std::string_view text, std::span<const Glyph> glyphs, double size, double room) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The last place to break: where this line would end, and where the next would start.
    std::pair<std::size_t, std::size_t> gap;
    double width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char letter = text[glyphs[i].offset];
        width += glyphs[i].advance * size;
        if (letter == ' ' || letter == '\n') gap = {i, i + 1};
        // `gap.second > start` asks for a break within this line. A word without one runs past the
        // room instead of looping for ever.
        if (letter == '\n' || (width > room && gap.second > start)) {
            lines.push_back(set_line(glyphs.subspan(start, gap.first - start), size));
            start = gap.second;
            // Goes back to measure again what moves to the new line; the loop's `++i` then lands
            // on `start`. The space or line feed at the gap belongs to neither line.
            i = start - 1;
            width = 0;
        } else if ((letter == '-' || letter == '/') && i > start && text[glyphs[i - 1].offset] != ' ') {
            gap = {i + 1, i + 1};
        }
    }
    lines.push_back(set_line(glyphs.subspan(start), size));
    return lines;
}

/// The same number of lines, as even in length as they can be, so that no word is left alone on the last.
std::vector<Line> break_evenly(std::string_view text, std::span<const Glyph> glyphs, double size, double room) {
    std::vector<Line> lines = break_lines(text, glyphs, size, room);
    while (lines.size() > 1) {
        const double widest = std::ranges::max(lines, {}, &Line::width).width;
        // Asks for a point less than the widest line, which pushes a word down if the number of
        // lines allows it.
        std::vector<Line> narrower = break_lines(text, glyphs, size, widest - 1);
        // The width test also ends the loop when an unbreakable word keeps the line as wide as
        // before.
        if (narrower.size() != lines.size() || std::ranges::max(narrower, {}, &Line::width).width >= widest) break;
        lines = std::move(narrower);
    }
    return lines;
}

TextLayout lay_out_at(double size, std::string_view text, std::span<const Glyph> glyphs, const TextStyle& style,
                      const Rect& box) {
    const double room = style.wrap ? box.w : std::numeric_limits<double>::infinity();
    TextLayout layout{break_evenly(text, glyphs, size, room), size, style.font->cap_height() * size};

    const double width = std::ranges::max(layout.lines, {}, &Line::width).width;
    // One size for the first line and a leading for each further one: three lines at size 20 and
    // leading 1.22 take 20 + 48.8 = 68.8.
    const double height = size + size * style.leading * static_cast<double>(layout.lines.size() - 1);
    layout.extent = {box.x + (box.w - width) * style.align, box.y + (box.h - height) * style.valign, width, height};
    layout.fits = width <= box.w && height <= box.h;

    // The capitals stand in the middle of their line, which is what looks centred.
    double baseline = layout.extent.y + (size + layout.cap_height) / 2;
    for (Line& line : layout.lines) {
        // Each line is aligned by its own width, not by that of the widest.
        line.start = {box.x + (box.w - line.width) * style.align, baseline};
        baseline += size * style.leading;
    }
    return layout;
}

}  // namespace

Point TextLayout::caret_at(std::size_t offset) const {
    const Line& line = lines.front();
    // The search needs ascending offsets, which left-to-right shaping gives. An offset past the
    // last glyph puts the caret at the line's end.
    const auto next = std::ranges::lower_bound(line.glyphs, offset, {}, &Glyph::offset);
    return line.start + Point{next == line.glyphs.end() ? line.width : next->shift.x, -cap_height / 2};
}

TextLayout lay_out(std::string_view text, const TextStyle& style, const Rect& box) {
    const std::vector<Glyph> glyphs = style.font->shape(text);
    TextLayout layout = lay_out_at(std::max(style.size, 1.0), text, glyphs, style, box);
    // A size of 15.5 goes to 14.5 and then 14. A style that starts below the limit is neither
    // shrunk nor enlarged.
    while (!layout.fits && layout.size > SMALLEST_TEXT_SIZE) {
        layout = lay_out_at(std::max(layout.size - 1, SMALLEST_TEXT_SIZE), text, glyphs, style, box);
    }
    // A character that the font lacks also counts as not fitting. This is tested after the loop,
    // since shrinking would not help; line feeds are exempt because they are not drawn.
    if (std::ranges::any_of(glyphs, [&](const Glyph& glyph) { return glyph.id == 0 && text[glyph.offset] != '\n'; })) {
        layout.fits = false;
    }
    return layout;
}

}  // namespace pendrake
