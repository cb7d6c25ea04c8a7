#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pendrake {

/// With straight alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), static_cast<std::uint8_t>(alpha * 255 + 0.5)};
    }
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    /// As a bitmap's pixel, with its alpha scaled by `coverage` out of 255.
    constexpr std::uint32_t premultiplied(std::uint32_t coverage = 255) const {
        const std::uint32_t alpha = times(a, coverage);
        return alpha << 24 | times(r, alpha) << 16 | times(g, alpha) << 8 | times(b, alpha);
    }

    /// The product of two fractions of 255.
    static constexpr std::uint32_t times(std::uint32_t x, std::uint32_t y) { return (x * y + 127) / 255; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color WHITE = Color::rgb(0xffffff);
inline constexpr Color CLEAR = Color::rgb(0, 0);

Color mix(Color from, Color to, double t);
Color operator*(Color x, Color y);

/// How bright a colour looks, from 0 for black to 1 for white, as the usual guidance on legibility measures it.
double relative_luminance(Color color);
/// From 1, for two colours equally bright, to 21, for black and white.
double contrast_ratio(Color x, Color y);

}  // namespace pendrake
