#include "shell/services/game_utils.h"

#include "engine/system.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"

namespace pendrake {

GameUtils::GameUtils(GameData& game_data)
    : game_data_(game_data), user_data_(game_data.user_data), loader_(game_data), scope_(game_data.scheduler) {}

UnixTime GameUtils::rounded_now() const {
    return std::chrono::floor<std::chrono::seconds>(game_data_.system.device_time() + 500ms);
}

UnixTime GameUtils::whole_now() const {
    return std::chrono::floor<std::chrono::seconds>(game_data_.system.device_time());
}

bool GameUtils::pay(Coins price) {
    if (price > user_data_.money()) return false;
    user_data_.add_money(-price);
    return true;
}

void GameUtils::save(std::initializer_list<UserKey> keys) { game_data_.data_manager->save_user_data(keys); }

void GameUtils::succeed(const RuleCallback& callback, Coins delta_money) {
    if (callback) callback({.success = true, .delta_money = delta_money});
}

void GameUtils::fail(const RuleCallback& callback) {
    if (callback) callback({.success = false});
}

}  // namespace pendrake
