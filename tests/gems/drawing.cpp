/*
 * Translates between drawn boards and the game's own data. draw_field() splits the rows into words
 * and the words into parts, and writes each part into its layer; draw_level() and draw_state()
 * build on that. redraw() goes the other way, from a state back to words, so that two boards can
 * be compared as text. Number ranges of gem ids carry the difference between drawn gems, fillers
 * and refills through a game.
 */
#include "drawing.h"

#include <numeric>
#include <sstream>

#include "engine/strings.h"
#include "gems/rules/codes.h"

namespace pendrake {
namespace {

// Ids tell where a gem came from: 1 to 9 are the letters, from 100 the fillers, from 1000 the
// refills. Fillers stay below the refills as long as a drawing has at most 900 positions.
constexpr int FIRST_FILLER = 100;
constexpr int FIRST_REFILL = 1000;

std::vector<std::string> words_of(const std::string& row, char separator = ' ') {
    std::vector<std::string> words;
    std::istringstream stream(row);
    for (std::string word; std::getline(stream, word, separator);) {
        // Empty words are dropped, so extra blanks between or after words do no harm.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

std::string item_for(const std::string& piece, int index) {
    // The position's index makes each filler unique: at x 2, y 1 of a board 5 wide the index is 7
    // and the code N107.
    if (piece == ".") return "N" + std::to_string(FIRST_FILLER + index);
    if (piece[0] >= 'a' && piece[0] <= 'i') return "N" + std::to_string(piece[0] - 'a' + 1);
    // Both signs put no item into the layer; draw_field() tells them apart by the cell.
    return piece == "_" || piece == "#" ? "-" : piece;
}

// Small prefixes choose a layer. Other letters belong to the code of a block, which is why
// draw_field() keeps the prefix in that layer only.
CodeMatrix& layer_for(Field& field, char prefix) {
    switch (prefix) {
        case 't': return field.tiles;
        case 'k': return field.locks;
        case 'z': return field.cells;
        case 's': return field.tutorial1;
        case 'u': return field.tutorial2;
        default: return field.blocks;
    }
}

std::string piece_of(const CellState& cell) {
    if (!cell.gem) return "_";
    if (!cell.holds(GemType::normal)) return item_code(cell);
    if (cell.gem->id >= FIRST_FILLER) return cell.gem->id >= FIRST_REFILL ? "+" : ".";
    return {static_cast<char>('a' + cell.gem->id - 1)};
}

std::string word_of(const CellState* cell) {
    if (!cell) return "#";
    // The parts follow in a fixed order, block, tile, lock. An expected drawing must use the same
    // order, as in `a/A1/t2/k1`, because boards are compared as text.
    std::string word = piece_of(*cell);
    if (cell->blocked()) word += "/" + block_code(*cell);
    if (cell->tiled()) word += "/t" + tile_code(*cell);
    if (cell->locked()) word += "/k" + lock_code(*cell);
    return word;
}

}  // namespace

// GoogleTest finds this by its name and prints positions with it in failure messages.
void PrintTo(Pos pos, std::ostream* out) { *out << "(" << pos.pos_x << ", " << pos.pos_y << ")"; }

Field draw_field(const Drawing& drawing) {
    // The first row sets the width. A shorter row below it makes at() throw; words beyond the
    // width are ignored.
    const std::size_t width = words_of(drawing.front()).size();
    const CodeMatrix blank(drawing.size(), std::vector<std::string>(width, "-"));
    Field field{blank, blank, blank, blank, blank, blank, blank};
    for (std::size_t y = 0; y < drawing.size(); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::vector<std::string> parts = words_of(words_of(drawing[y]).at(x), '/');
            field.cells[y][x] = parts[0] == "#" ? "-" : "0";
            field.items[y][x] = item_for(parts[0], static_cast<int>(y * width + x));
            for (std::size_t i = 1; i < parts.size(); ++i) {
                CodeMatrix& layer = layer_for(field, parts[i][0]);
                // `A2` goes into the blocks as it stands, while `t2` becomes 2 in the tiles.
                layer[y][x] = &layer == &field.blocks ? parts[i] : parts[i].substr(1);
            }
        }
    }
    return field;
}

Level draw_level(const Drawing& drawing) {
    Level level{
        .type = "match3", .moves = 30, .possible_normal = std::vector<int>(2000), .fields = {draw_field(drawing)}};
    // Refills are drawn from 2000 different ids, 1000 to 2999.
    std::iota(level.possible_normal.begin(), level.possible_normal.end(), FIRST_REFILL);
    return level;
}

BoardState draw_state(const Drawing& drawing) {
    const Field field = draw_field(drawing);
    BoardState board = grid_of<CellState>(field.cells);
    board.for_each_position([&](Pos pos) {
        // Without a cell the position stays empty in the state, and word_of() draws it as `#`.
        if (!read_area(code_at(field.cells, pos))) return;
        CellState& cell = board.emplace(pos, read_obstacles(field, pos));
        if (const auto item = read_item(code_at(field.items, pos))) cell.gem = GemState{*item};
    });
    return board;
}

Drawing redraw(const BoardState& board, const Drawing& like) {
    Drawing drawing;
    for (int y = 0; y < std::ssize(like); ++y) {
        std::vector<std::string> words = words_of(like[y]);
        // Takes only the shape from `like`; its words are all replaced by what the board holds.
        for (int x = 0; x < std::ssize(words); ++x) words[x] = word_of(board.at({x, y}));
        drawing.push_back(join(words, " "));
    }
    return drawing;
}

Drawing tidy(const Drawing& drawing) {
    Drawing tidied;
    for (const std::string& row : drawing) tidied.push_back(join(words_of(row), " "));
    return tidied;
}

}  // namespace pendrake
