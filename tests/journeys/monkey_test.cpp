/*
 * Lets the monkey command loose on several editions and stages of progress, and checks in its
 * tally that it reached the places named for each. Each outing's settings, front end and progress
 * are applied before the start.
 */
#include "support/driven_game.h"

namespace pendrake {
namespace {

struct Outing {
    // Becomes the last part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    std::string name;
    int levels_passed = 0;
    std::vector<std::string> settings;
    FrontEndKind front_end = FrontEndKind::android;
    /// Lest it pass by never getting anywhere.
    std::vector<std::string> reaches;
};

struct Monkeying : testing::TestWithParam<Outing>, DrivenGame {};

TEST_P(Monkeying, BreaksNoRule) {
    options.settings = GetParam().settings;
    options.front_end = GetParam().front_end;
    set_levels_passed(GetParam().levels_passed);
    start();
    const Json tally = run("monkey {}", monkey_inputs(6000))["tally"];
    // The tally goes into the message, so a failure shows where the monkey did get to.
    for (const std::string& place : GetParam().reaches) EXPECT_TRUE(tally.contains(place)) << place << " in " << tally;
}

INSTANTIATE_TEST_SUITE_P(
    , Monkeying,
    testing::Values(Outing{"NewPlayer", 0, {}, FrontEndKind::android, {"GAMEPLAY", "level_complete", "buy_money"}},
                    Outing{"WithMailbox", 29, {"mobile=false"}, FrontEndKind::android, {"GAMEPLAY", "options"}},
                    Outing{"Debug", 70, {"debug=true"}, FrontEndKind::android, {"editor", "hammer"}},
                    Outing{"Standalone", 249, {"standalone.active=true"}, FrontEndKind::web, {"buy_boosters"}},
                    Outing{"WebPage", 140, {}, FrontEndKind::web, {"GAMEPLAY", "BUILDMAP"}}),
    [](const auto& outing) { return outing.param.name; });

}  // namespace
}  // namespace pendrake
