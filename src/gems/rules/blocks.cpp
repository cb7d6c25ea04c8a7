/*
 * Holds the fixed table of block kinds, finds a row by its code letter and works out what a hit
 * leaves of a block. Blocks point into the table instead of copying a row, and flags that a row
 * does not name keep their defaults.
 */
#include "gems/rules/blocks.h"

#include <algorithm>

namespace pendrake {
namespace {

constexpr char NET = 'B';
constexpr char BIG_SPIDER = 'E';

// clang-format off
constexpr BlockKind BLOCK_KINDS[] = {
    {.id = 'A', .highest_strength = 2, .strength_from_code = true,
     .hammer_applicable = true, .neighbour_explosive = true, .trapped = true, .hide_gem = true,
     .clips = {"Box1", "Box2"}, .sound = "box_destroyed"},
    {.id = NET, .highest_strength = 1, .strength_from_code = true,
     .broom_applicable = true,
     .clips = {"SpiderNet1"}, .sound = "net_destroyed"},
    {.id = 'C', .highest_strength = 3, .strength_from_code = true,
     .hammer_applicable = true, .extrusive = true, .neighbour_explosive = true, .trapped = true, .hide_gem = true,
     .clips = {"Crest1", "Crest2", "Crest3"}, .sound = "crest_destroyed"},
    {.id = 'D', .highest_strength = 1,
     .broom_applicable = true, .extrusive = true, .reproductive = true, .neighbour_explosive = true, .trapped = true,
     .clips = {"Spider1"}, .sound = "spider_destroyed"},
    {.id = BIG_SPIDER, .highest_strength = 2,
     .broom_applicable = true, .reproductive = true, .neighbour_explosive = true, .hide_gem = true,
     .clips = {"", "Spider2"}, .sound = "spider_destroyed"},
    {.id = 'F', .highest_strength = 1,
     .broom_applicable = true, .reproductive = true, .neighbour_explosive = true, .trapped = true, .hide_gem = true,
     .clips = {"Ghost"}, .sound = "ghost_destroyed"},
};
// clang-format on

}  // namespace

// Gives null for a letter that has no row, so codes read from outside need a test. The pointer
// stays valid for the whole run.
const BlockKind* find_block_kind(char id) {
    const auto* found = std::ranges::find(BLOCK_KINDS, id, &BlockKind::id);
    return found == std::end(BLOCK_KINDS) ? nullptr : found;
}

Block Block::after_hit() const {
    // A big spider leaves a net of strength 1 whatever its own strength was. Other kinds keep
    // their row and lose one: a crest goes from 3 to 2, 1 and 0. Nothing stops at 0 here, so the
    // caller must.
    if (kind->id == BIG_SPIDER) return {find_block_kind(NET), 1};
    return {kind, strength - 1};
}

}  // namespace pendrake
