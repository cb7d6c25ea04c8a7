/*
 * Parses colours, combines them channel by channel, and compares their brightness for legibility.
 */
#include "engine/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace pendrake {
namespace {

// The result is cut to a byte, so `operation` has to stay within 0 to 255; for `mix` that means a
// `t` from 0 to 1.
Color combine(Color x, Color y, auto operation) {
    const auto channel = [&](std::uint8_t Color::*c) { return static_cast<std::uint8_t>(operation(x.*c, y.*c)); };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing has to reach the end, which rejects "#12g". Digits too many for 32 bits are turned
    // away by the length below.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Spreads the digits out and doubles each: "#f80" becomes 0x0f0800, and times 0x11 that is
        // 0xff8800.
        case 3: return rgb(((hex & 0xf00) << 8 | (hex & 0xf0) << 4 | (hex & 0xf)) * 0x11);
        case 6: return rgb(hex);
        case 8: return rgb(hex >> 8, (hex & 0xff) / 255.0);
        default: return std::nullopt;
    }
}

Color mix(Color from, Color to, double t) {
    return combine(from, to, [t](double x, double y) { return std::lround(std::lerp(x, y, t)); });
}

Color operator*(Color x, Color y) { return combine(x, y, Color::times); }

double relative_luminance(Color color) {
    // Each channel is first taken out of sRGB's curve, so that it counts by the light it gives. A test weighs every
    // pixel behind a text, so the curve is a table.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t channel = 0; channel < table.size(); ++channel) {
            const double value = static_cast<double>(channel) / 255.0;
            table[channel] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    // Alpha plays no part here.
    return 0.2126 * linear[color.r] + 0.7152 * linear[color.g] + 0.0722 * linear[color.b];
}

double contrast_ratio(Color x, Color y) {
    const double a = relative_luminance(x);
    const double b = relative_luminance(y);
    // White on black gives 1.05 / 0.05, which is 21. The order of the colours makes no difference.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace pendrake
