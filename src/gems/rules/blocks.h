#pragma once

#include <array>
#include <string_view>

namespace pendrake {

struct BlockKind {
    /// Its letter in the levels file.
    char id;
    int highest_strength;
    /// Otherwise it always starts at its highest.
    bool strength_from_code = false;

    bool hammer_applicable = false;
    bool broom_applicable = false;
    /// Gravity does not fill its cell, and where it spreads it destroys the gem.
    bool extrusive = false;
    /// Spreads to a neighbouring cell after the player's moves.
    bool reproductive = false;
    /// Takes a hit from a match beside it.
    bool neighbour_explosive = false;
    /// The gem under it cannot be part of a match.
    bool trapped = false;
    bool hide_gem = false;

    /// Its clips from strength 1 up. The clip of a hit has "Anim" after the same name.
    std::array<std::string_view, 3> clips;
    std::string_view sound;
};

/// Null for a letter that names no kind.
const BlockKind* find_block_kind(char id);

/// What stands in a cell; nothing while its strength is 0.
struct Block {
    const BlockKind* kind = nullptr;
    int strength = 0;

    bool stands() const { return strength > 0; }
    bool is(bool BlockKind::*flag) const { return stands() && kind->*flag; }
    std::string_view clip() const { return kind->clips.at(strength - 1); }

    /// What one hit leaves of it.
    Block after_hit() const;
};

}  // namespace pendrake
