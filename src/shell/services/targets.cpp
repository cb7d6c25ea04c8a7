/*
 * Gathers a level's targets from its named lists and from the codes in its fields, and judges by
 * them whether the level can be started. The order of the list matters: only the first
 * Target::MAX_ITEMS are played, so why_unplayable cuts the list there before it looks for an
 * amount above zero.
 */
#include "shell/services/targets.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

template <class Visit>
void for_each_code(const Level& level, CodeMatrix Field::*layer, Visit visit) {
    for (const Field& field : level.fields) {
        for (const auto& row : field.*layer) std::ranges::for_each(row, visit);
    }
}

void add_named(std::vector<Target>& targets, TargetType type, const std::vector<Level::Target>& named) {
    for (const auto& [id, amount] : named) targets.push_back({type, id, amount});
}

void add_tiles(std::vector<Target>& targets, const Level& level) {
    int count = 0;
    // "-" stands for a cell without a tile.
    for_each_code(level, &Field::tiles, [&](const std::string& code) { count += code != "-"; });
    if (count > 0) targets.push_back({TargetType::tiles, -1, count});
}

void add_items(std::vector<Target>& targets, TargetType type, char letter, const Level& level) {
    // An ordered map, so that targets come out by rising id wherever the items lie: "B2", "B1",
    // "B2" give id 1 once, then id 2 twice.
    std::map<int, int> counts;
    for_each_code(level, &Field::items, [&](const std::string& code) {
        if (code.starts_with(letter)) ++counts[to_integer(code.substr(1))];
    });
    for (const auto& [id, count] : counts) targets.push_back({type, id, count});
}

}  // namespace

std::vector<Target> list_targets(const Level& level) {
    std::vector<Target> targets;
    add_named(targets, TargetType::normal, level.target_normal);
    add_named(targets, TargetType::mark, level.target_mark);
    add_named(targets, TargetType::bonus, level.target_bonus);
    add_tiles(targets, level);
    add_items(targets, TargetType::bottom, 'B', level);
    add_items(targets, TargetType::fireball, 'F', level);
    return targets;
}

std::optional<std::string> why_unplayable(const Level& level) {
    if (!level.is_match3()) return "its type is \"" + level.type + '"';
    if (level.fields.empty() || check_field_empty(level.fields.front())) return "it has no field";
    std::vector<Target> played = list_targets(level);
    // With amounts 0, 0, 0 and 5 the level is refused, since the fourth target is not played.
    played.resize(std::min(played.size(), Target::MAX_ITEMS));
    if (std::ranges::none_of(played, [](const Target& target) { return target.amount > 0; })) return "it has no target";
    return std::nullopt;
}

bool check_playable(const Levels& levels, int level_id) {
    const Level* level = level_id >= 0 && std::cmp_less(level_id, levels.size()) ? levels[level_id].get() : nullptr;
    // Has to come before why_unplayable, which turns down every level that is not match-3.
    if (level && level->is_hidden()) return true;
    const auto reason = level ? why_unplayable(*level) : "there is no such level";
    if (reason) log::warning("Level {} is not started: {}", level_id, *reason);
    return !reason;
}

}  // namespace pendrake
