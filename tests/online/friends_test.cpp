/*
 * Tests what passes between players through one server: gifts, help with locks, wall posts and
 * invitations. Several clients, each with its own player number, share a server fixture; one acts,
 * and the other logs in afterwards to find the result. Because of this the order of logins is part
 * of each exchange. The checks read the client's record, the server's record or the open window,
 * depending on where the result should appear.
 */
#include "online_game.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

/// Two friends on one network. The map opens the mailbox by itself for a player who has mail.
struct Friends : testing::TestWithParam<std::string> {
    // Declared before the two games, so it is there when they are built and outlives them.
    server::ServerFixture server;
    OnlineGame giver{server, GetParam(), "1"};
    OnlineGame taker{server, GetParam(), "2"};
};

TEST_P(Friends, AGiftShowsInTheFriendsMailboxAndIsTakenOnce) {
    giver.log_in();
    giver.click("mailbox");
    giver.click("button_send_tab");
    giver.click("send_money/button_action");
    // OK has its own box for picking friends.
    if (GetParam() != "ok") giver.click("button_action");
    giver.click("sandbox_ok", 2s);

    taker.log_in();
    // Read after the login and before the click, so that the difference is the gift alone.
    const int before = taker.record()["money"];
    taker.click("received_money/button_action", 2s);
    EXPECT_EQ(taker.record()["money"], before + 10);

    // The second login starts from what was kept: a gift taken but not crossed off would be paid
    // or offered again here.
    taker.log_in();
    EXPECT_EQ(taker.record()["money"], before + 10);
    taker.click("mailbox");
    EXPECT_FALSE(taker.shows("received_money"));
}

TEST_P(Friends, HelpWithALockReachesTheFriendWhoAsked) {
    // Player 2's request is put to the server directly, so only the helper's side needs a client
    // at first.
    server.act("2", R"({"unlock_asked": true, "user_ids": "1", "level_id": 36})");
    giver.log_in();
    giver.click("send_unlock/button_action");
    // Turning the network's box down must leave the request in the mailbox, or the next click
    // would find nothing.
    giver.click("sandbox_cancel", 2s);
    giver.click("send_unlock/button_action");
    giver.click("sandbox_ok", 2s);
    EXPECT_FALSE(giver.shows("send_unlock"));

    taker.log_in();
    taker.click("received_unlock/button_action", 2s);
    // Logging in again shows that the help was stored: player 1 now stands among the helpers for
    // level 36, and the message is gone.
    taker.log_in();
    EXPECT_THAT(taker.game_data().user_data.unlock_levels(36), testing::ElementsAre("1"));
    EXPECT_THAT(taker.game_data().user_data.received_unlock(), testing::IsEmpty());
}

TEST_P(Friends, ASharedLevelReachesTheNetworksBox) {
    giver.log_in();
    giver.show_window({{"window_id", "share_friends"}, {"level_id", 12}});
    giver.click("button_continue");
    const std::string post = giver.game_data().utils->get_text({"general", "wall_post", "long_12"});
    EXPECT_THAT(giver.run("texts").dump(), testing::HasSubstr(post));
    giver.click("sandbox_ok");
    EXPECT_TRUE(giver.state()["window"].is_null());
}

INSTANTIATE_TEST_SUITE_P(On, Friends, testing::Values("ok", "fb"));

TEST(Invitations, OnOkArePaidAtOnceAndOnlyOnce) {
    server::ServerFixture server;
    OnlineGame game(server, "ok", "1");
    // Logs in anew each time, so the second round goes through the same clicks with what the first
    // has left behind.
    const auto invite = [&] {
        game.log_in();
        game.click("mailbox");
        game.click("money_invite/button_action");
        game.click("sandbox_ok", 2s);
    };
    const int before = server.record_of("1")["money"];
    invite();
    ASSERT_EQ(game.state()["window"], "friends_invited");
    game.click("button_continue", 2s);
    const Json record = server.record_of("1");
    ASSERT_FALSE(record["invited_friends"].empty());
    // Pays 15 coins for each friend named in the record, so three friends would bring 45.
    EXPECT_EQ(record["money"], before + 15 * std::ssize(record["invited_friends"]));

    // The same clicks now bring no notice of invited friends.
    invite();
    EXPECT_TRUE(game.state()["window"].is_null());
}

TEST(Invitations, OnFacebookArePaidWhenTheFriendJoins) {
    server::ServerFixture server;
    OnlineGame host(server, "fb", "1");
    host.log_in();
    std::string request_id;
    // Held in an optional so that reset() can end the listening while the host plays on. The
    // listener writes into request_id, which the newcomer needs later.
    std::optional<Scope> scope(host.game_data().scheduler);
    scope->listen(*host.game_data().platformApi, USERS_INVITED,
                  [&](const FriendsReply& reply) { request_id = reply.response.value().request; });
    host.click("mailbox");
    host.click("money_invite/button_action");
    EXPECT_TRUE(host.shows("friend_110"));
    host.click("button_action");
    host.click("sandbox_ok", 2s);
    scope.reset();
    EXPECT_EQ(host.state()["window"], "select_friends") << "the picker stays open, and no notice comes";
    host.click("button_close", 1s);
    host.click("mailbox");
    host.click("money_invite/button_action");
    EXPECT_FALSE(host.shows("friend_110")) << "an invited friend is not offered for coins again";

    OnlineGame newcomer(server, "fb", "110");
    // The request id among the start parameters ties the newcomer to the host's invitation, so it
    // must be added before the login.
    newcomer.options.params.push_back("request_ids=" + request_id);
    newcomer.log_in();

    // The host has to log in again to find the accepted invitation, which is then worth 15 coins
    // once and leaves the list.
    host.log_in();
    const int before = host.record()["money"];
    host.click("accepted_invites/button_action", 2s);
    EXPECT_EQ(server.record_of("1")["money"], before + 15);
    EXPECT_THAT(server.record_of("1")["accepted_invites"], testing::IsEmpty());
}

TEST(Invitations, OnTheDeviceGetNoAnswer) {
    server::ServerFixture server;
    OnlineGame game(server, "mobile");
    game.log_in();
    // Whether the box is confirmed or turned down, the picker must stay open and nobody be
    // recorded. It is closed after each choice so that the next one starts afresh.
    for (const char* choice : {"sandbox_cancel", "sandbox_ok"}) {
        SCOPED_TRACE(choice);
        game.show_window({{"window_id", "select_friends"}, {"type", "invite"}});
        ASSERT_TRUE(game.shows("button_action"));
        game.click("button_action");
        game.click(choice, 2s);
        EXPECT_EQ(game.state()["window"], "select_friends");
        EXPECT_THAT(game.record()["invited_friends"], testing::IsEmpty()) << "nobody is named as invited";
        game.click("button_close", 1s);
    }
}

}  // namespace
}  // namespace pendrake
