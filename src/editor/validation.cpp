#include "editor/validation.h"

#include "shell/services/targets.h"

namespace pendrake {
namespace {

constexpr std::size_t FEWEST_GEM_KINDS = 3;
constexpr std::size_t MOST_TASKS = 3;
/// A slip of the finger must not fill the file with thousands of empty levels.
constexpr std::size_t LONGEST_GAP = 1000;

/// An empty field is not written to the file, so what lies on it does not count.
std::size_t count_tasks(Level level) {
    std::erase_if(level.fields, check_field_empty);
    return list_targets(level).size();
}

}  // namespace

std::optional<std::string_view> check_level_correctness(const Level& level) {
    if (level.possible_normal.size() < FEWEST_GEM_KINDS) return "Количество доступных камней должно быть НЕ меньше 3";
    if (level.time <= 0 && level.moves <= 0) return "Укажите ограничение либо по времени, либо по ходам";
    if (level.time > 0 && level.moves > 0) return "Ограничение не может быть одновременно и по ходам и по времени";
    const std::size_t tasks = count_tasks(level);
    if (tasks > MOST_TASKS) return "На уровне может быть не больше трёх задач";
    if (tasks == 0) return "Количество задач на уровень должно быть больше 0";
    if (level.fields.empty() || check_field_empty(level.fields.front())) return "На первом поле нет ни одной клетки";
    return std::nullopt;
}

std::optional<std::string_view> check_level_id(int level_id, std::size_t level_count) {
    if (level_id < 0) return "Номер уровня не может быть отрицательным";
    if (static_cast<std::size_t>(level_id) > level_count + LONGEST_GAP)
        return "Номер уровня слишком далеко за последним уровнем";
    return std::nullopt;
}

}  // namespace pendrake
