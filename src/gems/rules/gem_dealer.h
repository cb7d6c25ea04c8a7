#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "gems/rules/grid.h"
#include "gems/rules/matches.h"

namespace pendrake {

class Random;
struct Field;
struct Level;

/// The special gems that a shape of this class can earn on a level that allows these: a class that the level lacks
/// falls back on the next lower one that it has. An id of 0 or less earns nothing.
std::vector<int> bonus_ids_for(BonusType wanted, const std::vector<int>& possible_bonus);

/// Decides which gem each cell of one field receives: its first gem, its refills and its special gems.
class GemDealer {
public:
    /// Chooses the first gems of all lock areas at once, so that chance makes no line of three. Every
    /// `coin_frequency`-th refill is a coin; 0 means none.
    GemDealer(const Level& level, const Field& field, int coin_frequency, Random& random);

    /// A special gem of the class, if one is wanted and the level has one; otherwise the cell's first gem, then
    /// refills.
    GemInfo get_gem_info(Pos pos, std::optional<BonusType> bonus_type = std::nullopt);

    /// Makes a special gem the cell's next gem.
    void update_gem_bonus(Pos pos, int bonus_id);
    /// The class of the special gem that waits to be the cell's next gem, if one does.
    std::optional<BonusType> check_bonus_type(Pos pos) const;

private:
    GemInfo get_random_gem_info();
    GemInfo draw_first_gem(Pos pos);
    bool would_line_up(Pos pos, GemKind kind) const;
    std::optional<int> get_bonus_id(BonusType bonus_type);

    const Level& level_;
    int coin_frequency_;
    Random& random_;
    /// The first gems that have not been handed out yet.
    Grid<GemInfo> init_types_;
    /// A bag deals each id of its class once before it is filled again.
    std::map<BonusType, std::vector<int>> bags_;
    int gems_amount_ = 0;
};

}  // namespace pendrake
