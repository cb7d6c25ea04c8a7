/*
 * Runs the program from the loading bar to play, and checks the player's record, full screen, the
 * waiting overlay, failed logins, ad rewards and the notices about saving. Most tests use
 * DrivenGame, whose store outlives a session, so a test can restart the game or make writes fail
 * and then compare the record in memory with the stored one. Others build a HeadlessGame
 * themselves, or call a function directly. Texts are also measured in four languages, because a
 * longer translation may not fit its field.
 */
#include <ranges>

#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "shell/full_screen_source.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"
#include "support/driven_game.h"

namespace pendrake {
namespace {

struct MainTest : testing::Test, DrivenGame {};

TEST_F(MainTest, TheBarFollowsTheLoadAndTheGuestStartsWhenItEnds) {
    launch();
    // Percentages are cut, not rounded: 429 of 1000 shows 42%. With a second number of 0 the bar
    // still moves, and 9,999,999 stays at 99% while 10,000,000 below ends the load.
    const std::pair<LoadProgress, const char*> steps[] = {{{429, 1000}, "42%"}, {{9'999'999, 0}, "99%"}};
    for (const auto& [progress, shown] : steps) {
        session->system.progress = progress;
        wait(1s);
        EXPECT_EQ(text("percents_txt"), shown);
        EXPECT_EQ(state()["scene"], nullptr);
    }
    session->system.progress = {10'000'000, 0};
    wait(50ms);
    EXPECT_EQ(state()["scene"], "MAP");
    EXPECT_FALSE(shows("loader_bg") || shows("preloader_mc") || shows("curtain_layer"));
    EXPECT_TRUE(game_data().loading_params.is_guest());
    EXPECT_EQ(record()["money"], 400);
}

TEST_F(MainTest, TheRecordSurvivesARestart) {
    start();
    game_data().utils->bonus_buy({.bonus_id = BonusId::broom, .amount = 2});
    // Starting again ends the first session and opens another on the same store, so what is read
    // below has been through the stored document. The guest began with 400, so the brooms cost
    // 150.
    start();
    EXPECT_EQ(record()["money"], 250);
    EXPECT_EQ(record()["bonuses"]["broom"], 5);
}

TEST_F(MainTest, TheRecordAndTheDisplayAgreeOnFullScreen) {
    start();
    EXPECT_EQ(record()["full_screen"], false);
    session->system.set_full_screen(true);
    wait(50ms);
    EXPECT_EQ(record()["full_screen"], true);
    // The change is tested both ways: the display's own switch reaches the record, and so does
    // leaving by the key.
    run("key Escape");
    wait(50ms);
    EXPECT_EQ(record()["full_screen"], false);
}

TEST(FullScreenSource, HasTheScreensShapeWithTheStageInItsMiddle) {
    EXPECT_EQ(full_screen_source(1024, 768, 4.0 / 3), (Rect{0, 0, 1024, 768}));
    // On a tall screen the width stays and the height grows: 1024 / 0.625 is about 1638, and half
    // of the extra 870 lies above the stage, hence -435. On a wide one 768 * 16 / 9 is about 1365,
    // and half of the extra 341 gives -170.67.
    EXPECT_EQ(full_screen_source(1024, 768, 800.0 / 1280), (Rect{0, -435, 1024, 1638}));
    EXPECT_NEAR(full_screen_source(1024, 768, 1920.0 / 1080).x, -170.67, 0.01);
}

TEST_F(MainTest, AWaitBlocksAtOnceButIsSeenOnlyIfItLasts) {
    start();
    GameUtils& utils = *game_data().utils;
    utils.show_loading();
    const Node& overlay = *find_in_view(session->stage.root(), "Waiting");
    // The overlay takes input from the first moment, while it is still fully transparent.
    EXPECT_EQ(session->stage.node_at({5, 5})->parent(), &overlay);
    wait(390ms);
    utils.hide_loading();
    utils.show_loading();
    wait(390ms);
    // Hiding began the delay anew, so 780 ms after the first call nothing is seen yet. This
    // repeated call does not begin it anew: 20 ms later, 410 ms after the second call, the overlay
    // shows. The progress of -3 reads as 0%.
    utils.show_loading(-3);
    EXPECT_EQ(overlay.alpha(), 0);
    wait(20ms);
    EXPECT_EQ(overlay.alpha(), 1);
    EXPECT_EQ(text("percents_txt"), "0%");
    // Calls are not counted: one hide ends the wait although show_loading was called twice since
    // the last one.
    utils.hide_loading();
    EXPECT_FALSE(shows("Waiting"));
}

TEST_F(MainTest, AFailedLoginLeavesTheStartUpScreenWithALineThatSaysSo) {
    set("standalone.active", true);
    set("urls.php_url", "http://127.0.0.1:1/php/");
    start();
    // Leaves time for the login to be tried and given up; by then the overlay must be gone, or it
    // would cover the line.
    wait(10s);
    EXPECT_EQ(state()["scene"], nullptr);
    EXPECT_THAT(text("status_txt"), testing::HasSubstr("log in"));
    EXPECT_FALSE(shows("Waiting"));
}

TEST_F(MainTest, AnAdIsRewardedOnlyWhenARewardIsConfigured) {
    start();
    game_data().platformApi->send(REWARD_USER);
    EXPECT_EQ(record()["money"], 400);
    // The configuration is changed in the running game, and the next reward already uses it: 400 +
    // 25 = 425.
    game_data().config.set("ads.reward.money", 25);
    game_data().platformApi->send(REWARD_USER);
    EXPECT_EQ(record()["money"], 425);
}

}  // namespace
}  // namespace pendrake

namespace pendrake {
namespace {

TEST_F(MainTest, ADamagedRecordIsMendedAndThePlayerToldBrieflyWhereTheOldOneIs) {
    // The record has negative money and a level without a score. Mending sets the money to 0 but
    // keeps the level. The language survives too, so the notice is in German.
    store.document = R"({"info": {"lang": "de", "money": -5, "levels_passed": [{"level_id": 0, "stars": 2}]}})";
    start();
    EXPECT_EQ(record()["money"], 0);
    EXPECT_EQ(record()["levels_passed"].size(), 1);
    wait(1s);
    EXPECT_THAT(text("txt"), testing::HasSubstr("aside"));
    EXPECT_THAT(text("txt"), testing::HasSubstr("repariert"));
    const Node* notice = find_in_view(session->stage.root(), "StoreNotice");
    ASSERT_NE(notice, nullptr);
    bool takes_click = false;
    // The node under the point may be a child of the notice, so the walk goes up through the
    // parents to find out whether the notice would take the click.
    for (const Node* under = session->stage.node_at({512, 46}); under; under = under->parent())
        takes_click = takes_click || under == notice;
    EXPECT_FALSE(takes_click);
    wait(8s);
    EXPECT_FALSE(shows("StoreNotice"));
}

TEST_F(MainTest, EveryWordOnTheProgressFitsInEveryLanguage) {
    start();
    DataManager& store = *game_data().data_manager;
    const std::string folder = "~/.local/share/pendrake";
    // The messages are sent by hand, so no write has to fail. This local store is the game's data
    // manager and hides the fixture's TestStore of the same name.
    const std::function<void()> words[] = {
        [&] {
            store.send(SAVE_FAILED, {StoreFault::full, folder});
        },
        [&] {
            store.send(SAVE_FAILED, {StoreFault::unwritable, folder});
        },
        [&] {
            store.send(SAVE_FAILED, {StoreFault::other, folder});
        },
        [&] { store.send(SAVES_HELD); },
        [&] { store.send(SAVED_AGAIN); },
        [&] {
            store.send(RECORD_SET_ASIDE, {folder + "/Pendrake.json.unreadable-12", false});
        },
        [&] {
            store.send(RECORD_SET_ASIDE, {folder + "/Pendrake.json.unreadable-12", true});
        },
    };
    // Kept across the languages as well, so the first word in Russian is compared with the last
    // one in English.
    std::string previous;
    for (const char* lang : {"en", "ru", "fr", "de"}) {
        game_data().user_data.set_lang(lang);
        for (const auto& say : words) {
            say();
            wait(500ms);
            // The notice is the topmost text of its name.
            const Json shown = run("texts");
            // The driver lists texts from the bottom up, so the first match from the end is the
            // one on top. The view refers to shown, which must outlive it.
            const auto topmost = shown["texts"] | std::views::reverse;
            const auto field = std::ranges::find(topmost, Json("txt"), [](const Json& text) { return text["name"]; });
            ASSERT_NE(field, topmost.end()) << lang;
            // Each word takes the place of the one before.
            EXPECT_NE((*field)["text"], previous) << lang;
            previous = (*field)["text"];
            EXPECT_TRUE((*field)["fits"].get<bool>()) << lang << ": " << (*field)["text"];
            EXPECT_GE((*field)["size"].get<double>(), 16) << lang << ": " << (*field)["text"];
        }
    }
}

TEST(RefusedStore, TheStartUpScreenSaysWhyTheGameGoesNoFurtherInALineToRead) {
    MemoryStore store;
    Startup startup = Options().startup(test_bundle());
    // A long folder name makes the line long, which is the hard case for the fit checks below.
    const std::string folder = "/home/somebody-with-a-long-name/.local/share/pendrake";
    startup.refused_store = SaveFailure{StoreFault::unwritable, folder};
    HeadlessGame game(test_bundle(), store, startup, {});
    Driver driver(game, 1);
    game.wait(3s);
    // With a refused store the start stops before a game is made; the start-up screen is all there
    // is, and nothing is written to the store.
    EXPECT_EQ(game.main.game(), nullptr);
    Json said;
    const Json shown = driver.execute("texts");
    for (const Json& field : shown["texts"]) {
        if (field["name"] == "status_txt") said = field;
    }
    EXPECT_EQ(said["text"], "The game cannot start: " + folder + " cannot be written, so no progress could be kept.");
    EXPECT_EQ(store.document, std::nullopt);

    // Every reason, in every language, on the same line.
    const LanguageTable language = startup.read_tables(startup.config).language;
    TextField& line = game.main.game_data().stage.root().text("status_txt");
    for (const char* lang : {"en", "ru", "fr", "de"}) {
        for (const char* reason : {"full", "unwritable", "in_use", "other"}) {
            const Phrase* phrase = language.find({"game", "cannot_start", reason}, lang);
            ASSERT_NE(phrase, nullptr) << lang << " " << reason;
            // The phrases go one after another into the real field of the start-up screen, so its
            // own width and style decide whether they fit.
            line.set_text(format_phrase(phrase->text, {folder}, lang));
            EXPECT_TRUE(line.fits()) << line.text();
            EXPECT_GE(line.fitted_size(), 20) << line.text();
        }
    }
}

}  // namespace
}  // namespace pendrake

namespace pendrake {
namespace {

/// Where a part is seen on the stage.
Rect seen(const Clip& root, std::string_view name) {
    // A part that is not in view gives an empty rectangle, which could pass an overlap check for
    // the wrong reason. The bars are therefore checked for being non-empty first.
    const Node* node = find_in_view(root, name);
    return node ? node->stage_bounds() : Rect{};
}

TEST_F(MainTest, WhileProgressCannotBeWrittenASignStaysBesideTheBarsAndBringsTheLineBack) {
    set_levels_passed(1);
    start();
    const Clip& root = session->stage.root();
    // From here on the store refuses writes; the purchase below changes the record and so brings
    // on a save that fails.
    store.full = true;
    game_data().utils->bonus_buy({.bonus_id = BonusId::broom, .amount = 1});
    wait(1s);
    EXPECT_THAT(text("txt"), testing::HasSubstr("the disk is full"));
    const std::pair<const char*, std::vector<const char*>> screens[] = {
        {"the map", {"user_hearts", "user_money", "button_options"}},
        {"a level", {"left_panel", "button_menu", "playing_field_holder"}},
    };
    for (const auto& [screen, bars] : screens) {
        SCOPED_TRACE(screen);
        if (std::string_view(screen) == "a level") {
            click("level_item_2/level_icon", 1500ms);
            ASSERT_EQ(state()["scene"], "GAMEPLAY");
            // The line went away during the minute on the map, so the sign is clicked to bring it
            // back before its place is compared with the level's bars.
            click("store_sign");
        }
        for (const char* bar : bars) {
            ASSERT_FALSE(seen(root, bar).empty()) << bar;
            EXPECT_FALSE(seen(root, "store_sign").overlaps(seen(root, bar))) << bar;
            // The board is seen whole only once the line has gone.
            if (std::string_view(bar) != "playing_field_holder") {
                EXPECT_FALSE(seen(root, "StoreNotice").overlaps(seen(root, bar))) << bar;
            }
        }
        wait(1min);
        EXPECT_FALSE(shows("StoreNotice")) << "the line goes";
        EXPECT_TRUE(shows("store_sign")) << "the sign stays";
    }

    click("store_sign");
    EXPECT_THAT(text("txt"), testing::HasSubstr("the disk is full"));
    store.full = false;
    // Nothing changes the record after the store has room again, so the game must retry by itself
    // within this time. The stored record then equals the one in memory, the broom included.
    wait(10s);
    EXPECT_FALSE(shows("store_sign"));
    EXPECT_THAT(text("txt"), testing::HasSubstr("saved again"));
    EXPECT_EQ(stored(), record());
}

}  // namespace
}  // namespace pendrake
