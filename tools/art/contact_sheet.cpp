/*
 * Lays captioned pictures out in rows on one sheet, left to right, and can turn the result grey.
 * The places are worked out in a first pass, since the sheet must have its final size before
 * anything is painted.
 */
#include "contact_sheet.h"

namespace pendrake::art {
namespace {

constexpr int PAGE_WIDTH = 1600;
constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 14;
constexpr int LETTER_WIDTH = 6;

}  // namespace

Surface contact_sheet(const std::vector<Exhibit>& exhibits, bool grey) {
    std::vector<Box> places;
    Box page{0, 0, GAP, GAP};
    Box next{GAP, GAP, 0, 0};
    for (const auto& [caption, surface] : exhibits) {
        // A place is as wide as its picture or its caption, whichever is wider, reckoning 6 pixels
        // a letter.
        next.w = std::max(surface.width(), static_cast<int>(caption.size()) * LETTER_WIDTH);
        next.h = surface.height() + CAPTION_HEIGHT;
        // A place that would cross the page's width starts a new row, unless it is the first in
        // its row, which may stick out. The height so far includes a gap, so it is where the new
        // row begins. With places 790 wide, the second ends at exactly 1600 and stays; the third
        // wraps.
        if (next.x > GAP && next.x + next.w > PAGE_WIDTH) next = {GAP, page.h, next.w, next.h};
        places.push_back(next);
        next.x += next.w + GAP;
        page = {0, 0, std::max(page.w, next.x), std::max(page.h, next.y + next.h + GAP)};
    }

    Surface sheet(page.w, page.h);
    const Context owned = draw_on(sheet);
    cairo_t* context = owned.get();
    cairo_set_source_rgb(context, 0.17, 0.14, 0.33);
    cairo_paint(context);
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        cairo_set_source_surface(context, exhibits[i].surface.get(), places[i].x, places[i].y);
        cairo_paint(context);
        cairo_set_source_rgb(context, 0.85, 0.82, 0.95);
        cairo_move_to(context, places[i].x, places[i].y + places[i].h - 2);
        cairo_show_text(context, exhibits[i].caption.c_str());
    }
    if (grey) {
        // This operator takes the saturation from the source, which is none for grey, and keeps
        // the brightness below. It comes last so that the ground and captions turn grey too.
        cairo_set_operator(context, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_set_source_rgb(context, 0.5, 0.5, 0.5);
        cairo_paint(context);
    }
    cairo_surface_flush(sheet.get());
    return sheet;
}

}  // namespace pendrake::art
