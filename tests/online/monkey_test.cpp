/*
 * Lets a monkey loose on the whole game once per network, logged in to a real server with a
 * prepared record, and checks that its tally includes gameplay.
 */
#include "online_game.h"

namespace pendrake {
namespace {

struct Outing {
    std::string network;
    int levels_passed = 0;
};

struct OnlineMonkeying : testing::TestWithParam<Outing> {
    server::ServerFixture server;
};

// Logged in, the mailbox, the friends and the network's own payments are in reach as well.
TEST_P(OnlineMonkeying, BreaksNoRule) {
    OnlineGame game(server, GetParam().network);
    Json results = Json::array();
    // Level ids start at 0, so 60 levels passed become ids 0 to 59.
    for (int id = 0; id < GetParam().levels_passed; ++id) results.push_back({{"level_id", id}, {"stars", 3}});
    // The record is stored before log_in(), so the game starts from it.
    server.act(
        "1000",
        Json{{"save", true}, {"levels_passed", results}, {"presents_shown", {{"2", true}, {"100", true}}}}.dump());
    game.log_in();
    const Json tally = game.run("monkey {}", monkey_inputs(2000))["tally"];
    EXPECT_TRUE(tally.contains("GAMEPLAY")) << tally;
}

// The network's name ends the test's name, so gtest needs it unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(, OnlineMonkeying,
                         testing::Values(Outing{"ok", 1}, Outing{"fb", 60}, Outing{"vk", 130}, Outing{"mobile", 245}),
                         [](const auto& outing) { return outing.param.network; });

}  // namespace
}  // namespace pendrake
