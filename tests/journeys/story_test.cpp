/*
 * Checks the stories and lessons: how clicks move through them, which moves a lesson allows, where
 * the panel stands and whether each translation fits. Expected phrases come from the game's own
 * tutorial data and are compared with the text on the stage. Some tests show a story directly and
 * others enter a level and let its lesson begin. The helpers need a running session, so start()
 * comes first.
 */
#include "bot/bot.h"
#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "level/game_play.h"
#include "support/driven_game.h"
#include "support/legibility.h"

namespace pendrake {
namespace {

struct StoryTest : testing::Test, DrivenGame {
    void tell(TutorialType type, int id) {
        session->game().show_scene({.scene_id = SceneId::TUTORIAL, .type = type, .id = id});
    }
    void next(Duration then = 100ms) {
        // Clicks a fixed point of the stage, then lets time pass. A story that is ready takes this
        // as a call for the next phrase.
        session->click({512, 300});
        wait(then);
    }
    // Empty when the story's text is not in view, so a closed panel can be compared like any other
    // phrase.
    std::string phrase() { return node("tutorial_scene/txt") ? text("txt") : ""; }
    const Node* node(std::string_view path) { return find_in_view(session->stage.root(), path); }
    std::vector<std::string> phrases(TutorialType type, int id, const std::string& lang = "en") {
        return game_data().tutorial.phrases(type, id, lang);
    }

    void begin_level(int level_id) {
        show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", level_id}});
        wait(4s);
        next(2s);
    }
    /// Tries every pair of neighbours in a row that has no cell of that swap.
    void swap_all_but(const Swap& spared) {
        // The items are read just once, for the size of the board, so refused swaps need no new
        // reading.
        const Json items = state()["level"]["items"];
        for (int row = 0; row < std::ssize(items); ++row) {
            for (int column = 0; column + 1 < std::ssize(items[row]); ++column) {
                const auto is_spared = [&](int x) { return Pos{x, row} == spared.from || Pos{x, row} == spared.to; };
                // Skips a pair as soon as one of its cells is spared. If the shown swap joins
                // columns 2 and 3 of a row, the pairs that start at columns 1, 2 and 3 are left
                // out.
                if (is_spared(column) || is_spared(column + 1)) continue;
                driver->execute(fmt::format("swap {} {} {} {}", column, row, column + 1, row));
                wait(600ms);
            }
        }
    }
    // Null while no step is being taught, which the tests wait on.
    const TutorialStep* step() { return session->game().game_play().playing_field().tutorial_step(); }
};

TEST_F(StoryTest, ClicksGoThroughThePhrasesExceptWhileTheCharacterEntersOrLeaves) {
    set_levels_passed(30);
    start();
    const std::vector<std::string> expected = phrases(TutorialType::game_map, 18);
    ASSERT_EQ(expected.size(), 3);
    tell(TutorialType::game_map, 18);
    // This click falls while the character is still entering and is ignored, so the first phrase
    // stands after the wait.
    next(1s);
    EXPECT_EQ(phrase(), expected[0]);
    EXPECT_EQ(text("name_txt"), "Rattlestraw");
    next();
    EXPECT_EQ(phrase(), expected[1]);
    next();
    // The click before this one brings the third and last phrase; this one sends the character
    // away.
    next();
    state();
    // Clicked while the character leaves: it must make no sound and must not cut the departure
    // short. The story is still up after one second and gone half a second later.
    next(1s);
    EXPECT_THAT(state()["sounds"], testing::IsEmpty());
    EXPECT_EQ(state()["tutorial"], true);
    wait(500ms);
    EXPECT_EQ(state()["tutorial"], false);
}

TEST_F(StoryTest, ALessonOfTwoStepsLetsOnlyTheShownMoveThrough) {
    set_levels_passed(2);
    start();
    begin_level(2);
    const std::vector<std::string> expected = phrases(TutorialType::game_play, 3);
    const GamePlay& scene = session->game().game_play();
    const PlayingField& board = scene.playing_field();

    for (std::size_t taught = 0; taught < 2; ++taught) {
        // The board may still be falling into place after the move before, so the step can take a
        // while to appear.
        ASSERT_TRUE(session->wait_until([&] { return step() != nullptr; }, 20s));
        wait(500ms);
        const Json moves = state()["level"]["moves"];
        // A copy, because the board changes with the move while the cells are still needed. at()
        // throws if no swap is valid.
        const Swap shown = board.valid_swaps().at(0);
        swap_all_but(shown);
        // A refused swap must cost no move, and the phrase must stay up.
        EXPECT_EQ(state()["level"]["moves"], moves);
        EXPECT_EQ(phrase(), expected[taught]);

        // A neighbour that was left selected would take the first press for a swap with itself.
        run("click {} {}", cell_point(scene, shown.from).x, cell_point(scene, shown.from).y);
        wait(1s);
        run("swap {} {} {} {}", shown.from.pos_x, shown.from.pos_y, shown.to.pos_x, shown.to.pos_y);
        wait(400ms);
        EXPECT_EQ(phrase(), "");
        // With the lesson out of the way, this click must do nothing: the count drops by one, for
        // the swap alone.
        next();
        EXPECT_EQ(state()["level"]["moves"], moves.get<int>() - 1);
    }
    // The third phrase teaches no move, so the sign for going on is what to wait for.
    ASSERT_TRUE(session->wait_until([&] { return shows("next_sign"); }, 20s));
    wait(100ms);
    EXPECT_EQ(phrase(), expected[2]);
    next(2s);
    EXPECT_EQ(state()["tutorial"], false);
    EXPECT_TRUE(board.takes_moves());
}

TEST_F(StoryTest, ThePanelKeepsClearOfWhatALessonPointsAt) {
    set_levels_passed(1);
    start();
    const Rect low{500, 640, 70, 70};
    const Rect high{500, 40, 70, 70};
    const Rect corner{40, 640, 70, 70};
    // Tries each height alone and both together, so the panel can't pass by always keeping to one
    // place.
    for (const std::vector<Rect>& areas : {std::vector{low}, {high}, {low, high}, {corner}}) {
        session->game().show_scene(
            {.scene_id = SceneId::TUTORIAL, .type = TutorialType::game_play, .id = 1, .keep_clear = areas});
        wait(1s);
        for (const Rect& area : areas) {
            for (const char* part : {"tutorial_scene/panel", "pers"})
                EXPECT_FALSE(node(part)->stage_bounds().overlaps(area)) << part;
        }
    }
}

TEST_F(StoryTest, EverythingThatTheGameTellsIsThereInEveryLanguageAndFits) {
    set_levels_passed(1);
    start();
    const auto& config = game_data().config;
    std::set<std::pair<TutorialType, int>> stories;
    // A map story is numbered by the level that comes next and a square story by the count itself:
    // a count of 5 asks for map story 6 but square story 5.
    for (const int passed : config->show_map_levels) stories.emplace(TutorialType::game_map, passed + 1);
    for (const int passed : config->build_map_levels) stories.emplace(TutorialType::build_map, passed);
    for (int id = 1; id <= std::ssize(game_data().levels); ++id) {
        // A room is listed even if it has no story, so a missing one fails below. An ordinary
        // level counts only if it has a lesson.
        const bool room = game_data().levels[id - 1]->is_hidden();
        if (room || game_data().tutorial.has(TutorialType::game_play, id)) stories.emplace(TutorialType::game_play, id);
    }

    for (const auto& [type, id] : stories) {
        SCOPED_TRACE(fmt::format("{} {}", TUTORIAL_TYPES[type], id));
        const std::vector<std::string> english = phrases(type, id);
        ASSERT_GE(english.size(), type == TutorialType::build_map ? 2 : 1);
        for (const std::string& lang : config->langs) {
            // Set before the scene is shown, as its texts are made in the language of that moment.
            game_data().user_data.set_lang(lang);
            const std::vector<std::string> told = phrases(type, id, lang);
            ASSERT_EQ(told.size(), english.size()) << lang;
            // Catches a translation that was left as a full copy of the English.
            EXPECT_EQ(told == english, lang == "en");

            // A lesson may have to use the narrowest panel.
            const std::vector<Rect> whole_board(type == TutorialType::game_play ? 1 : 0, Rect{270, 0, 754, 768});
            session->game().show_scene(
                {.scene_id = SceneId::TUTORIAL, .type = type, .id = id, .keep_clear = whole_board});
            // Until the overlay has faded in, nothing on it stands out as it will.
            wait(1s);
            const Clip& scene = session->stage.root().clip("tutorial_layer/tutorial_scene");
            if (type != TutorialType::game_play) {
                EXPECT_EQ(scene.frame_count(), told.size()) << "one cue for each phrase";
            }
            // Starts at the phrase already on show and clicks once after each, so the last click
            // ends the story before the next language begins.
            for (const std::string& line : told) {
                ASSERT_EQ(scene.text("txt").text(), line);
                // Shrinking a text to make it fit is allowed, but not below a size of 16.
                EXPECT_TRUE(scene.text("txt").fits() && scene.text("txt").fitted_size() >= 16) << line;
                EXPECT_TRUE(scene.text("name_txt").fits());
                expect_legible_texts(session->stage.root(), scene);
                next(0ms);
            }
        }
    }
}

}  // namespace
}  // namespace pendrake
