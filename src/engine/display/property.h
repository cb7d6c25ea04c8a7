#pragma once

#include <cstddef>

namespace pendrake {

/// The numbers of a node that tweens and keyframes can move.
enum class Property { x, y, scale_x, scale_y, rotation, alpha, shine, glow };

inline constexpr std::size_t PROPERTY_COUNT = static_cast<std::size_t>(Property::glow) + 1;

}  // namespace pendrake
