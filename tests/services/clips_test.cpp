/*
 * Checks how clips are loaded, pooled, copied, reset and sent flying. Loading events and callbacks
 * write to one list, `heard`, so a test can check their order as well as their content. Remote
 * loads stay in the fake HTTP queue until the test answers or fails them, and the snapshot test
 * reads rendered pixels.
 */
#include <gmock/gmock.h>

#include "engine/display/sprite.h"
#include "engine/render/view.h"
#include "shell/services/game_events.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

struct Clips : testing::Test, ServicesFixture {
    Clips() {
        scope.listen(utils, LOADING, [this](const WaitParams& wait) {
            heard.push_back(wait.percents ? std::to_string(*wait.percents) : "waiting");
        });
        scope.listen(utils, LOADED, [this] { heard.push_back("loaded"); });
    }

    void load_background(int location_id) {
        utils.load_gameplay_bg(location_id, [this](const ClipPtr& clip) { heard.emplace_back(clip->class_name()); });
    }

    std::vector<std::string> heard;
    // Declared after `heard`, so it is destroyed before the list its listeners write to.
    Scope scope{scheduler};
};

TEST_F(Clips, BackgroundsAreSharedAndRoomsAreNot) {
    // Ids count from 0 and class names from 1, so 9 gives Bg10, just as room 7 gives Hidden8
    // below. A bundled background sends no loading event.
    load_background(9);
    EXPECT_THAT(heard, ElementsAre("Bg10"));
    EXPECT_EQ(game_data.loading->gameplay_bgs.at(0)(), game_data.loading->gameplay_bgs.at(0)());
    const ClipPtr room = game_data.loading->hiddens.at(7)();
    EXPECT_EQ(room->class_name(), "Hidden8");
    EXPECT_NE(room, game_data.loading->hiddens.at(7)());
}

TEST_F(Clips, AnotherBackgroundIsLoadedOnceBehindTheOverlay) {
    game_data.config.set(R"(urls.gameplay_bgs="https://files.test/")");
    load_background(10);
    const HttpRequest& request = http.waiting.at(0).request;
    EXPECT_EQ(request.url, "https://files.test/bg11.clip");
    // With a total of 0 there is no percentage to work out, so this is heard as "waiting". The
    // next call is 99.9 percent and is cut down to 99.
    request.on_progress(10, 0);
    request.on_progress(999, 1000);
    http.answer(R"(<clips><clip name="LoadedBg"/></clips>)");
    load_background(10);
    EXPECT_THAT(heard, ElementsAre("waiting", "99", "loaded", "LoadedBg", "LoadedBg"));
}

TEST_F(Clips, AFailedLoadDoesNotLeaveTheOverlayUp) {
    for (int load = 0; load < 2; ++load) {
        utils.load_swf("https://files.test/a.clip", [](const ClipPtr&) { ADD_FAILURE(); });
    }
    // One load fails outright and the other gets markup that breaks off. Both must still send
    // LOADED, and neither may run its callback.
    http.fail();
    http.answer("<clips><clip");
    EXPECT_THAT(heard, ElementsAre("loaded", "loaded"));
}

TEST_F(Clips, ThePoolHandsBackTheOldestMadeVisible) {
    const ClipPtr first = utils.reuse_or_make("MovingMoney");
    const ClipPtr second = utils.reuse_or_make("MovingMoney");
    first->set_visible(false);
    utils.recycle(first);
    utils.recycle(second);
    EXPECT_EQ(utils.get_recycled("MovingHeart"), nullptr);
    // Both clips are in the pool, and the one recycled first comes out first. It was hidden when
    // it went in, so the pool has to show it again.
    EXPECT_EQ(utils.reuse_or_make("MovingMoney"), first);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(utils.get_recycled("MovingMoney"), second);
    EXPECT_FALSE(utils.check_recycled("MovingMoney"));
}

TEST_F(Clips, ASnapshotCoversItsItemAndHoldsWhatOverlapsIt) {
    constexpr Color RED = Color::rgb(0xff0000);
    const ClipPtr container = Clip::create();
    // The copy must come out at full size even though its container is scaled to nothing.
    container->set_scale(0);
    const ClipPtr holder = container->add(Clip::create(), {10, 10});
    const SpritePtr item = holder->add(Sprite::shape(WHITE, rectangle({0, 0, 20, 20})));
    container->add(Sprite::shape(RED, rectangle({20, 0, 40, 40})));

    const ClipPtr copy = stage.root().add(GameUtils::copy_bitmap(*item, *container));
    // Emptying the container shows that the copy does not depend on the originals.
    container->remove_children();
    Rasterizer rasterizer;
    const Bitmap seen = View(1024, 768).photograph(stage.root(), rasterizer);
    EXPECT_EQ(copy->bounds(), (Rect{10, 10, 20, 20}));
    // The item covers 10 to 30 across and the red shape starts at 20. So 15 is white, 25 is red,
    // and 35 is cut off because it lies outside the item.
    EXPECT_EQ(seen.row(20)[15], WHITE.premultiplied());
    EXPECT_EQ(seen.row(20)[25], RED.premultiplied());
    EXPECT_NE(seen.row(20)[35], RED.premultiplied());
}

TEST_F(Clips, AResetReachesEveryNestedClipButNotTheClipItself) {
    const ClipPtr outer = test_bundle().make("RotCoin");
    // A plain clip sits between the two, so the reset has to go deeper than direct children.
    const ClipPtr inner = outer->add(Clip::create())->add(test_bundle().make("RotCoin"));
    for (const ClipPtr& clip : {outer, inner}) clip->go_to_and_play(5);
    GameUtils::reset_clip(*outer);
    EXPECT_EQ(outer->frame(), 5);
    EXPECT_EQ(inner->frame(), 1);
    EXPECT_FALSE(inner->playing());
}

TEST_F(Clips, ASequenceEndsWithItsLastArrival) {
    Emitter sender;
    scope.listen(sender, SOUND_EVENT, [this](const SoundObj& sound) { heard.push_back(sound.sound_name); });
    const ClipPtr holder = stage.root().add(Clip::create());
    // The callback must come after both sounds, and by then the holder must have no children left,
    // or "too soon" is recorded.
    utils.move_sequence(scope, sender, {"MovingMoney", holder, {0, 0}, {90, 90}, 2, 50ms, 800ms, "add_coin"},
                        [&] { heard.push_back(holder->children().empty() ? "done" : "too soon"); });
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("add_coin", "add_coin", "done"));
}

}  // namespace
}  // namespace pendrake
