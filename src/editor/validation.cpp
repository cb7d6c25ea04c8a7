#include "editor/validation.h"

#include <fmt/core.h>

#include <ranges>

#include "gems/rules/codes.h"
#include "gems/rules/stuck.h"
#include "shell/services/targets.h"

namespace pendrake {
namespace {

constexpr std::size_t FEWEST_GEM_KINDS = 3;
constexpr std::size_t MOST_TASKS = 3;
/// A slip of the finger must not fill the file with thousands of empty levels.
constexpr std::size_t LONGEST_GAP = 1000;

/// The fields that are written to the file. An empty one is left out, so what lies on it does not count.
std::vector<Field> written_fields(const Level& level) {
    std::vector<Field> fields = level.fields;
    std::erase_if(fields, check_field_empty);
    return fields;
}

std::size_t count_tasks(Level level) {
    level.fields = written_fields(level);
    return list_targets(level).size();
}

/// The cells that a field starts with, as the board builds them. A gem left to chance may be of any kind.
BoardState first_cells(const Field& field) {
    BoardState board = grid_of<CellState>(field.cells);
    board.for_each_position([&](Pos pos) {
        if (read_area(code_at(field.cells, pos)) != 0) return;
        CellState& cell = board.emplace(pos, read_obstacles(field, pos));
        const std::optional<GemInfo> item = read_item(code_at(field.items, pos));
        cell.gem = GemState{item.value_or(GemInfo{})};
    });
    return board;
}

}  // namespace

std::optional<std::string> check_level_correctness(const Level& level) {
    if (level.possible_normal.size() < FEWEST_GEM_KINDS) return "Количество доступных камней должно быть НЕ меньше 3";
    if (level.time <= 0 && level.moves <= 0) return "Укажите ограничение либо по времени, либо по ходам";
    if (level.time > 0 && level.moves > 0) return "Ограничение не может быть одновременно и по ходам и по времени";
    const std::size_t tasks = count_tasks(level);
    if (tasks > MOST_TASKS) return "На уровне может быть не больше трёх задач";
    if (tasks == 0) return "Количество задач на уровень должно быть больше 0";

    const std::vector<Field> fields = written_fields(level);
    if (fields.empty()) return "На уровне нет ни одной клетки";
    // Such a field is reshuffled for ever, and its level neither won nor lost. Its lock areas do not help: a lock is
    // broken only by a move beside it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!check_mendable(first_cells(fields[i]), Deal::any_kind)) {
            return fmt::format("На поле {} не может быть ни одного хода, и уровень никогда не закончится", i + 1);
        }
    }
    return std::nullopt;
}

std::optional<std::string> check_play_test(const Level& level) {
    if (level.fields.empty() || check_field_empty(level.fields.front())) return "На первом поле нет ни одной клетки";
    return std::nullopt;
}

std::optional<std::string> check_level_id(int level_id, std::size_t level_count) {
    if (level_id < 0) return "Номер уровня не может быть отрицательным";
    if (static_cast<std::size_t>(level_id) > level_count + LONGEST_GAP)
        return "Номер уровня слишком далеко за последним уровнем";
    return std::nullopt;
}

}  // namespace pendrake
