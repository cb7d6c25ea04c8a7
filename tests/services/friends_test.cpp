/*
 * Checks what the session does with friends: the mailbox built from the record, the lists and
 * ratings handed to the game, and the replies passed on to the server. The tests write into the
 * record or the roster, call a method of utils, and then look at the record, at the calls made to
 * the page, or at the request that serve() returns. Nothing is reported to the server until
 * log_in() has run.
 */
#include "services/session_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using Friends = SessionTest;

TEST_F(Friends, TheMailboxListsWhatTheRecordHolds) {
    EXPECT_THAT(utils.generate_mailbox(), ElementsAre(MailboxEntry{MailboxEntry::Type::money_invite}));
    user_data.json().update(R"({"asked_unlock": {"7": "12"}, "received_unlock": {"20": {"8": 1, "9": 1}},
                                "received_money": {"4": 1}, "accepted_invites": {"5": 1}, "gift_friends": ["6"]})"_json);
    // Accepting moves the help of user 9 out of the mailbox and into unlock_levels, so of the two
    // helpers for level 20 only user 8 is still listed.
    user_data.accept_unlock({"9", 20});
    user_data.set_mailbox(utils.generate_mailbox());

    // The level asked for was stored as the text "12" and comes out as a number. The send_money
    // entry names no user.
    EXPECT_EQ(user_data.json()["mailbox"], R"([
        {"type": "send_unlock", "kind": "send", "user_id": "7", "level_id": 12},
        {"type": "received_unlock", "kind": "receive", "user_id": "8", "level_id": 20},
        {"type": "received_money", "kind": "receive", "user_id": "4"},
        {"type": "accepted_invites", "kind": "receive", "user_id": "5"},
        {"type": "send_money", "kind": "send"},
        {"type": "money_invite", "kind": "receive"}])"_json);
    // The entries read back from the record equal those generated, so storing them loses nothing.
    EXPECT_EQ(user_data.mailbox(), utils.generate_mailbox());
    EXPECT_EQ(user_data.json()["unlock_levels"], R"({"20": {"users": {"9": true}}})"_json);
}

TEST_F(Friends, NobodyIsInvitedTwice) {
    user_data.set_invited("2");
    EXPECT_THAT(utils.get_invitable_friends(), ElementsAre("1", "3"));
}

TEST_F(Friends, ThePlatformsRepliesAreReportedToTheGameServer) {
    utils.unlock_asked({{"1", "2"}, 20});
    utils.invitations_sent({.response = FriendsReply::Response{"cancelled"}});
    // Neither the request for help nor the cancelled invitation has reached the server, as nobody
    // is logged in yet.
    EXPECT_FALSE(http.in_flight());

    log_in();
    utils.unlock_asked({{"1", "2"}, 20});
    EXPECT_EQ(serve(), R"({"unlock_asked": true, "level_id": 20, "user_ids": "1,2"})"_json);
    utils.invitations_sent({.response = FriendsReply::Response{"r1", std::vector<std::string>{"1"}}});
    EXPECT_EQ(serve(), R"({"invitations_sent": true, "request_object_id": "r1"})"_json);
    utils.update_read_request({"1", "r2"});
    EXPECT_EQ(serve(), R"({"request_accepted": true, "user_id": "1", "request_object_id": "r2"})"_json);
}

TEST_F(Friends, ThePageIsAskedToReadEachRequest) {
    const ScriptedApi& api = log_in(NetId::fb);
    utils.parse_request_ids();
    game_data.roster.request_ids = "a,b";
    utils.parse_request_ids();
    // Two calls in all, one for each id between the commas and in their order. The first parse,
    // made before the roster had any ids, added none.
    EXPECT_EQ(Json(api.page_calls), R"([{"call_id": "read_request", "request_id": "a"},
                                        {"call_id": "read_request", "request_id": "b"}])"_json);
}

TEST_F(Friends, ALevelsRatingComesBestFirst) {
    log_in();
    std::string order;
    utils.get_level_rating({}, [&](const std::vector<Rating>& ratings) {
        for (const Rating& rating : ratings) order += rating.user_id;
    });
    // One score is text and the other a number. Compared as text, "90" would come before "100", so
    // the order "ba" shows that the scores are compared by value. The callback runs while this
    // reply is served, which is why the order is checked only afterwards.
    serve(R"({"success": true, "rating": [{"user_id": "a", "score": "90"}, {"user_id": "b", "score": 100}]})");
    EXPECT_EQ(order, "ba");
}

}  // namespace
}  // namespace pendrake
