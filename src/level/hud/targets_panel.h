#pragma once

#include <deque>

#include "gems/panels.h"
#include "level/hud/panel_item.h"
#include "level/level_targets.h"

namespace pendrake {

/// Every slot is done; sent once a level.
inline constexpr EventType<> LEVEL_COMPLETE{"LEVEL_COMPLETE"};
/// A collected fireball has landed in its slot.
inline constexpr EventType<> MONSTER_HURT{"MONSTER_HURT"};

/// Counts what the board collects towards the level's targets. Sends the events above, and SOUND_EVENT.
class TargetsPanel : public Emitter, public TargetCounter {
public:
    TargetsPanel(const LevelContext& context, Clip& clip);

    void update_panel(const Level& level);
    /// All that the level has, with their full amounts.
    const std::vector<Target>& get_targets() const { return targets_; }
    /// Those in the slots, with the amounts that are left.
    std::vector<Target> targets_left() const;
    /// Flies the popup's rows into the slots, and calls back when the first has landed.
    void move_targets(const TargetItems& rows, std::function<void()> on_complete);

    bool check_target_gem(const GemState& gem) const override;
    bool check_target_bonus(int id) const { return check_target_gem({{GemType::bonus, id}}); }
    void move_gem(const CollectedGem& collected) override;
    void tile_destroyed() override;

    /// Follows the counts, so it turns true before the last flight has landed.
    bool finished() const;

    /// While it is set, LEVEL_COMPLETE is not sent.
    bool level_complete = false;

private:
    void fly_into_slot(Node& part, const Node& place, std::function<void()> on_landing);
    void check_completion();

    LevelContext context_;
    Clip& clip_;
    std::deque<PanelItem> slots_;
    std::vector<Target> targets_;
};

}  // namespace pendrake
