/*
 * Translates between the short text codes of a field's layers and the state of its cells. Reading
 * fetches a code with code_at, takes a leading letter as the kind where the layer has one, and
 * parses the rest as a number. Writing goes the other way, with NO_CODE for whatever the cell
 * lacks.
 */
#include "gems/rules/codes.h"

#include <algorithm>
#include <charconv>

namespace pendrake {
namespace {

constexpr int HIGHEST_TILE = 2;

/// In the order of GemType.
constexpr std::string_view ITEM_LETTERS = "NMQBFCP";

/// 0 unless the whole text is a number.
int number(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that does not fit, so "3a" gives 0. Empty text and a
    // number too large for int leave value at its initial 0.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

std::string count_code(int count) { return count > 0 ? std::to_string(count) : std::string(NO_CODE); }

}  // namespace

std::string_view code_at(const CodeMatrix& layer, Pos pos) {
    if (pos.pos_y < 0 || pos.pos_y >= std::ssize(layer)) return NO_CODE;
    const auto& row = layer[pos.pos_y];
    return pos.pos_x >= 0 && pos.pos_x < std::ssize(row) ? row[pos.pos_x] : NO_CODE;
}

std::optional<int> read_area(std::string_view code) {
    if (code == NO_CODE || code == "E") return std::nullopt;
    return number(code);
}

std::optional<GemInfo> read_item(std::string_view code) {
    const std::size_t letter = code.empty() ? std::string_view::npos : ITEM_LETTERS.find(code.front());
    if (letter == std::string_view::npos) return std::nullopt;
    const auto type = static_cast<GemType>(letter);
    const bool is_coin = type == GemType::money;
    // "Q7" is a special gem with id 7, while "C" is a coin with id 0 and init set.
    return GemInfo{{type, is_coin ? 0 : number(code.substr(1))}, is_coin};
}

Block read_block(std::string_view code) {
    const BlockKind* kind = code.empty() ? nullptr : find_block_kind(code.front());
    if (!kind) return {};
    const int highest = kind->highest_strength;
    // If the code sets the strength and the highest is 3, a 5 becomes 3 and a missing number 0,
    // which leaves no standing block.
    return {kind, kind->strength_from_code ? std::clamp(number(code.substr(1)), 0, highest) : highest};
}

int read_tile(std::string_view code) { return std::clamp(number(code), 0, HIGHEST_TILE); }

CellState read_obstacles(const Field& field, Pos pos) {
    return {.block = read_block(code_at(field.blocks, pos)),
            .lock_id = number(code_at(field.locks, pos)),
            .tile = read_tile(code_at(field.tiles, pos))};
}

std::string item_code(const CellState& cell) {
    if (!cell.gem) return std::string(NO_CODE);
    const std::string letter(1, ITEM_LETTERS[static_cast<std::size_t>(cell.gem->type)]);
    return cell.holds(GemType::money) ? letter : letter + std::to_string(cell.gem->id);
}

std::string block_code(const CellState& cell) {
    if (!cell.blocked()) return std::string(NO_CODE);
    const auto& [kind, strength] = cell.block;
    // Where the code's number is ignored a plain 1 will do, as read_block gives such a kind its
    // highest strength.
    return kind->id + std::to_string(kind->strength_from_code ? strength : 1);
}

std::string tile_code(const CellState& cell) { return count_code(cell.tile); }

std::string lock_code(const CellState& cell) { return count_code(cell.lock_id); }

}  // namespace pendrake
