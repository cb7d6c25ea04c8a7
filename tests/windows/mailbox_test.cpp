#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "shell/services/platform_api.h"
#include "support/driven_game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

struct Mailbox : testing::Test, DrivenGame {
    Mailbox() {
        set_levels_passed(1);
        set("mobile", false);
        set("init_user_data.money", 0);
    }

    /// The map opens the mailbox by itself when there is mail.
    void open_with(const char* mail) {
        const Json record = Json::parse(mail);
        for (const auto& [key, value] : record.items()) set("init_user_data." + key, value);
        start();
        wait(3s);
        ASSERT_EQ(state()["window"], "mailbox");
    }
    void reply(std::vector<std::string> users) {
        game_data().platformApi->send(NOTIFICATION_REPLY, {.users = std::move(users)});
        wait(1s);
    }
};

TEST_F(Mailbox, EachLetterIsTakenOnceAndTheNextMovesIntoView) {
    open_with(R"({"received_unlock": {"36": {"1": true}}, "received_money": {"2": true, "3": true},
                  "accepted_invites": {"4": true}})");
    EXPECT_FALSE(shows("money_invite"));
    click("accepted_invites/button_action", 1s);
    EXPECT_TRUE(shows("money_invite"));
    EXPECT_EQ(stored()["money"], 15);

    click("received_unlock/button_action", 1s);
    EXPECT_EQ(stored()["unlock_levels"]["36"]["users"], Json({{"1", true}}));
    EXPECT_THAT(game_data().user_data.received_unlock(), testing::IsEmpty());

    click("received_money/button_action", 1s);
    EXPECT_EQ(record()["money"], 25);
    EXPECT_THAT(game_data().user_data.received_money(), testing::ElementsAre("2"));
    ASSERT_EQ(record()["mailbox"].size(), 2U);
    EXPECT_EQ(record()["mailbox"][0]["user_id"], "2");

    click("button_close", 1s);
    EXPECT_TRUE(state()["window"].is_null()) << "taking letters must not queue the mailbox again";
}

TEST_F(Mailbox, HelpWithALockCountsOnlyWhenItsOwnNotificationReachedTheFriend) {
    open_with(R"({"asked_unlock": {"5": 36}})");
    reply({"5"});
    for (const std::vector<std::string>& others : {std::vector<std::string>{}, {"6"}}) {
        click("send_unlock/button_action");
        reply(others);
        reply({"5"});
    }

    click("send_unlock/button_action");
    click("button_close", 5s);
    EXPECT_EQ(game_data().user_data.asked_unlock().size(), 1U);
    reply({"5"});
    EXPECT_THAT(game_data().user_data.asked_unlock(), testing::IsEmpty());
}

TEST_F(Mailbox, HelpThatNoAnswerFollowsIsAwaitedOnlyForAWhile) {
    set("time_limited_offer.available", false);
    open_with(R"({"asked_unlock": {"5": 36}})");
    click("send_unlock/button_action");
    click("button_close", 5min);
    const GameWindows& windows = session->game().windows();
    EXPECT_EQ(windows.living_dialogs(), 1U);
    wait(6min);
    EXPECT_EQ(windows.living_dialogs(), 0U);
}

TEST_F(Mailbox, ALetterNamesItsFriendAsSoonAsTheProfileIsKnown) {
    open_with(R"({"received_money": {"2": true}, "asked_unlock": {"late": 36}})");
    EXPECT_EQ(text("name_txt"), "Barnaby Crumb");

    click("button_send_tab");
    EXPECT_EQ(text("name_txt"), "");
    game_data().roster.users_info["late"] = {.user_id = "late", .first_name = "Robin"};
    wait(5s);
    EXPECT_EQ(text("name_txt"), "Robin");
}

TEST_F(Mailbox, EveryKindOfRowFitsInEveryLanguage) {
    for (const char* lang : {"en", "ru", "fr", "de"}) {
        quit();
        store.document.reset();
        set("init_user_data.lang", lang);
        set("langs", {lang});
        open_with(R"({"received_unlock": {"36": {"1": true}}, "received_money": {"2": true}, "gift_friends": ["3"],
                      "accepted_invites": {"4": true}, "asked_unlock": {"no profile": 36}})");
        for (const char* tab : {"button_receive_tab", "button_send_tab"}) {
            click(tab);
            for (const Node* node : nodes_in_view(session->game().windows().game_window()->clip())) {
                const auto* field = dynamic_cast<const TextField*>(node);
                if (!field) continue;
                EXPECT_TRUE(field->fits() && field->text().find('[') == std::string::npos) << field->text();
            }
        }
    }
}

}  // namespace
}  // namespace pendrake
