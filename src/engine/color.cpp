#include "engine/color.h"

#include <charconv>
#include <cmath>

namespace pendrake {
namespace {

Color combine(Color x, Color y, auto operation) {
    const auto channel = [&](std::uint8_t Color::*c) { return static_cast<std::uint8_t>(operation(x.*c, y.*c)); };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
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

}  // namespace pendrake
