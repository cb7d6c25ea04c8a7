/*
 * Drives a scripted lesson on a test board, from the swap it shows to the booster it asks for. The
 * fixture loads one phrase for tutorial 1 and notes each scene and tutorial event as a word in
 * `told`, so a test can compare the whole order of events at its end. Tests begin a lesson, make
 * moves through the board's input helpers and let the clock run with wait(), because steps come
 * and go over time. finish_tutorial() then hands the board back to ordinary play.
 */
#include <pugixml.hpp>

#include "board_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tutorial : testing::Test, TestBoard {
    Tutorial() {
        pugi::xml_document file;
        file.load_string(R"(<MAP><GAME_PLAY id="1"><EN>Swap these.</EN></GAME_PLAY></MAP>)");
        game_data.tutorial = read_tutorial(file, {"en"});
        listeners.listen(field, SHOW_SCENE, [this] { told.push_back("open"); });
        // `hide` is looked at first, so `interactive` is dereferenced just for updates that do not
        // hide, and those must carry a value there.
        listeners.listen(field, UPDATE_TUTORIAL, [this](const TutorialUpdate& update) {
            told.push_back(update.hide ? "hide" : *update.interactive ? "step" : "done");
        });
    }

    void open() {
        // Cells are column, then row. The first row reads a a b a, so exchanging {2, 0} and {3, 0}
        // lines up three a's.
        start({"a/s1 a/s1 b/s3 a/s2", "c/s1 c/s1 d/s1 c/s1", "e e f e/uB1"});
        field.start_tutorial(1);
        wait(100ms);
    }

    bool layers_are_empty() const { return tutorial_holder->children().empty() && hand_holder->children().empty(); }

    std::vector<std::string> told;
};

TEST_F(Tutorial, LetsOnlyTheShownMoveThrough) {
    open();
    EXPECT_THAT(field.valid_swaps(), ElementsAre(Swap{{2, 0}, {3, 0}}));
    wait(1100ms);
    EXPECT_EQ(hand_holder->children().at(0)->position(), at({2, 0}));

    play({3, 2}, {2, 2});
    EXPECT_THAT(sounds, IsEmpty()) << "under the cover";
    // This would line up three c's in the second row, and in ordinary play it would be a good
    // move. The step refuses it because it is not the pair shown.
    play({3, 1}, {2, 1});
    EXPECT_EQ(times_heard("bad_move"), 1) << "in the light, but not the move";
    wait(7s);
    EXPECT_EQ(count_in("hint_holder"), 0);

    // The cells are given in the opposite order to the shown swap, and it still counts as the same
    // move.
    swap({3, 0}, {2, 0});
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(field.tutorial_step());
    wait(2s);
    ASSERT_TRUE(field.tutorial_step());
    EXPECT_THAT(field.tutorial_step()->boosters, ElementsAre(BonusId::hammer));
    EXPECT_EQ(stage.node_at(panels.get_booster_info(BonusId::hammer).pt), nullptr);
    EXPECT_NE(stage.node_at(panels.get_booster_info(BonusId::broom).pt), nullptr);

    // A slip of the hand is no lesson: the hammer is neither taken elsewhere nor used up.
    const int hammers = game_data.user_data.bonuses(BonusId::hammer);
    drop(BonusId::hammer, {0, 0});
    wait(3s);
    EXPECT_TRUE(field.tutorial_step());
    EXPECT_EQ(game_data.user_data.bonuses(BonusId::hammer), hammers);
    drop(BonusId::hammer, *field.tutorial_step()->hand_end);
    wait(3s);
    EXPECT_EQ(game_data.user_data.bonuses(BonusId::hammer), hammers - 1);
    EXPECT_THAT(told, ElementsAre("open", "step", "hide", "step", "hide", "done"));
    EXPECT_THAT(field.valid_swaps(), IsEmpty());
    field.finish_tutorial();
    EXPECT_TRUE(field.takes_moves());
    EXPECT_FALSE(field.valid_swaps().empty());
}

TEST_F(Tutorial, ARefusedSwapOfASpecialGemNeitherFiresNorCollectsIt) {
    start({"a/s1 a/s1 b/s3 a/s2", "c/s1 c/s1 Q6/s1 c/s1"});
    field.start_tutorial(1);
    wait(100ms);
    // As when the targets' slots are shown after the special gem has come to rest.
    panels.wanted = {GemType::bonus, 6};
    panels.amount = 1;
    swap({2, 1}, {3, 1});
    settle();
    EXPECT_EQ(times_heard("bad_move"), 1);
    EXPECT_THAT(panels.collected, IsEmpty());
    EXPECT_TRUE(shows({"a a b a", "c c Q6 c"}));
}

TEST_F(Tutorial, TheShownMoveWaitsUntilAWrongOneIsUndone) {
    open();
    // The right swap follows at once, while the wrong pair is still on its way back, so it is not
    // counted. Repeated a second later, it is.
    swap({0, 0}, {1, 0});
    swap({3, 0}, {2, 0});
    EXPECT_EQ(moves, 0);
    wait(1s);
    swap({3, 0}, {2, 0});
    EXPECT_EQ(moves, 1);
}

TEST_F(Tutorial, AStepThatCannotBeFollowedIsLeftOut) {
    // With no hammer to use, the second step is skipped: "done" follows the first "hide" directly.
    game_data.user_data.set_bonuses(BonusId::hammer, 0);
    open();
    swap({3, 0}, {2, 0});
    wait(3s);
    EXPECT_THAT(told, ElementsAre("open", "step", "hide", "done"));
    EXPECT_TRUE(layers_are_empty());
}

TEST_F(Tutorial, AStepGoesWhenTheOverlayEnds) {
    open();
    field.finish_tutorial();
    wait(5s);
    EXPECT_TRUE(layers_are_empty());
}

TEST_F(Tutorial, GoesWithItsLevelAndIsNeverShownAgain) {
    open();
    field.destroy_field();
    EXPECT_TRUE(layers_are_empty());
    open();
    // The second open() adds no word to the list, and destroying the field adds no "hide".
    EXPECT_THAT(told, ElementsAre("open", "step"));
}

TEST_F(Tutorial, OpensWithoutStepsInADebugRunAndIsNotRecorded) {
    game_data.config.set("debug=true");
    open();
    EXPECT_THAT(told, ElementsAre("open", "done"));
    EXPECT_FALSE(game_data.user_data.tutorial_shown(0));
    EXPECT_FALSE(layers_are_empty()) << "the board waits for the phrases";
    field.finish_tutorial();
    EXPECT_TRUE(layers_are_empty());
    EXPECT_GT(field.valid_swaps().size(), 1U) << "no step gates the moves";
}

}  // namespace
}  // namespace pendrake
