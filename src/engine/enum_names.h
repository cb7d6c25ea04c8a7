#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pendrake {

/// The texts that stand for an enum's values outside the program, in the order of the values.
template <class Enum, std::size_t COUNT>
struct EnumNames {
    std::array<std::string_view, COUNT> texts;

    constexpr std::string_view operator[](Enum value) const { return texts[static_cast<std::size_t>(value)]; }

    constexpr std::optional<Enum> find(std::string_view text) const {
        for (std::size_t i = 0; i < COUNT; ++i) {
            if (texts[i] == text) return static_cast<Enum>(i);
        }
        return std::nullopt;
    }
};

}  // namespace pendrake
