/*
 * Shows one page of help at a time: the arrows move the clip by a frame, and the frame selects the
 * row of PAGES whose phrases fill that page's text fields.
 */
#include "windows/level/level_help.h"

#include <fmt/core.h>

#include <array>

namespace pendrake {
namespace {

/// A page's paragraphs are numbered through the whole help, and their phrases follow one another.
struct Page {
    int title_phrase;
    int first_phrase;
    int first_paragraph;
    int paragraphs;
};

// The second row, for example, writes phrases 6 to 11 into paragraphs 3 to 8, under title phrase
// 5.
constexpr std::array<Page, 4> PAGES{{{1, 3, 1, 2}, {5, 6, 3, 6}, {12, 13, 9, 3}, {16, 17, 12, 7}}};

}  // namespace

void LevelHelp::open() {
    add_button("button_ok", "ok", [this] { close(); });
    on_click("arrow_left", [this] { show_page(clip_->frame() - 1); });
    on_click("arrow_right", [this] { show_page(clip_->frame() + 1); });
    show_page(1);
}

void LevelHelp::show_page(int page) {
    clip_->go_to_and_stop(page);
    // The frame is read back after the move, so the text matches the page on which the clip really
    // stopped; at() throws if a frame has no row.
    const Page& shown = PAGES.at(clip_->frame() - 1);
    set_text(fmt::format("title{}_txt", clip_->frame()), std::to_string(shown.title_phrase));
    for (int i = 0; i < shown.paragraphs; ++i) {
        const int paragraph = shown.first_paragraph + i;
        const int phrase_id = shown.first_phrase + i;
        set_text(fmt::format("heading{}_txt", paragraph), fmt::format("heading_{}", phrase_id));
        set_text(fmt::format("info{}_txt", paragraph), std::to_string(phrase_id));
    }
}

}  // namespace pendrake
