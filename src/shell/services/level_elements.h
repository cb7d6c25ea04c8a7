#pragma once

#include "shell/services/level.h"

/// The names of the levels file's elements, which its reader and its writer share. Each list is in the written order.
namespace pendrake::level_elements {

template <class Record, class Value>
struct Element {
    const char* name;
    Value Record::*member;
};

inline constexpr Element<Level, std::vector<int>> ID_LISTS[] = {
    {"POSSIBLE_NORMAL", &Level::possible_normal},
    {"POSSIBLE_MARK", &Level::possible_mark},
    {"POSSIBLE_BONUS", &Level::possible_bonus},
};

inline constexpr Element<Level, std::vector<Level::Target>> TARGET_LISTS[] = {
    {"TARGET_NORMAL", &Level::target_normal},
    {"TARGET_MARK", &Level::target_mark},
    {"TARGET_BONUS", &Level::target_bonus},
};

inline constexpr Element<Field, CodeMatrix> LAYERS[] = {
    {"CELLS", &Field::cells},         {"ITEMS", &Field::items}, {"BLOCKS", &Field::blocks},
    {"TILES", &Field::tiles},         {"LOCKS", &Field::locks}, {"TUTORIAL1", &Field::tutorial1},
    {"TUTORIAL2", &Field::tutorial2},
};

}  // namespace pendrake::level_elements
