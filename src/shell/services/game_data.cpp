#include "shell/services/game_data.h"

#include "shell/services/audio_manager.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {

GameData::GameData(const Machine& machine, Config configuration)
    : Machine(machine),
      config(std::move(configuration)),
      users_info(config->users_info),
      invitable_friends(config->invitable_friends),
      utils(std::make_unique<GameUtils>(*this)),
      data_manager(std::make_unique<DataManager>(*this)),
      audio_manager(std::make_unique<AudioManager>(*this)) {}

GameData::~GameData() = default;

}  // namespace pendrake
