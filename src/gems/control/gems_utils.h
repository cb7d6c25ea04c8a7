#pragma once

#include "engine/scope.h"
#include "gems/field/signals.h"
#include "gems/rules/gem_dealer.h"

namespace pendrake {

class Board;

/// The keeper of the match rules. It collects the gems that come to rest, looks for lines through them on a steady
/// beat, asks for their removal and counts the cascade. It also deals the field's gems.
class GemsUtils {
public:
    explicit GemsUtils(Board& board);

    void start_level();
    /// Starts afresh on a field: the candidates, the combo, the bags of special gems and the count towards a coin.
    void update_field(const Field& field);

    void update_candidates(const Arrival& arrival);
    bool has_candidates() const { return !candidates_.empty(); }
    /// The cells where a swap has ended since the last pass.
    const std::vector<Pos>& swap_items() const { return swap_items_; }

    GemInfo get_gem_info(Pos pos, std::optional<BonusType> bonus_type) {
        return dealer_->get_gem_info(pos, bonus_type);
    }

    void reset_combo() { combo_ = 0; }
    /// The step of the cascade that is being scored, from 1.
    int get_combo_coef() const;

private:
    bool check_bottom(Pos pos) const;
    void check_explode_gems();

    Board& board_;
    std::optional<GemDealer> dealer_;
    std::vector<Pos> candidates_;
    std::vector<Pos> swap_items_;
    int combo_ = 0;
    Scope scope_;
};

}  // namespace pendrake
