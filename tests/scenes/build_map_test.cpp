/*
 * Plays the town square through timed steps: a won level builds an item, the item's story follows,
 * and the back button hands over to the map. `scenes` collects both the stories and the way back,
 * so its size tells whether a story was told.
 */
#include "scene_fixture.h"
#include "scenes/build_map/game_build_map.h"

namespace pendrake {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Square = SceneFixture<GameBuildMap>;

// Level ids start at 0, so id 3 is the fourth level; its story has id 4.
const ShowParams FOURTH_LEVEL_WON{.level_id = 3, .level_complete = true, .new_level = true, .animate = true};

TEST(TownSquare, BuildsTheNewItemTellsItsStoryAndHandsTheWinOnToTheMap) {
    Square square(4);
    square.scene.show_build_map(FOURTH_LEVEL_WON);
    EXPECT_FALSE(square.shows("item_1"));
    square.wait(600ms);
    EXPECT_EQ(square.times_heard("build_map_1"), 1);
    // The sound comes by 600 ms, but the story is still to come.
    EXPECT_THAT(square.scenes, IsEmpty());

    square.wait(6s);
    ASSERT_THAT(square.scenes, SizeIs(1));
    EXPECT_EQ(std::tie(square.scenes[0].type, square.scenes[0].id), std::tuple(TutorialType::build_map, 4));
    // The item is enlarged while its story is told, and leaving puts it back to 1.
    EXPECT_GT(square.part("item_1").scale_x(), 1);
    EXPECT_TRUE(square.shows("ArrowAnim"));

    square.click_on("button_back");
    const ShowParams& back = square.scenes.back();
    EXPECT_EQ(std::tie(back.scene_id, back.level_id, back.level_complete, back.new_level),
              std::tuple(SceneId::MAP, 3, true, true));
    EXPECT_EQ(square.part("item_1").scale_x(), 1);
}

TEST(TownSquare, LeavingEarlyTellsNoStoryNowOrAtTheNextVisit) {
    // The longer stay ends after the build sound and before the story.
    for (const Duration stay : {200ms, 1000ms}) {
        Square square(4);
        square.scene.show_build_map(FOURTH_LEVEL_WON);
        square.wait(stay);
        square.click_on("button_back");
        square.scene.show_build_map({});
        square.wait(4s);
        // The one scene is the return to the map; a story, then or now, would make it two.
        EXPECT_THAT(square.scenes, SizeIs(1));
        EXPECT_TRUE(square.shows("item_1"));
    }
}

TEST(TownSquare, ShowsWhatHasBeenEarnedAndRetellsIt) {
    Square square(10);
    int updates = 0;
    square.scope.listen(square.scene, UPDATE_TUTORIAL, [&] { ++updates; });
    square.scene.show_build_map({});
    EXPECT_FALSE(square.shows("item_3"));

    square.click_on("item_2");
    square.wait(7s);
    ASSERT_THAT(square.scenes, SizeIs(1));
    EXPECT_EQ(square.scenes[0].id, 8);
    EXPECT_EQ(updates, 1);
    // A retold story has no arrow, unlike a newly built item's.
    EXPECT_FALSE(square.shows("ArrowAnim"));
}

}  // namespace
}  // namespace pendrake
