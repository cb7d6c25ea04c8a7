#pragma once

#include "engine/scope.h"
#include "level/level_context.h"

namespace pendrake {

class DataManager;
class UserData;

/// The coin counter. It opens the coin shop with SHOW_WINDOW, except in the standalone edition, and sends UPDATE_MONEY
/// when a collected coin has come in.
class UserMoney : public Emitter {
public:
    UserMoney(const LevelContext& context, Clip& clip, UserData& record, DataManager& data_manager);

    void display_money();
    void update_user_data() { display_money(); }
    Point get_coin_pt() const;
    /// The coin at that stage point is the player's at once; the counter shows it when its picture lands.
    void move_gem_money(ClipPtr picture, Point pt);
    /// Counts the coins whose flight the end of the level has cut short.
    void destroy();

private:
    LevelContext context_;
    UserData& record_;
    DataManager& data_manager_;
    Clip& clip_;
    Node& coin_;
    int coins_in_flight_ = 0;
    Scope scope_;
};

}  // namespace pendrake
