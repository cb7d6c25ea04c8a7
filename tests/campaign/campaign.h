#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "config/config.h"
#include "shell/services/data_files.h"
#include "support/test_machine.h"

namespace pendrake {

/// The data files that the game is built with.
inline const Tables& campaign() {
    static const Tables tables = DataFiles(test_bundle()).read(Config());
    return tables;
}

/// Calls `check(level, number)` for each match-3 level, numbered from 1 as the player sees them.
template <class Check>
void for_each_board(Check check) {
    for (int number = 1; const LevelPtr& level : campaign().levels) {
        SCOPED_TRACE(fmt::format("level {}", number));
        if (level->is_match3()) check(*level, number);
        ++number;
    }
}

}  // namespace pendrake
