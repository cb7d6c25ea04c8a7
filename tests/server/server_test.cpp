/*
 * Calls the game server over HTTP as the game and the networks do, and checks its answers and the
 * records it keeps. `act` signs the data and adds the player's session; form fields given by a
 * test stay in place of those the fixture would add, which is how a test spoils a single part of a
 * good request. A refused request comes back as null, with the reason in `refusal`, and
 * `record_of` reads a record through `init`. That read has an effect of its own, since the server
 * notes what the game has been told, so its place in a test matters.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "server_fixture.h"

namespace pendrake::server {
namespace {

struct Server : testing::Test, ServerFixture {
    Json pay(const std::string& user_id, const std::string& payment_id, const std::string& item = "pendrake_money_1") {
        return pay_on_facebook(user_id, payment_id, item);
    }
    // Player 1 asks which of 1, 2 and 3 can be sent a gift; the answer leaves out player 1 and
    // whoever has had one from them that day.
    Json giftable() { return act("1", R"({"gift_friends": true, "user_ids": "1,2,3"})")["gift_friends"]; }
};

TEST_F(Server, KeepsEachNetworksRecordsAcrossARestart) {
    const Json levels(250, {{"level_id", 0}, {"stars", 3}, {"score", 12345}});
    // The id holds a quote, a semicolon and comment marks, which must be stored as plain text, and
    // `lang` below holds characters that a form has to escape.
    const std::string awkward_id = "x');DROP/**/TABLE/**/players;--";
    act(awkward_id, Json{{"save", true}, {"reward_ads", true}, {"levels_passed", levels}, {"lang", "a+b &=ё"}}.dump());
    restart();

    const Json record = record_of(awkward_id);
    EXPECT_EQ(record["levels_passed"], levels);
    EXPECT_EQ(record["lang"], "a+b &=ё");
    EXPECT_EQ(record["money"], 400);
    // These two keys tell the server what to do and are not the player's data, so they must not
    // end up in the record.
    EXPECT_FALSE(record.contains("save") || record.contains("reward_ads"));
    net_id = "vk";
    EXPECT_EQ(record_of(awkward_id)["levels_passed"], Json::array());
}

TEST_F(Server, KeepsTheLivesOnItsOwnClock) {
    act("1", R"({"save": true, "hearts_info": {"hearts": 2, "timestamp": 1000}})", {{"time_delta", "500"}});
    EXPECT_EQ(record_of("1")["hearts_info"]["timestamp"], 1500);

    // The payment's form carries no `time_delta`, yet its answer is in the player's own time: 1500
    // - 500 = 1000, and the present less 500. The server has therefore kept the delta that came
    // with the save.
    const Json lives = pay("1", "p", "pendrake_unlimit")["hearts_info"];
    EXPECT_EQ(lives["timestamp"], 1000);
    EXPECT_EQ(lives["unlimit"], Json({{"timestamp", 1'800'000'000 - 500}, {"duration", 24}}));
}

TEST_F(Server, RefusesBadRequestsAndChangesNothing) {
    const std::string save = R"({"save": true, "money": 1})";
    // `act` signs whatever data it is given, so a row without fields is well signed and is refused
    // for its content. A row with fields keeps a good save and spoils one part of the form around
    // it.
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
        // What would break the game's own rules later, or make every request that reads the record slow.
        {R"({"save": true, "bonuses": {"hammer": 3, "broom": -5}})"},
        {R"({"save": true, "money": -1})"},
        {R"({"save": true, "money": 1.5})"},
        {R"({"save": true, "money": "1"})"},
        {R"({"save": true, "hearts_info": {"hearts": 1, "delta": -2}})"},
        {R"({"save": true, "hearts_info": {"hearts": 5, "unlimit": {"duration": -24}}})"},
        {R"({"save": true, "levels_passed": [{"level_id": 0, "stars": 4}]})"},
        {R"({"save": true, "levels_passed": [7]})"},
        {R"({"save": true, "lang": ")" + std::string(100, 'e') + R"("})"},
        {Json{{"save", true}, {"motto", std::string(16 * 1024, 'x')}}.dump()},
        {Json{{"save", true}, {"levels_passed", Json(1001, Json::object())}}.dump()},
        // Read back inside the reply to `init`, this would stand deeper than the game reads.
        {R"({"save": true, "achievements": )" + std::string(DEEPEST_JSON, '[') + std::string(DEEPEST_JSON, ']') + "}"},
        // Every proof of another player's session, of none, or of one that the network did not sign.
        {save, {{"auth_key", session_of("2").at("auth_key")}}},
        {save, {{"auth_key", ""}}},
        {save, {{"auth_key", facebook_signed_request({{"user_id", "1"}}, "guessed")}}},
    };
    // Puts an entry from player 2 into player 1's record before the snapshot, so that a refused
    // request which cleared or answered it would show.
    act("2", R"({"unlock_asked": true, "user_ids": "1", "level_id": 20})");
    const Json before{record_of("1"), record_of("2")};
    for (const auto& [data, fields] : cases) {
        // One row is 200,000 bytes long, so the trace takes only the beginning.
        SCOPED_TRACE(data.substr(0, 80));
        EXPECT_EQ(act("1", data, fields), nullptr);
        EXPECT_EQ(Json({record_of("1"), record_of("2")}), before);
    }
}

TEST_F(Server, KeepsARecordSmallWhateverItIsSent) {
    const auto save = [this](const std::string& key, std::size_t size) {
        return act("1", Json{{"save", true}, {key, std::string(size, 'x')}}.dump())["success"] == true;
    };
    const std::size_t largest_record = 256 * 1024;
    const std::size_t unknown = 16 * 1024 - 100;
    // Sixteen entries of 16,284 bytes come to 260,544, just under the 262,144 that a record may
    // hold. The seventeenth is no larger than the others and is refused for the total alone.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(save(fmt::format("motto{}", i), unknown));
    EXPECT_FALSE(save("motto16", unknown));
    EXPECT_FALSE(record_of("1").contains("motto16"));

    // Filled to a few bytes short of the most, the record cannot take a friend's request either.
    const std::size_t room = largest_record - json_text(record_of("1")).size() - std::string(R"(,"pad":"")").size();
    EXPECT_TRUE(save("pad", room - 4));
    EXPECT_EQ(act("2", R"({"unlock_asked": true, "user_ids": "1", "level_id": 20})"), nullptr);
    EXPECT_EQ(record_of("1")["asked_unlock"], Json::object());
}

TEST_F(Server, BelievesEachNetworkOnlyWhereItHasSignedWithItsSecret) {
    for (const char* network : {"ok", "vk", "fb"}) {
        SCOPED_TRACE(network);
        net_id = network;
        EXPECT_EQ(act("1", R"({"save": true, "money": 5})")["success"], true);
        EXPECT_EQ(act("1", R"({"save": true, "money": 7})", {{"auth_key", session_of("2").at("auth_key")}}), nullptr);
        EXPECT_EQ(refusal, "HTTP status 403");
        EXPECT_EQ(record_of("1")["money"], 5);
    }
    // What OK's session proves depends on its key, and VK's on the application.
    net_id = "ok";
    // The key changes while the proof beside it stays the one made for the fixture's key, so the
    // two no longer agree.
    EXPECT_EQ(act("1", R"({"init": true})", {{"session_key", "2"}}), nullptr);
    net_id = "vk";
    EXPECT_EQ(act("1", R"({"init": true})", {{"app_id", "another"}}), nullptr);
    const Form upload{{"image_url", "http://pictures/1.png"}, {"upload_url", "http://upload"}};
    EXPECT_TRUE(post("upload_image.php", "1", upload).contains("hash"));
    Form forged_upload = upload;
    forged_upload["auth_key"] = session_of("2").at("auth_key");
    EXPECT_EQ(post("upload_image.php", "1", forged_upload), nullptr);

    ServerSettings settings{.database_file = folder.path() / "other.db", .secrets = SECRETS};
    settings.config.set("sign_suffix", SUFFIX);
    settings.secrets.vk.clear();
    // This server has no VK secret, while the form below carries a proof made with the real one.
    // Such a server has nothing to check the proof against and must refuse it.
    GameServer without_secret(settings);
    const Listener other(without_secret, 0);
    const std::string data = R"({"init": true})";
    Form form = session_of("1");
    form.insert({{"net_id", "vk"}, {"user_id", "1"}, {"data", data}, {"sn", sign_request(data, SUFFIX)}});
    // Starts as null, so a reply that did not come could not pass for the expected refusal.
    Json answer;
    http.send({.url = other.base_url() + "server_request.php", .form = FormFields(form.begin(), form.end())},
              [&](const HttpReply& reply) { answer = reply.success ? Json(true) : Json(reply.error); });
    while (http.in_flight()) http.poll(10ms);
    EXPECT_EQ(answer, "HTTP status 403") << "an unset secret is no secret";
}

// OK signs the player's id and the session key run together, so a proof of "1" with the key "1" is also one of "11"
// with none, and one of "12" with "3abc" one of "123" with "abc".
TEST_F(Server, ReadsAnOkProofAsOnePlayerOnly) {
    net_id = "ok";
    for (const char* victim : {"11", "123"}) act(victim, R"({"save": true, "money": 5000})");
    const std::pair<std::string, std::string> unreadable[] = {
        {"11", ""}, {"1", "1"}, {"12", "3abc"}, {"1a", "bc"}, {"", "11abc"}, {"+12", "abc"},
    };
    // The signature is correctly made in each row, so the refusal rests on how the pair is
    // written: an id that is not made of digits alone, or a key that is empty or begins with a
    // digit. The pair `12` and `3abc` is refused for its key, `1a` and `bc` for its id.
    for (const auto& [user_id, session_key] : unreadable) {
        SCOPED_TRACE(user_id + "/" + session_key);
        const Form session{{"session_key", session_key},
                           {"auth_key", ok_session_signature(user_id, session_key, SECRETS.ok)}};
        EXPECT_EQ(act(user_id, R"({"save": true, "money": 0})", session), nullptr);
        // The same proof is also offered for the two players whose id could be read out of the
        // joined text.
        EXPECT_EQ(act("11", R"({"init": true})", session), nullptr);
        EXPECT_EQ(act("123", R"({"init": true})", session), nullptr);
    }
    EXPECT_EQ(record_of("11")["money"], 5000);
    EXPECT_EQ(record_of("123")["money"], 5000);

    // Any key that begins with something other than a digit is OK's to give.
    for (const char* session_key : {"abc", "-s-0f3a", "X1"}) {
        EXPECT_EQ(act("123", R"({"init": true})",
                      {{"session_key", session_key},
                       {"auth_key", ok_session_signature("123", session_key, SECRETS.ok)}})["success"],
                  true)
            << session_key;
    }
}

TEST_F(Server, TakesAPaymentOnlyOnTheNetworksSignedWord) {
    // Several rows keep the amount in step with the quantity, such as 0.745 for half of an item at
    // 1.49, so comparing the price is not enough to refuse them; the quantity has to be checked by
    // itself.
    const struct {
        const char* why;
        std::string item_id;
        Json proof;
        std::string signed_request;
    } forgeries[] = {
        {"another payment", "pendrake_money_1", {{"payment_id", "other"}}},
        {"not completed", "pendrake_money_1", {{"status", "initiated"}}},
        {"a cheaper item's price", "pendrake_money_5", {{"amount", "1.49"}}},
        {"another player's", "pendrake_money_1", {{"user_id", "fvictim"}}},
        {"nobody's", "pendrake_money_1", {{"user_id", nullptr}}},
        {"not a number", "pendrake_money_1", {{"amount", "nan"}}},
        {"no amount", "pendrake_money_1", {{"amount", nullptr}}},
        {"half a number", "pendrake_money_5", {{"amount", "1.49abc"}}},
        {"none bought", "pendrake_money_1", {{"amount", "0.00"}, {"quantity", 0}}},
        {"fewer than none", "pendrake_money_1", {{"amount", "-1.49"}, {"quantity", -1}}},
        {"a part of one", "pendrake_money_1", {{"amount", "0.745"}, {"quantity", 0.5}}},
        {"no quantity", "pendrake_money_1", {{"quantity", nullptr}}},
        {"an endless quantity", "pendrake_money_1", {{"amount", "inf"}, {"quantity", "inf"}}},
        {"unsigned", "pendrake_money_1", Json::object(), "test"},
        {"signed with another secret", "pendrake_money_1", Json::object(),
         facebook_signed_request({{"payment_id", "p"}}, "x")},
    };
    for (const auto& [why, item_id, proof, signed_request] : forgeries) {
        SCOPED_TRACE(why);
        // With no text of its own, a row has its changed payment signed properly by the fixture,
        // so the refusal comes from the content. The other rows send their text as it stands.
        if (signed_request.empty()) {
            EXPECT_EQ(pay_on_facebook("1", "p", item_id, proof), nullptr);
        } else {
            EXPECT_EQ(post("decode_payment_fb.php", "1",
                           {{"item_id", item_id}, {"payment_id", "p"}, {"signed_request", signed_request}}),
                      nullptr);
        }
        EXPECT_EQ(refusal, "HTTP status 403");
    }
    // The refused attempts have not used up the payment id `p`, which now brings 45,000 on top of
    // the first 400. The payment after it adds 750.
    EXPECT_EQ(pay_on_facebook("1", "p", "pendrake_money_5")["money"], 45400);
    EXPECT_EQ(pay_on_facebook("1", "q", "pendrake_money_1", {{"amount", 1.49}, {"quantity", "1"}})["money"], 46150)
        << "a number may come as a text, or not";
    // `url()` already ends in a slash, so this path has two in a row and finds no script.
    EXPECT_EQ(post("/decode_payment_fb.php", "1", {}), nullptr);
    EXPECT_EQ(refusal, "HTTP status 404");

    net_id = "ok";
    const Form notice{{"net_id", "ok"}, {"user_id", "1"}, {"item_id", "pendrake_money_5"}, {"payment_id", "q"}};
    Form forged = notice;
    forged["sig"] = ok_parameters_signature(notice, "guessed");
    EXPECT_EQ(fetch("ok_payment.php", FormFields(forged.begin(), forged.end())), nullptr);
    // The signature is right for the notice as it was, but the item is changed after signing, so
    // it no longer covers what is sent.
    forged["sig"] = ok_parameters_signature(notice, SECRETS.ok);
    forged["item_id"] = "pendrake_money_4";
    EXPECT_EQ(fetch("ok_payment.php", FormFields(forged.begin(), forged.end())), nullptr);
    EXPECT_EQ(refusal, "HTTP status 403");
    EXPECT_EQ(record_of("1")["money"], 400);
    // The id `q` has already been credited on Facebook; on this network it belongs to another
    // payment, and player 1 has a separate record that starts from 400.
    EXPECT_EQ(tell_of_ok_payment("1", "pendrake_money_5", "q")["success"], true);
    EXPECT_EQ(record_of("1")["money"], 45400);
}

// The digests are md5sum's.
TEST_F(Server, SignaturesCoverTheAgreedBytes) {
    // The pumpkin lies beyond the 16-bit range of Unicode. UTF-8 writes it in four bytes, while
    // the two halves of its surrogate pair, encoded one by one, take three bytes each; the
    // accepted digest covers that six-byte form.
    const std::string data = R"({"save":true,"motto":"🎃"})";
    EXPECT_EQ(act("1", data, {{"sn", "8da1eb74280f739d72b2ed82c506ca43"}})["success"], true) << "six bytes";
    EXPECT_EQ(act("1", data, {{"sn", "7ce5bec3ca20d6aa1e210daa5e19e0b4"}}), nullptr) << "four bytes";

    // And the networks' proofs of a session are those of md5sum and of Python's hmac, from the fixture's secrets.
    const std::pair<const char*, Form> sessions[] = {
        {"ok", {{"session_key", "session-1"}, {"auth_key", "e9b9f5ad4a7650e397d41666ed4800f6"}}},
        {"vk", {{"app_id", "pendrake"}, {"auth_key", "a68e1c8f67f2f5c2cee0db2284fbc191"}}},
        {"fb",
         {{"auth_key",
           "n-uD8FX19Y6Rx9nK4UpTJtVA4uB6CMr-gxWfT0fuyGY."
           "eyJhbGdvcml0aG0iOiJITUFDLVNIQTI1NiIsInVzZXJfaWQiOiIxIn0"}}},
    };
    // The written-out proofs stay in place of those the fixture would work out, so an error shared
    // by the server and the fixture's helpers could not hide here.
    for (const auto& [network, session] : sessions) {
        net_id = network;
        EXPECT_EQ(act("1", R"({"init": true})", session)["success"], true) << network;
    }

    const std::string query =
        "fb.do?session_key=session-2&method=friends.getAppUsers&format=JSON&application_key=A&resig=x";
    const std::string sig = "&sig=6ca975750ff07c1882277e65922e6d79";
    EXPECT_EQ(fetch(query + sig)["uids"], Json({"1", "3", "4", "5", "6", "7", "8", "9"}));
    // A parameter added after signing spoils the signature. This call reports it as an error code
    // inside a normal reply, not as an HTTP error.
    EXPECT_EQ(fetch(query + "&more=1" + sig)["error_code"], 104);
    // The people come back in the order in which they were asked for, 2 before 1.
    EXPECT_EQ(fetch("fb.do?method=users.getInfo&uids=2%2C1&fields=uid,first_name&sig=8c3f9f5b2ce5b2756da90c04beaa873f"),
              R"([{"uid": "2", "first_name": "Barnaby"}, {"uid": "1", "first_name": "Hazel"}])"_json);
}

TEST_F(Server, CreditsAPaymentOnceWhetherTheSaveOrTheProofComesFirst) {
    EXPECT_EQ(pay("1", "first")["money"], 1150);
    // The proof has already raised the money from 400 to 1150, so a save of the same total adds
    // nothing.
    act("1", R"({"save": true, "money": 1150})");

    // Here the game counts the 750 itself and saves 1900 before the proof arrives. The proof of
    // `second` then finds its money already there, while `third`, which no save has counted, adds
    // 750 to make 2650.
    act("1", R"({"save": true, "money": 1900})");
    EXPECT_EQ(pay("1", "second")["money"], 1900);
    EXPECT_EQ(pay("1", "third")["money"], 2650);

    restart();
    // Payments are remembered across a restart: `first` brings player 1 nothing more, and it is
    // refused to player 2 because it was another player's.
    EXPECT_EQ(pay("1", "first")["money"], 2650);
    EXPECT_EQ(pay("2", "first"), nullptr);
    EXPECT_EQ(pay("1", "fourth", "no_such_item"), nullptr);
    EXPECT_EQ(record_of("1")["payable"], true);
}

TEST_F(Server, ConfirmsAnOkPaymentOnceAndOnlyWhileItIsFresh) {
    net_id = "ok";
    const auto confirmed = [this] { return act("1", R"({"check_purchase": true})"); };
    EXPECT_EQ(confirmed(), Json({{"success", false}}));
    tell_of_ok_payment("1", "pendrake_money_1", "a");
    tell_of_ok_payment("1", "pendrake_money_2", "b");
    // Waiting payments are confirmed one to a request, the oldest first, and are then gone from
    // the queue.
    EXPECT_EQ(confirmed(), Json({{"success", true}, {"item_id", "pendrake_money_1"}, {"payment_id", "a"}}));
    EXPECT_EQ(confirmed(), Json({{"success", true}, {"item_id", "pendrake_money_2"}, {"payment_id", "b"}}));
    EXPECT_EQ(confirmed()["success"], false);

    tell_of_ok_payment("1", "pendrake_money_1", "c");
    // After a minute the payment is no longer confirmed to the game, but its money has been
    // credited all the same, as the last 750 in the sum below shows.
    pass(1min);
    EXPECT_EQ(confirmed()["success"], false);
    EXPECT_EQ(record_of("1")["money"], 400 + 750 + 3000 + 750);
}

TEST_F(Server, AGiftIsSentOnceADayAndTakenOnce) {
    const std::string gift = R"({"gift_money": true, "user_ids": "2"})";
    const std::string take = R"({"received_money": true, "user_id": "1"})";
    act("1", gift);
    EXPECT_EQ(giftable(), Json({"3"}));
    EXPECT_EQ(act("2", take)["success"], true);
    // The second gift of the day is not delivered, so player 2 has nothing more to take and keeps
    // 400 + 10 = 410.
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

    // Player 1's game has not read its record since the help came, so its empty mailbox cannot
    // mean that the help was used, and the server keeps it. `record_of` then tells the game of it,
    // and the same save afterwards does clear it.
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
    // Player 1 clears the invitation once it has been seen; the same acceptance sent again must
    // not bring it back.
    act("1", R"({"save": true, "accepted_invites": {}})");
    act("12", accept);
    EXPECT_EQ(record_of("1")["accepted_invites"], Json::object());
}

TEST_F(Server, OnlyStarsThatWereSentAreCollected) {
    act("1", R"({"ask_stars": true, "level_id": 20, "users": ["2", "3"]})");
    act("2", R"({"send_stars": true, "level_id": 20, "user_id": "1"})");
    // Player 2 alone has sent a star, so player 3 and the claimed 9 are ignored, and collecting a
    // second time leaves the count at 1.
    for (int i = 0; i < 2; ++i) act("1", R"({"collect_stars": true, "level_id": 20, "user_ids": "2,3", "stars": 9})");
    EXPECT_EQ(record_of("1")["stars_info"]["20"], R"({"users_gift": {"2": {"stars_collected": 1}}})"_json);
}

TEST_F(Server, RatesThoseWhoHavePlayed) {
    act("1", R"({"save": true, "levels_passed": [{"score": 10}]})");
    act("2", R"({"save": true, "levels_passed": [{"score": 30}, {"score": 5}]})");
    EXPECT_EQ(act("1", R"({"get_rating": true, "user_ids": "1,2,3"})")["rating"],
              R"([{"user_id": "2", "score": 35}, {"user_id": "1", "score": 10}])"_json);
    // Level 1 is the second entry of `levels_passed`. Player 1 has no such entry and is rated by
    // the 8 in the request, player 2 by the stored 5, and player 3, who has no score, is left out.
    EXPECT_EQ(act("1", R"({"get_level_rating": true, "level_id": 1, "score": 8, "user_ids": "2,3"})")["rating"],
              R"([{"user_id": "1", "score": 8}, {"user_id": "2", "score": 5}])"_json);
}

/// A caller on the loopback address who sends what it is given slowly, and hears whether the server lets it go.
class SlowCaller {
public:
    explicit SlowCaller(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    ~SlowCaller() { close(socket_); }

    // Without `MSG_NOSIGNAL`, writing to a connection that the server has closed would raise
    // SIGPIPE and end the test program.
    void send_bytes(std::string_view bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// The server has closed the connection, perhaps after an answer.
    bool let_go() {
        char buffer[4096];
        for (;;) {
            // Reads past whatever the server has answered until the state of the connection shows:
            // 0 bytes mean that it was closed, EAGAIN or EWOULDBLOCK that it is still open with
            // nothing to read, and another error that it is broken. `MSG_DONTWAIT` keeps the check
            // from blocking on an open connection.
            const ssize_t got = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0) return true;
            if (got < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }

private:
    int socket_;
};

// Each caller here stops within seconds, and calls only the test's own server.
TEST_F(Server, SlowCallersHoldNobody) {
    // The text stops inside a header, so whoever sends it has begun a request that does not end.
    const std::string head = "POST /gourdlight/php/server_request.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    std::vector<std::unique_ptr<SlowCaller>> trickling;
    // These callers are sent nothing here; the loop below gives them single letters, which do not
    // even complete a request line.
    for (int i = 0; i < 64; ++i) trickling.push_back(std::make_unique<SlowCaller>(listener->port()));
    SlowCaller silent(listener->port());
    silent.send_bytes(head);
    SlowCaller slow_form(listener->port());
    slow_form.send_bytes(
        "POST /gourdlight/php/server_request.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\n");

    std::atomic<bool> answered = false;
    std::jthread honest([this, &answered] {
        // The thread has a client of its own, so that it does not share the fixture's `http` with
        // the test's thread.
        CurlHttp own_http;
        const std::string data = R"({"init": true})";
        Form form = session_of("1");
        form.insert({{"net_id", net_id}, {"user_id", "1"}, {"data", data}, {"sn", sign_request(data, SUFFIX)}});
        own_http.send({.url = url() + "server_request.php", .form = FormFields(form.begin(), form.end())},
                      [&](const HttpReply& reply) { answered = reply.success; });
        while (own_http.in_flight()) own_http.poll(10ms);
    });

    // A byte every 200 ms keeps each trickling caller alive; the other two go quiet, and are let go.
    bool held_throughout = true;
    // Runs for at most 15 ticks of 200 ms, about 3 s, and stops early once the honest caller is
    // answered and the other two are let go. By then the slow form has sent at most 15 of the 1000
    // bytes it promised.
    for (int tick = 0; tick < 15 && !(answered && silent.let_go() && slow_form.let_go()); ++tick) {
        for (const auto& caller : trickling) {
            caller->send_bytes("x");
            held_throughout = held_throughout && !caller->let_go();
        }
        slow_form.send_bytes("x");
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(answered) << "while 64 slow callers were held";
    honest.join();
    EXPECT_TRUE(held_throughout);
    EXPECT_TRUE(silent.let_go()) << "a silent caller";
    EXPECT_TRUE(slow_form.let_go()) << "a caller whose form takes too long";
}

// The running listener was given port 0 and found a free one; asking for that same port by number
// must fail and not split the callers between two listeners.
TEST_F(Server, DoesNotShareItsPort) { EXPECT_THROW(Listener(*scripts, listener->port()), std::runtime_error); }

}  // namespace
}  // namespace pendrake::server
