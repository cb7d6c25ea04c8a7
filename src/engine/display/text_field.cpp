/*
 * Keeps text, caret and selection in step, and lays out the letters on demand. Typing and erasing
 * both end in `replace`, which goes through `set_text` and then sends TEXT_CHANGED; `set_text`
 * alone sends nothing. Offsets count bytes, and the caret moves by whole characters.
 */
#include "engine/display/text_field.h"

#include <utility>

#include "engine/render/fill.h"
#include "engine/text/lettering.h"

namespace pendrake {
namespace {

constexpr Color SELECTION = Color::rgb(0x48b4ff, 0.5);
constexpr double CARET_WIDTH = 1.5;

// In UTF-8 the bytes after a character's first begin with the bits 10: for C3 A9, A9 masks to 80
// and C3 to C0.
bool continues_character(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void TextField::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The old offset could lie past the new end or inside a character.
    caret_ = text_.size();
    lettering_.reset();
}

void TextField::set_size(double size) {
    if (std::exchange(style_.size, size) != size) lettering_.reset();
}

// The layout depends on text, style and box, so whatever changes one of them must reset it.
const std::shared_ptr<const Lettering>& TextField::lettering() const {
    if (!lettering_) lettering_ = std::make_shared<Lettering>(text_, style_, box_);
    return lettering_;
}

double TextField::fitted_size() const { return lettering()->layout().size; }
bool TextField::fits() const { return lettering()->layout().fits; }
double TextField::text_width() const { return lettering()->layout().extent.w; }
double TextField::text_height() const { return lettering()->layout().extent.h; }
Rect TextField::text_bounds() const { return lettering()->layout().extent; }

void TextField::draw_content(DrawList& list, const DrawState& state) const {
    if (focused_ && all_selected_)
        list.add(make_fill(SELECTION, rectangle(lettering()->layout().extent.grown(1))), state);
    // The selection goes in before the letters to lie beneath them, and the caret after.
    if (!text_.empty()) list.add(lettering(), state);
    if (focused_ && !all_selected_) {
        const Rect caret = Rect::around(lettering()->layout().caret_at(caret_), CARET_WIDTH, fitted_size() * 1.1);
        list.add(make_fill(style_.color, rectangle(caret)), state);
    }
}

void TextField::restrict_input(std::string characters, std::size_t max_length) {
    allowed_ = std::move(characters);
    max_length_ = max_length;
}

void TextField::set_focused(bool focused) {
    focused_ = focused;
    // The first input after focusing thus replaces the old text; an empty field shows a caret
    // instead.
    all_selected_ = focused && !text_.empty();
    caret_ = text_.size();
}

// Stepping back from 3 in "aé" passes the continuation byte at 2 and stops at 1. At either end the
// offset stays, which makes backspace at the start do nothing.
std::size_t TextField::step(std::size_t offset, int direction) const {
    const std::size_t limit = direction < 0 ? 0 : text_.size();
    if (offset == limit) return offset;
    do {
        offset += direction;
    } while (offset != limit && continues_character(text_[offset]));
    return offset;
}

void TextField::edit(Key key) {
    switch (key) {
        case Key::backspace: return replace(step(caret_, -1), caret_, "");
        case Key::del: return replace(caret_, step(caret_, 1), "");
        // With all selected, left goes to the start; right needs no such case, as the caret is
        // then at the end.
        case Key::left: caret_ = all_selected_ ? 0 : step(caret_, -1); break;
        case Key::right: caret_ = step(caret_, 1); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = text_.size(); break;
        default: return;
    }
    all_selected_ = false;
}

void TextField::type(std::string_view typed) {
    std::string accepted(typed);
    if (!allowed_.empty()) std::erase_if(accepted, [this](char c) { return allowed_.find(c) == std::string::npos; });
    const std::size_t kept = all_selected_ ? 0 : text_.size();
    // Input that would exceed the limit is refused whole: with 8 bytes of 10 used, 3 more are
    // dropped. Selected text does not count, since it will be replaced.
    if (!accepted.empty() && kept + accepted.size() <= max_length_) replace(caret_, caret_, accepted);
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view replacement) {
    if (std::exchange(all_selected_, false)) {
        from = 0;
        to = text_.size();
    }
    if (from == to && replacement.empty()) return;
    set_text(std::string(text_).replace(from, to - from, replacement));
    // Must follow `set_text`, which puts the caret at the end: "x" inserted at 2 in "abcd" leaves
    // it at 3.
    caret_ = from + replacement.size();
    send(TEXT_CHANGED);
}

}  // namespace pendrake
