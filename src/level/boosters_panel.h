#pragma once

#include "engine/scope.h"
#include "gems/board_events.h"
#include "level/level_context.h"

namespace pendrake {

class Boosters;
class DataManager;
class UserData;

struct CursorRequest {
    BonusId bonus_id = BonusId::hammer;
    /// On the stage: where its icon was.
    Point pt;
};

/// The player has taken hold of a booster that is dragged; the board pays for it if it is used.
inline constexpr EventType<CursorRequest> BONUS_CURSOR_SELECT{"BONUS_CURSOR_SELECT"};
/// Not paid for yet, as only a quiet board can be shuffled.
inline constexpr EventType<> TRY_RESHUFFLE{"TRY_RESHUFFLE"};
/// These two have been paid for.
inline constexpr EventType<> APPLY_CANDIES{"APPLY_CANDIES"};
inline constexpr EventType<> APPLY_DRACULA{"APPLY_DRACULA"};

/// The shelf of boosters, which appear and then unlock as the player passes levels. Sends the events above, and
/// SHOW_WINDOW for a booster that has run out.
class BoostersPanel : public Emitter, public BoosterButtons {
public:
    /// The record has the stocks, and how far the player has come.
    BoostersPanel(const LevelContext& context, Clip& clip, const UserData& record, Boosters& boosters,
                  DataManager& data_manager);

    void update_panel();
    /// Shows the stocks.
    void update_boosters();
    /// A dragged booster returns to its button.
    void unset_cursor(const CursorEnd& end);
    BoosterInfo get_booster_info(BonusId booster) const override;
    bool any_in_hand() const override;

private:
    struct Button {
        BonusId id;
        Clip& clip;
        Clip& icon;
        /// Where the art has it.
        double pt_x;
    };

    const Button& button(BonusId id) const { return buttons_.at(static_cast<std::size_t>(id)); }
    /// Whether the player has come to the level of that number, counting from 1.
    bool reached(int level_number) const;
    bool usable(BonusId id) const;
    void reset(const Button& button);
    void press(const Button& button);
    void spend(BonusId id, const EventType<>& effect);

    LevelContext context_;
    const UserData& record_;
    Boosters& boosters_;
    DataManager& data_manager_;
    Clip& clip_;
    std::vector<Button> buttons_;
    Scope scope_;
};

}  // namespace pendrake
