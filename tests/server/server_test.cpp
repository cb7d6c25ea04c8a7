#include "server_fixture.h"

namespace pendrake::server {
namespace {

struct Server : testing::Test, ServerFixture {
    Json pay(const std::string& user_id, const std::string& payment_id, const std::string& item = "pendrake_money_1") {
        return post("/decode_payment_fb.php", user_id,
                    {{"item_id", item}, {"payment_id", payment_id}, {"signed_request", "proof"}});
    }
    Json giftable() { return act("1", R"({"gift_friends": true, "user_ids": "1,2,3"})")["gift_friends"]; }
};

TEST_F(Server, KeepsEachNetworksRecordsAcrossARestart) {
    const Json levels(250, {{"level_id", 0}, {"stars", 3}, {"score", 12345}});
    const std::string awkward_id = "x');DROP/**/TABLE/**/players;--";
    act(awkward_id, Json{{"save", true}, {"reward_ads", true}, {"levels_passed", levels}, {"lang", "a+b &=ё"}}.dump());
    restart();

    const Json record = record_of(awkward_id);
    EXPECT_EQ(record["levels_passed"], levels);
    EXPECT_EQ(record["lang"], "a+b &=ё");
    EXPECT_EQ(record["money"], 400);
    EXPECT_FALSE(record.contains("save") || record.contains("reward_ads"));
    net_id = "vk";
    EXPECT_EQ(record_of(awkward_id)["levels_passed"], Json::array());
}

TEST_F(Server, KeepsTheLivesOnItsOwnClock) {
    act("1", R"({"save": true, "hearts_info": {"hearts": 2, "timestamp": 1000}})", {{"time_delta", "500"}});
    EXPECT_EQ(record_of("1")["hearts_info"]["timestamp"], 1500);

    const Json lives = pay("1", "p", "pendrake_unlimit")["hearts_info"];
    EXPECT_EQ(lives["timestamp"], 1000);
    EXPECT_EQ(lives["unlimit"], Json({{"timestamp", 1'800'000'000 - 500}, {"duration", 24}}));
}

TEST_F(Server, RefusesBadRequestsAndChangesNothing) {
    const std::string save = R"({"save": true, "money": 1})";
    const struct {
        std::string data;
        Form fields;
    } cases[] = {
        {save, {{"sn", sign_request(save, "other")}}},
        {save, {{"sn", ""}}},
        {save, {{"net_id", "none"}}},
        {save, {{"user_id", "0"}}},
        {save, {{"user_id", ""}}},
        {save, {{"padding", std::string(2 << 20, 'x')}}},
        {"{"},
        {std::string(100'000, '[') + std::string(100'000, ']')},
        {R"({"money": 1})"},
        {R"({"save": true, "init": true, "money": 1})"},
        {R"({"save": true, "money": 1, "hearts_info": 7})"},
        {R"({"gift_money": true, "user_ids": "2,,3"})"},
        {R"({"unlock_asked": true, "user_ids": "2", "level_id": -1})"},
        {R"({"send_unlock": true, "user_id": "2"})"},
        {R"({"received_money": true, "user_id": "2"})"},
        {R"({"request_accepted": true, "user_id": "2", "request_object_id": "never-sent"})"},
        {R"({"stat": true, "bonus_id": "extra"})"},
    };
    act("2", R"({"unlock_asked": true, "user_ids": "1", "level_id": 20})");
    const Json before{record_of("1"), record_of("2")};
    for (const auto& [data, fields] : cases) {
        SCOPED_TRACE(data.substr(0, 80));
        EXPECT_EQ(act("1", data, fields), nullptr);
        EXPECT_EQ(Json({record_of("1"), record_of("2")}), before);
    }
}

// The digests are md5sum's.
TEST_F(Server, SignaturesCoverTheAgreedBytes) {
    const std::string data = R"({"save":true,"motto":"🎃"})";
    EXPECT_EQ(act("1", data, {{"sn", "8da1eb74280f739d72b2ed82c506ca43"}})["success"], true) << "six bytes";
    EXPECT_EQ(act("1", data, {{"sn", "7ce5bec3ca20d6aa1e210daa5e19e0b4"}}), nullptr) << "four bytes";

    const std::string query = "fb.do?session_key=2&method=friends.getAppUsers&format=JSON&application_key=A&resig=x";
    const std::string sig = "&sig=71a3af431a8d5209f3bfc915ed8e2a7e";
    EXPECT_EQ(fetch(query + sig)["uids"], Json({"1", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(fetch(query + "&more=1" + sig)["error_code"], 104);
    EXPECT_EQ(fetch("fb.do?method=users.getInfo&uids=2%2C1&fields=uid,first_name&sig=8c3f9f5b2ce5b2756da90c04beaa873f"),
              R"([{"uid": "2", "first_name": "Barnaby"}, {"uid": "1", "first_name": "Hazel"}])"_json);
}

TEST_F(Server, CreditsAPaymentOnceWhetherTheSaveOrTheProofComesFirst) {
    EXPECT_EQ(pay("1", "first")["money"], 1150);
    act("1", R"({"save": true, "money": 1150})");

    act("1", R"({"save": true, "money": 1900})");
    EXPECT_EQ(pay("1", "second")["money"], 1900);
    EXPECT_EQ(pay("1", "third")["money"], 2650);

    restart();
    EXPECT_EQ(pay("1", "first")["money"], 2650);
    EXPECT_EQ(pay("2", "first"), nullptr);
    EXPECT_EQ(pay("1", "fourth", "no_such_item"), nullptr);
    EXPECT_EQ(record_of("1")["payable"], true);
}

TEST_F(Server, ConfirmsAnOkPaymentOnceAndOnlyWhileItIsFresh) {
    net_id = "ok";
    const auto confirmed = [this] { return act("1", R"({"check_purchase": true})")["success"] == true; };
    EXPECT_FALSE(confirmed());
    post("ok_payment.php", "1", {{"item_id", "pendrake_money_1"}, {"payment_id", "a"}});
    EXPECT_TRUE(confirmed());
    EXPECT_FALSE(confirmed());

    post("ok_payment.php", "1", {{"item_id", "pendrake_money_1"}, {"payment_id", "b"}});
    pass(1min);
    EXPECT_FALSE(confirmed());
    EXPECT_EQ(record_of("1")["money"], 1900);
}

TEST_F(Server, AGiftIsSentOnceADayAndTakenOnce) {
    const std::string gift = R"({"gift_money": true, "user_ids": "2"})";
    const std::string take = R"({"received_money": true, "user_id": "1"})";
    act("1", gift);
    EXPECT_EQ(giftable(), Json({"3"}));
    EXPECT_EQ(act("2", take)["success"], true);
    act("1", gift);
    act("2", R"({"save": true})");
    EXPECT_EQ(act("2", take), nullptr);
    EXPECT_EQ(record_of("2")["money"], 410);

    pass(24h);
    EXPECT_EQ(giftable(), Json::array({"2", "3"}));
}

TEST_F(Server, HelpThatArrivesDuringPlayOutlastsThePlayersSaves) {
    const std::string empty_mailbox = R"({"save": true, "received_unlock": {}})";
    act("1", R"({"unlock_asked": true, "level_id": 20, "user_ids": "2,3"})");
    EXPECT_EQ(record_of("2")["asked_unlock"], Json({{"1", 20}}));
    act("2", R"({"send_unlock": true, "level_id": 20, "user_id": "1"})");
    EXPECT_EQ(record_of("2")["asked_unlock"], Json::object());

    act("1", empty_mailbox);
    EXPECT_EQ(record_of("1")["received_unlock"], R"({"20": {"2": true}})"_json);
    act("1", empty_mailbox);
    EXPECT_EQ(record_of("1")["received_unlock"], Json::object());
}

TEST_F(Server, AnInvitedFriendJoinsOnce) {
    const std::string accept = R"({"request_accepted": true, "user_id": "12", "request_object_id": "r1"})";
    act("1", R"({"invitations_sent": true, "request_object_id": "r1"})");
    act("12", accept);
    EXPECT_EQ(record_of("1")["accepted_invites"], Json({{"12", true}}));
    act("1", R"({"save": true, "accepted_invites": {}})");
    act("12", accept);
    EXPECT_EQ(record_of("1")["accepted_invites"], Json::object());
}

TEST_F(Server, OnlyStarsThatWereSentAreCollected) {
    act("1", R"({"ask_stars": true, "level_id": 20, "users": ["2", "3"]})");
    act("2", R"({"send_stars": true, "level_id": 20, "user_id": "1"})");
    for (int i = 0; i < 2; ++i) act("1", R"({"collect_stars": true, "level_id": 20, "user_ids": "2,3", "stars": 9})");
    EXPECT_EQ(record_of("1")["stars_info"]["20"], R"({"users_gift": {"2": {"stars_collected": 1}}})"_json);
}

TEST_F(Server, RatesThoseWhoHavePlayed) {
    act("1", R"({"save": true, "levels_passed": [{"score": 10}]})");
    act("2", R"({"save": true, "levels_passed": [{"score": 30}, {"score": 5}]})");
    EXPECT_EQ(act("1", R"({"get_rating": true, "user_ids": "1,2,3"})")["rating"],
              R"([{"user_id": "2", "score": 35}, {"user_id": "1", "score": 10}])"_json);
    EXPECT_EQ(act("1", R"({"get_level_rating": true, "level_id": 1, "score": 8, "user_ids": "2,3"})")["rating"],
              R"([{"user_id": "1", "score": 8}, {"user_id": "2", "score": 5}])"_json);
}

TEST_F(Server, DoesNotShareItsPort) { EXPECT_THROW(Listener(*scripts, listener->port()), std::runtime_error); }

}  // namespace
}  // namespace pendrake::server
