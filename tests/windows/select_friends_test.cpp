/*
 * Drives the friend picker in its invitation and gift forms: who is listed, what the coin sum
 * says, and which answers from the front end count. The tests change the roster and user data of
 * the running game first, since the picker is opened on what they hold. Answers are sent through
 * the platform object, just as a front end's reply would arrive.
 */
#include "shell/services/platform_api.h"
#include "support/driven_game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Ids = std::vector<std::string>;

// Keeps the users of the latest invitation instead of showing it. The optional tells an invitation
// to nobody from one that was not asked for at all.
struct RecordingApi : PlatformApi {
    using PlatformApi::PlatformApi;
    void show_invite(const InviteParams& params) override { invited = params.users; }

    std::optional<Ids> invited;
};

struct FriendPicker : testing::Test, DrivenGame {
    FriendPicker() {
        set_levels_passed(1);
        start();
    }

    void open(std::string_view type) { show_window({{"window_id", "select_friends"}, {"type", type}}); }
    // Sends the reply and then gives an open dialog half a second to react, so that a check right
    // after it sees the outcome.
    void answer(Ids users) {
        FriendsReply reply{.users = std::move(users)};
        game_data().platformApi->send(NOTIFICATION_REPLY, reply);
        wait(500ms);
    }
    Ids gift_friends() { return game_data().user_data.gift_friends(); }
};

TEST_F(FriendPicker, InvitesThoseCheckedOnEveryPage) {
    // A dialog is handed the front end when it is made.
    auto recorder = std::make_unique<RecordingApi>(game_data().loading_params);
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays good.
    const RecordingApi& api = *recorder;
    game_data().platformApi = std::move(recorder);
    game_data().roster.invitable_friends.clear();
    for (int id = 1; id <= 16; ++id) game_data().roster.invitable_friends.push_back(std::to_string(id));
    // Friend 16 can be invited but has no user info, and must still be shown and picked.
    game_data().roster.users_info.erase("16");
    open("invite");
    // All 16 start checked, at 15 coins a friend: 16 * 15 = 240.
    EXPECT_THAT(text("info_txt"), HasSubstr("240"));
    EXPECT_NE(game_data().roster.users_info.at("1").image, nullptr);

    // This unchecks everyone. Stepping left from the first page must then change nothing, so that
    // friend_2 can still be clicked.
    click("check_box_all");
    click("button_left");
    click("friend_2");
    const Json first_place = run("where friend_1");
    click("button_right");
    click("button_right");
    EXPECT_FALSE(shows("friend_1"));
    EXPECT_EQ(run("where friend_16")["x"], first_place["x"]);
    click("friend_16");
    // Friends 2 and 16 were checked on different pages: 2 * 15 = 30.
    EXPECT_THAT(text("info_txt"), HasSubstr("30"));

    click("button_action");
    EXPECT_EQ(api.invited, Ids({"2", "16"}));
}

TEST_F(FriendPicker, OffersForCoinsOnlyFriendsWhoWereNotInvitedYet) {
    game_data().user_data.set_invited("2");
    open("invite");
    EXPECT_TRUE(shows("friend_1"));
    EXPECT_FALSE(shows("friend_2"));
    EXPECT_TRUE(shows("friend_3"));
    EXPECT_THAT(text("info_txt"), HasSubstr("30"));
}

TEST_F(FriendPicker, AFriendWhosePictureCannotBeHadKeepsThePlaceholder) {
    game_data().roster.users_info.at("1").pic_big = "global_library/users/nobody.jpg";
    open("invite");
    wait(1s);
    EXPECT_FALSE(shows("friend_1/PhotoSpiner"));
    EXPECT_EQ(game_data().roster.users_info.at("1").image, nullptr);
    // Friend 2 shows that the wait was long enough for a picture that does exist.
    EXPECT_NE(game_data().roster.users_info.at("2").image, nullptr);
}

TEST_F(FriendPicker, AGiftIsAwaitedNoLongerThanAnAnswerCanTake) {
    // This front end has no notifications, so no answer comes.
    game_data().user_data.set_gift_friends({"1"});
    open("gift_money");
    click("button_action");
    click("button_close");
    const GameWindows& windows = session->game().windows();
    wait(5min);
    // The closed picker lives on to hear the answer, and gives up somewhere between this check and
    // the one 11 minutes in.
    EXPECT_EQ(windows.living_dialogs(), 1U);
    // The timed offer may have opened meanwhile.
    wait(6min);
    EXPECT_EQ(windows.living_dialogs(), windows.game_window() ? 1U : 0U);
}

TEST_F(FriendPicker, GiftsCountOnlyOnTheAnswerToItsOwnNotificationEvenOnceClosed) {
    game_data().user_data.set_gift_friends({"1", "2", "3"});
    open("gift_money");
    // No gift has been sent yet, so this reply belongs to something else and friend 3 must stay.
    answer({"3"});
    click("button_action");
    click("button_close", 3s);
    EXPECT_THAT(gift_friends(), ElementsAre("1", "2", "3"));

    answer({"1", "2"});
    // The one notification was answered by the line before, so a second reply takes nobody off the
    // list.
    answer({"3"});
    EXPECT_THAT(gift_friends(), ElementsAre("3"));
}

TEST_F(FriendPicker, OnlyAnOpenInvitationPickerClosesOnAnAnswerThatNamesFriends) {
    open("invite");
    answer({});
    EXPECT_EQ(state()["window"], "select_friends");
    answer({"1"});
    EXPECT_NE(state()["window"], "select_friends");

    start();
    open("invite");
    // With no time to pass, the picker is only just closing when the next window is asked for. The
    // answer must not close that window in its place.
    click("button_close", 0ms);
    run("send SHOW_WINDOW {}", R"({"window_id": "options"})");
    answer({"1"});
    EXPECT_EQ(state()["window"], "options");
}

}  // namespace
}  // namespace pendrake
