#pragma once

#include <string>
#include <string_view>

#include "engine/display/fwd.h"

namespace pendrake {

/// Less the discount in percent, if there is one: dollars are then rounded to cents, other currencies to whole numbers.
std::string price_text(double price, std::string_view currency, int discount = 0);

/// Fills a clip's `price_txt` and `currency_holder`. A currency that the art does not know gets no sign.
void show_price(Clip& tag, double price, std::string_view currency, int discount = 0);

}  // namespace pendrake
