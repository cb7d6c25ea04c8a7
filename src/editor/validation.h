#pragma once

#include <optional>
#include <string>

#include "shell/services/level.h"

namespace pendrake {

/// The editor's message for the first check that a match-3 level fails before it is saved; nothing when it passes them
/// all. A field that holds no cell is not saved, and is left out of the checks.
std::optional<std::string> check_level_correctness(const Level& level);

/// What a level that passes those checks may still lack to be played at once: the board starts on its first field,
/// saved or not.
std::optional<std::string> check_play_test(const Level& level);

/// The same for the id under which a level is to be played or saved, in a table of that many.
std::optional<std::string> check_level_id(int level_id, std::size_t level_count);

}  // namespace pendrake
