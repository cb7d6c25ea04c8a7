/*
 * Builds the services and wires them together, handing each the shared data and the services it
 * works with. Members are initialised in the order in which the header declares them, so an
 * initialiser may dereference only services declared above it. `platformApi` is declared last and
 * still empty here, so `Payments` and `Friends` take the pointer itself instead of what it points
 * to.
 */
#include "shell/services/game_data.h"

#include "shell/services/audio_manager.h"
#include "shell/services/boosters.h"
#include "shell/services/clip_pool.h"
#include "shell/services/data_manager.h"
#include "shell/services/friends.h"
#include "shell/services/game_utils.h"
#include "shell/services/ledger.h"
#include "shell/services/lives.h"
#include "shell/services/loading.h"
#include "shell/services/payments.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"

namespace pendrake {

GameData::GameData(const Machine& machine, Config configuration)
    : Machine(machine),
      config(std::move(configuration)),
      roster{.users_info = config->users_info, .invitable_friends = config->invitable_friends},
      loading(std::make_unique<Loading>(machine, config)),
      phrases(std::make_unique<Phrases>(language, user_data)),
      clip_pool(std::make_unique<ClipPool>(bundle)),
      data_manager(std::make_unique<DataManager>(*this)),
      ledger(std::make_unique<Ledger>(user_data, config, system, *data_manager)),
      lives(std::make_unique<Lives>(*ledger)),
      boosters(std::make_unique<Boosters>(*ledger)),
      payments(std::make_unique<Payments>(*ledger, platformApi, *data_manager, random, scheduler)),
      friends(std::make_unique<Friends>(user_data, roster, loading_params, *data_manager, platformApi)),
      utils(std::make_unique<GameUtils>(*this)),
      audio_manager(std::make_unique<AudioManager>(audio, scheduler, bundle, config, user_data)) {}

// Defined here, where the service classes are complete, because `unique_ptr` cannot delete a type
// that is only declared.
GameData::~GameData() = default;

}  // namespace pendrake
