#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/json.h"

namespace pendrake {

/// What a key of the player record holds. The game reads a stored record by it, and the game server takes a save by
/// it, so the two never disagree on what a record may be.
enum class RecordShape { number, flag, text, record, list, any };

struct RecordKey {
    std::string_view key;
    RecordShape shape;
};

/// Every key that the game reads or saves. A key that is not among them is kept as it is.
std::span<const RecordKey> record_keys();
const RecordKey* find_record_key(std::string_view key);
bool fits(const Json& value, RecordShape shape);

/// The largest values that a record may hold: far more than anyone earns, far less than a number can hold.
inline constexpr std::int64_t MOST_COINS = 1'000'000'000'000;
inline constexpr std::int64_t MOST_BOOSTERS = 1'000'000'000;
/// More than the lives panel can show, and more than anyone buys.
inline constexpr std::int64_t MOST_LIVES = 999;
inline constexpr std::int64_t MOST_STARS = 3;

}  // namespace pendrake
