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

void show_price(Clip& tag, double price, std::string_view currency, int discount) {
    tag.text("price_txt").set_text(price_text(price, currency, discount));
    Clip& sign = tag.clip("currency_holder");
    sign.set_visible(sign.has_label(currency));
    if (sign.visible()) sign.go_to_and_stop(currency);
}

}  // namespace pendrake
