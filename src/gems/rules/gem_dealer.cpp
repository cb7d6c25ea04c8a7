/*
 * Hands out gems for the cells of one field from three sources in turn: a special gem that was
 * asked for, the cell's prepared gem, then a coin or random refill. The constructor prepares
 * init_types_, get_gem_info empties it cell by cell, and update_gem_bonus can put a gem back. The
 * level and the random source are held by reference and must outlive the dealer.
 */
#include "gems/rules/gem_dealer.h"

#include <algorithm>

#include "engine/random.h"
#include "gems/rules/codes.h"
#include "shell/services/level.h"

namespace pendrake {
namespace {

constexpr int MOST_DRAWS = 1000;
constexpr GemInfo REFILL_COIN{{GemType::money, 1}};

BonusType class_of(int bonus_id) {
    if (bonus_id <= 6) return BonusType::line_of_four;
    return bonus_id <= 12 ? BonusType::line_of_five : BonusType::corner;
}

}  // namespace

std::vector<int> bonus_ids_for(BonusType wanted, const std::vector<int>& possible_bonus) {
    for (const BonusType type : {BonusType::corner, BonusType::line_of_five, BonusType::line_of_four}) {
        std::vector<int> ids = possible_bonus;
        std::erase_if(ids, [type](int id) { return class_of(id) != type; });
        // Classes above the wanted one are skipped on the way down. If line_of_five is wanted but
        // only ids 1 to 6 are possible, those are returned.
        if (type <= wanted && !ids.empty()) return ids;
    }
    return {};
}

GemDealer::GemDealer(const Level& level, const Field& field, int coin_frequency, Random& random)
    : level_(level), coin_frequency_(coin_frequency), random_(random), init_types_(grid_of<GemInfo>(field.cells)) {
    // The level's own gems go in before any draw, so that the draws below avoid lines with them
    // too.
    init_types_.for_each_position([&](Pos pos) {
        if (const auto item = read_item(code_at(field.items, pos))) init_types_.emplace(pos, *item);
    });
    init_types_.for_each_position([&](Pos pos) {
        if (read_area(code_at(field.cells, pos)) && !init_types_.at(pos)) init_types_.emplace(pos, draw_first_gem(pos));
    });
}

GemInfo GemDealer::get_gem_info(Pos pos, std::optional<BonusType> bonus_type) {
    if (const auto id = bonus_type ? get_bonus_id(*bonus_type) : std::nullopt) return {{GemType::bonus, *id}};
    if (const auto first = init_types_.take(pos)) return *first;
    ++gems_amount_;
    // Coins count as refills themselves: with a frequency of 5, the 5th and 10th are coins.
    // Testing for 0 first keeps it out of the division.
    return coin_frequency_ > 0 && gems_amount_ % coin_frequency_ == 0 ? REFILL_COIN : get_random_gem_info();
}

void GemDealer::update_gem_bonus(Pos pos, int bonus_id) {
    init_types_.emplace(pos, GemInfo{{GemType::bonus, bonus_id}});
}

std::optional<BonusType> GemDealer::check_bonus_type(Pos pos) const {
    const GemInfo* first = init_types_.at(pos);
    return first && first->type == GemType::bonus ? std::optional(class_of(first->id)) : std::nullopt;
}

GemInfo GemDealer::get_random_gem_info() {
    const auto& normal = level_.possible_normal;
    const auto& mark = level_.possible_mark;
    if (normal.empty() && mark.empty()) return {{GemType::normal, 1}};
    // One draw covers both lists: with four normal ids and two mark ids, index 4 is the first
    // mark.
    const std::size_t index = random_.below(normal.size() + mark.size());
    if (index < normal.size()) return {{GemType::normal, normal[index]}};
    return {{GemType::mark, mark[index - normal.size()]}};
}

/// Where every kind would make a line, the last one drawn has to do.
GemInfo GemDealer::draw_first_gem(Pos pos) {
    GemInfo info = get_random_gem_info();
    for (int draws = 1; draws < MOST_DRAWS && would_line_up(pos, info); ++draws) info = get_random_gem_info();
    return info;
}

bool GemDealer::would_line_up(Pos pos, GemKind kind) const {
    const auto agrees = [&](Pos step) {
        // Cells not drawn yet are holes and never agree, so only gems already in place count.
        const GemKind* other = init_types_.at(pos + step);
        return other && *other == kind;
    };
    return std::ranges::any_of(LINES_THROUGH, [&](const auto& line) { return std::ranges::all_of(line, agrees); });
}

std::optional<int> GemDealer::get_bonus_id(BonusType bonus_type) {
    std::vector<int>& bag = bags_[bonus_type];
    if (bag.empty()) {
        bag = bonus_ids_for(bonus_type, level_.possible_bonus);
        random_.shuffle(bag);
    }
    if (bag.empty()) return std::nullopt;
    const int id = bag.back();
    bag.pop_back();
    // An id of 0 or less still uses up its turn in the bag, and get_gem_info then goes on to the
    // cell's first gem or a refill.
    return id > 0 ? std::optional(id) : std::nullopt;
}

}  // namespace pendrake
