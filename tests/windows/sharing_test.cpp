#include "engine/display/stage.h"
#include "shell/services/platform_api.h"
#include "support/driven_game.h"
#include "windows/friends/share_friends.h"

namespace pendrake {
namespace {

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
    const struct {
        std::vector<const char*> clicks;
        std::size_t posts;
    } cases[] = {{{"check_box", "button_continue"}, 0}, {{"button_close"}, 0}, {{"button_continue"}, 1}};

    game_data().loading_params.app_id = "77";
    game_data().platformApi = std::make_unique<Wall>(game_data());
    const auto& posts = static_cast<Wall&>(*game_data().platformApi).posts;
    for (const auto& [clicks, expected] : cases) {
        int map_updates = 0;
        Scope scope(game_data().scheduler);
        ShareFriends dialog(game_data());
        scope.listen(dialog, UPDATE_MAP, [&] { ++map_updates; });
        dialog.init({.window_id = "share_friends", .map_params = std::make_shared<ShowParams>(), .level_id = 12});
        game_data().stage.root().add(share(dialog.clip()), {512, 384});
        for (const char* name : clicks) click(name);
        EXPECT_EQ(map_updates, 1);
        ASSERT_EQ(posts.size(), expected);
    }
    EXPECT_EQ(Json::parse(posts[0].object), Json({{"fb:app_id", "77"},
                                                  {"og:type", "game.achievement"},
                                                  {"og:title", posts[0].description},
                                                  {"og:image", "embedded_content/wall_post/wall_post_12.png"},
                                                  {"game:points", 10}}));
}

TEST_F(Sharing, AnInvitedFriendIsPaidForOnceByEitherButton) {
    show_window({{"window_id", "friends_invited"}, {"users", {"10", "11", "12"}}});
    show_window({{"window_id", "friends_invited"}, {"users", {"12", "13"}}});
    click("button_close");
    EXPECT_EQ(record()["money"], 45);
    click("button_continue");
    EXPECT_EQ(record()["money"], 60);
    EXPECT_EQ(record()["invited_friends"].size(), 4U);
}

}  // namespace
}  // namespace pendrake
