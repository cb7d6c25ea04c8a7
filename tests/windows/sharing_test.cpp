/*
 * Covers the dialogs that share an achievement or thank for invited friends: what gets posted,
 * what gets paid, and whether the texts and pictures are there. One test builds the sharing dialog
 * by hand around a platform object that collects posts. The others go through the running game,
 * and the language test restarts it for each language. The fixture starts with no coins, so the
 * money in the record is exactly what the dialogs paid.
 */
#include <filesystem>

#include "engine/display/lookout.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "shell/services/loading.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"
#include "support/driven_game.h"
#include "windows/friends/share_friends.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

// Collects posts instead of publishing them. Nothing clears the list, so a test that runs several
// dialogs sees a running total.
struct Wall : PlatformApi {
    using PlatformApi::PlatformApi;
    void share_achievement(const ShareParams& params) override { posts.push_back(params); }

    std::vector<ShareParams> posts;
};

struct Sharing : testing::Test, DrivenGame {
    Sharing() {
        set_levels_passed(13);
        set("init_user_data.money", 0);
        start();
    }
};

TEST_F(Sharing, PublishesOnlyWithTheBoxCheckedAndAlwaysHandsTheMapItsRecord) {
    // The box starts checked, so clicking it switches posting off. The numbers are totals after
    // each case, not posts per case: the one that posts has to stay last, or the cases after it
    // would have to expect 1 as well.
    const struct {
        std::vector<const char*> clicks;
        std::size_t posts;
    } cases[] = {{{"check_box", "button_continue"}, 0}, {{"button_close"}, 0}, {{"button_continue"}, 1}};

    game_data().loading_params.app_id = "77";
    game_data().platformApi = std::make_unique<Wall>(game_data().loading_params);
    const auto& posts = static_cast<Wall&>(*game_data().platformApi).posts;
    for (const auto& [clicks, expected] : cases) {
        int map_updates = 0;
        // Declared after the counter and before the dialog, the scope drops its listener before
        // the counter goes and after the dialog is gone.
        Scope scope(game_data().scheduler);
        ShareFriends dialog(game_data().ui(), *game_data().loading, *game_data().platformApi,
                            game_data().loading_params, game_data().config);
        scope.listen(dialog, UPDATE_MAP, [&] { ++map_updates; });
        dialog.init({.window_id = "share_friends", .map_params = std::make_shared<ShowParams>(), .level_id = 12});
        // The clicks look for buttons by name on the stage, so the dialog's clip has to be put
        // there by hand.
        game_data().stage.root().add(share(dialog.clip()), {512, 384});
        for (const char* name : clicks) click(name);
        // The map waits for this signal whether or not anything was posted, and must get it once.
        EXPECT_EQ(map_updates, 1);
        ASSERT_EQ(posts.size(), expected);
    }
    // Comparing parsed JSON makes the order of the keys irrelevant. The picture's name carries the
    // level id, 12.
    EXPECT_EQ(Json::parse(posts[0].object), Json({{"fb:app_id", "77"},
                                                  {"og:type", "game.achievement"},
                                                  {"og:title", posts[0].description},
                                                  {"og:image", "embedded_content/wall_post/wall_post_12.png"},
                                                  {"game:points", 10}}));
}

/// A server may list any level that the game has a picture for, and its dialog and post then need both texts.
TEST_F(Sharing, EveryLevelWithAPictureHasItsTextsInEveryLanguage) {
    std::vector<int> level_ids;
    for (const auto& file : std::filesystem::directory_iterator(test_bundle().root() / "embedded_content/wall_post")) {
        // "wall_post_12.png" has the stem "wall_post_12"; without the 10 letters of the prefix
        // "12" is left.
        level_ids.push_back(std::stoi(file.path().stem().string().substr(std::string_view("wall_post_").size())));
    }
    // Guards the loops below, which would pass without checking anything if the folder gave no
    // levels.
    ASSERT_THAT(level_ids, testing::Contains(12));
    for (const char* lang : {"en", "ru", "fr", "de"}) {
        quit();
        // The stored record goes, so that the next start takes its language from the settings
        // below.
        store.document.reset();
        // With no English to fall back on, a missing phrase shows as its key.
        set("init_user_data.lang", lang);
        set("langs", {lang});
        start();
        for (const int id : level_ids) {
            SCOPED_TRACE(fmt::format("{} in {}", id, lang));
            for (const char* length : {"short", "long"}) {
                const std::string text =
                    game_data().phrases->get_text({"general", "wall_post", fmt::format("{}_{}", length, id)});
                // The key itself contains "wall_post", so finding that in the text means the
                // phrase is not there.
                EXPECT_THAT(text, testing::Not(testing::HasSubstr("wall_post")));
            }
            show_window({{"window_id", "share_friends"}, {"level_id", id}});
            const Clip& dialog = session->game().windows().game_window()->clip();
            const auto* info = dynamic_cast<const TextField*>(find_in_view(dialog, "info_txt"));
            // The cast gives null both when the field is not found and when the node is no text
            // field.
            ASSERT_NE(info, nullptr);
            EXPECT_TRUE(info->fits());
            EXPECT_FALSE(dialog.clip("wall_post_holder").children().empty()) << "no picture";
            click("button_close");
        }
    }
}

TEST_F(Sharing, AnInvitedFriendIsPaidForOnceByEitherButton) {
    show_window({{"window_id", "friends_invited"}, {"users", {"10", "11", "12"}}});
    show_window({{"window_id", "friends_invited"}, {"users", {"12", "13"}}});
    click("button_close");
    // The first dialog pays for three friends: 3 * 15 = 45.
    EXPECT_EQ(record()["money"], 45);
    click("button_continue");
    // Friend 12 was paid for already, so the second dialog adds only the 15 for friend 13. The
    // record keeps the four different ids.
    EXPECT_EQ(record()["money"], 60);
    EXPECT_EQ(record()["invited_friends"].size(), 4U);
}

}  // namespace
}  // namespace pendrake
