/*
 * Lists the keys of the player record with the shape each value must have, and offers a lookup by
 * key and a test of a value against a shape. A caller looks up the entry first and then passes its
 * shape to `fits`; a null entry means that the key is not in the table.
 */
#include "config/record_keys.h"

#include <algorithm>

namespace pendrake {
namespace {

// Static storage keeps the span from `record_keys` and the pointers from `find_record_key` valid
// for the whole run.
constexpr RecordKey RECORD_KEYS[] = {
    {"sound", RecordShape::flag},
    {"music", RecordShape::flag},
    {"full_screen", RecordShape::flag},
    {"lang", RecordShape::text},
    {"money", RecordShape::number},
    {"score", RecordShape::number},
    {"hints_shown", RecordShape::record},
    {"stars_info", RecordShape::record},
    {"hearts_info", RecordShape::record},
    {"bonuses", RecordShape::record},
    {"asked_unlock", RecordShape::record},
    {"received_unlock", RecordShape::record},
    {"unlock_levels", RecordShape::record},
    {"invited_friends", RecordShape::record},
    {"mailbox", RecordShape::list},
    {"tutorials_shown", RecordShape::record},
    {"presents_shown", RecordShape::record},
    {"levels_passed", RecordShape::list},
    {"gift_friends", RecordShape::list},
    {"received_money", RecordShape::record},
    {"accepted_invites", RecordShape::record},
    {"time_limited_offer", RecordShape::record},
    {"purchase_item", RecordShape::record},
    {"spin_info", RecordShape::record},
    {"payable", RecordShape::flag},
    {"preroll", RecordShape::flag},
    {"reward", RecordShape::flag},
    {"achievements", RecordShape::any},
};

}  // namespace

std::span<const RecordKey> record_keys() { return RECORD_KEYS; }

const RecordKey* find_record_key(std::string_view key) {
    // A linear scan that compares the `key` member of each entry; the match is exact, case
    // included.
    const auto* found = std::ranges::find(RECORD_KEYS, key, &RecordKey::key);
    return found == std::end(RECORD_KEYS) ? nullptr : found;
}

bool fits(const Json& value, RecordShape shape) {
    switch (shape) {
        case RecordShape::number: return value.is_number();
        // Numbers pass as flags too, so both `true` and 1 fit. The number itself is not checked,
        // and 7 fits as well.
        case RecordShape::flag: return value.is_boolean() || value.is_number();
        case RecordShape::text: return value.is_string();
        case RecordShape::record: return value.is_object();
        case RecordShape::list: return value.is_array();
        case RecordShape::any: return true;
    }
    return false;
}

}  // namespace pendrake
