#pragma once

#include <span>
#include <vector>

#include "fuzz/mutation.h"

namespace pendrake {

struct Malformed : std::exception {};

/// Something that the game reads from outside.
struct Reader {
    std::string_view name;
    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();
    decltype(&mutate_json) mutate;
    /// Reads an input, and plays for a moment with what was read. Throws Malformed when its syntax is refused.
    void (*try_out)(const std::string& input);
};

std::span<const Reader> readers();

}  // namespace pendrake
