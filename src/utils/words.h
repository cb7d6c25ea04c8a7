#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/time.h"

namespace pendrake {

/// Which of the three Russian forms goes with a number: that for one, for a few or for many. None for a negative one.
std::optional<std::size_t> russian_form(int number);
std::string spell(int number, const std::array<std::string, 3>& forms, bool with_number = true);

/// Lets each value replace the first "%val" that is left.
std::string generate_string(std::string text, const std::vector<std::string>& values);

/// As in "07:05".
std::string convert_msec_to_text(Duration span);

}  // namespace pendrake
