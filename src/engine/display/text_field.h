#pragma once

#include <string>
#include <string_view>

#include "engine/display/node.h"
#include "engine/text/text_style.h"

namespace pendrake {

class Lettering;

/// The player has edited a field's text.
inline constexpr EventType<> TEXT_CHANGED{"TEXT_CHANGED"};

/// UTF-8 text in a box whose top-left corner is the origin. The text wraps, keeps its alignment within the box whatever
/// its height, and shrinks a little rather than overflow.
class TextField : public Node {
public:
    TextField(TextStyle style, double width, double height) : style_(std::move(style)), box_{0, 0, width, height} {}

    const std::string& text() const { return text_; }
    void set_text(std::string text);

    /// The size asked for.
    double size() const { return style_.size; }
    void set_size(double size);
    /// The size at which it is set, after any shrinking.
    double fitted_size() const;
    /// False when even the smallest size overflows, or the font lacks a character.
    bool fits() const;
    double text_width() const;
    double text_height() const;
    /// Where the letters stand in the box, outline and shadow aside.
    Rect text_bounds() const;
    const TextStyle& style() const { return style_; }

    bool editable() const { return style_.editable; }
    /// Limits what can be typed to these ASCII characters, if any are given, and to this many bytes.
    void restrict_input(std::string characters, std::size_t max_length);

    void draw_content(DrawList& list, const DrawState& state) const override;

private:
    friend class Stage;

    Rect content_bounds() const override { return box_; }
    const Node* find_in_content(Point local, Probe) const override { return box_.contains(local) ? this : nullptr; }
    const std::shared_ptr<const Lettering>& lettering() const;

    void set_focused(bool focused);
    void edit(Key key);
    void type(std::string_view typed);
    void replace(std::size_t from, std::size_t to, std::string_view replacement);
    std::size_t step(std::size_t offset, int direction) const;

    TextStyle style_;
    Rect box_;
    std::string text_;
    /// Laid out when first needed: a counter may change many times between two frames.
    mutable std::shared_ptr<const Lettering> lettering_;

    bool focused_ = false;
    bool all_selected_ = false;
    std::size_t caret_ = 0;
    std::string allowed_;
    std::size_t max_length_ = 256;
};

}  // namespace pendrake
