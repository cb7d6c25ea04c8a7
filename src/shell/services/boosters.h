#pragma once

#include "shell/services/economy.h"

namespace pendrake {

class Ledger;

/// Boosters, star locks, presents and the progress through the levels.
class Boosters {
public:
    explicit Boosters(Ledger& ledger) : ledger_(ledger) {}

    /// Takes a booster from the stock, or pays for opening a star lock.
    void bonus_use(const BonusRequest& request, const RuleCallback& callback = {});
    void bonus_buy(const BonusRequest& request, const RuleCallback& callback = {});
    int get_current_stars() const;
    int get_stars_earned() const;
    int get_stars_paid() const;
    int get_stars_gift() const;
    /// Grants the present that is due at that number of levels passed.
    void update_unexpected_present(const Present& present, int count);
    void tutorial_shown(int level_id);
    void update_achievements();
    void reset_game(const RuleCallback& callback = {});

private:
    Ledger& ledger_;
};

}  // namespace pendrake
