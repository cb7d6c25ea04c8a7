/*
 * Looks up a clip name by the gem type's number, so the table has to follow the order of GemType.
 */
#include "gems/rules/gem_state.h"

#include <array>

namespace pendrake {

std::string_view content_clip(GemType type) {
    static constexpr std::array<std::string_view, 7> CLIPS{"GemNormal",   "GemMark",  "GemBonus",  "GemBottom",
                                                           "GemFireball", "GemMoney", "GemPassive"};
    return CLIPS.at(static_cast<std::size_t>(type));
}

}  // namespace pendrake
