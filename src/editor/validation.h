#pragma once

#include <optional>
#include <string_view>

#include "shell/services/level.h"

namespace pendrake {

/// The editor's message for the first check that a match-3 level fails; nothing when it passes them all.
std::optional<std::string_view> check_level_correctness(const Level& level);

/// The same for the id under which a level is to be played or saved, in a table of that many.
std::optional<std::string_view> check_level_id(int level_id, std::size_t level_count);

}  // namespace pendrake
