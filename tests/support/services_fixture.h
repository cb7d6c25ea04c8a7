#pragma once

#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "support/fake_http.h"
#include "support/test_machine.h"

namespace pendrake {

/// The bundle's data files, read once for all tests of a program.
const Tables& test_tables();

/// The built-in configuration with changes such as "init_user_data.money=0".
Config config_with(std::initializer_list<std::string_view> settings);

/// A machine with `game_data` as it is once a guest has started: a new record, the real tables and the asset library.
/// The front end is the bare interface, which does nothing; a test may put another in its place.
struct ServicesFixture : TestMachine {
    explicit ServicesFixture(Config config = {}, std::uint64_t seed = 1);

    /// Marks the first `count` levels as passed.
    void pass_levels(int count, int stars = 3);

    FakeHttp http;
    GameData game_data;
    GameUtils& utils = *game_data.utils;
    UserData& user_data = game_data.user_data;
};

}  // namespace pendrake
