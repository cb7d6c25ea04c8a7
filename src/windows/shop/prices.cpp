#include "windows/shop/prices.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/display/clip.h"
#include "engine/display/text_field.h"

namespace pendrake {

std::string price_text(double price, std::string_view currency, int discount) {
    if (discount <= 0) return fmt::format("{}", price);
    // In whole hundredths of a cent, so that a half is exactly a half and rounds up.
    const long long reduced = std::llround(price * 100) * (100 - discount);
    if (currency != "dollar") return std::to_string((reduced + 5000) / 10000);
    const long long cents = (reduced + 50) / 100;
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

namespace {

/// The space between a currency's sign and the figures.
constexpr double SIGN_GAP = 3;

/// Where the sign's letters or picture stand, in the coordinates of the sign's parent.
Rect drawn_extent(const Clip& sign) {
    for (const NodePtr& child : sign.children()) {
        if (const auto* letters = dynamic_cast<const TextField*>(child.get()))
            return sign.transform()(letters->transform()(letters->text_bounds()));
    }
    return sign.bounds();
}

}  // namespace

void show_price(Clip& tag, double price, std::string_view currency, int discount) {
    TextField& figures = tag.text("price_txt");
    figures.set_text(price_text(price, currency, discount));
    Clip& sign = tag.clip("currency_holder");
    // A network that names no currency of its own gets the figures alone.
    sign.set_visible(sign.has_label(currency));
    if (sign.visible()) sign.go_to_and_stop(currency);

    // The sign stands close before the figures, however many there are, and the two keep the middle of their parent.
    const Rect digits = figures.transform()(figures.text_bounds());
    if (!sign.visible()) {
        figures.set_x(figures.x() - digits.w / 2 - digits.x);
        return;
    }
    const Rect mark = drawn_extent(sign);
    const double left = -(mark.w + SIGN_GAP + digits.w) / 2;
    sign.set_x(sign.x() + left - mark.x);
    figures.set_x(figures.x() + left + mark.w + SIGN_GAP - digits.x);
}

}  // namespace pendrake
