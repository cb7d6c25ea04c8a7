#pragma once

#include "engine/enum_names.h"
#include "shell/services/level.h"

namespace pendrake {

enum class TargetType { normal, mark, bonus, tiles, bottom, fireball };
inline constexpr EnumNames<TargetType, 6> TARGET_TYPES{"normal", "mark", "bonus", "tiles", "bottom", "fireball"};

/// Something that a match-3 level asks the player to collect.
struct Target {
    /// Only so many of a level's targets are played: any further ones are listed, but never counted.
    static constexpr std::size_t MAX_ITEMS = 3;

    TargetType type = TargetType::normal;
    /// The gem's or the item's id; -1 for tiles.
    int id = 0;
    int amount = 0;

    friend bool operator==(const Target&, const Target&) = default;
};

/// Those that the level names, then the tiles, bottom items and fireballs that its fields hold.
std::vector<Target> list_targets(const Level& level);

/// Why a match-3 level cannot be played; nothing when it can.
std::optional<std::string> why_unplayable(const Level& level);
/// Whether that entry is a room, or a match-3 level that can be played. When it is not, the log says why.
bool check_playable(const Levels& levels, int level_id);

}  // namespace pendrake
