/*
 * Checks how the player's record is kept, first for a guest whose record lives in a local store,
 * then for a session with a game server. The local tests start games over a store that can refuse
 * writes and that remembers what was set aside. The server tests answer each request by hand and
 * can start a second game over the same store. Both compare the record in memory with the JSON
 * that was stored or sent, through damage, full disks, outages and restarts.
 */
#include <fmt/core.h>

#include "services/session_fixture.h"
#include "utils/md5.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

/// Counts what is done to it, and can refuse to be written.
struct WatchedStore : MemoryStore {
    // Refused attempts are counted too, which is how a test sees retries. A refused write leaves
    // the earlier document as it was.
    bool write(std::string_view text) override {
        ++writes;
        return !full && MemoryStore::write(text);
    }
    StoreFault fault() const override { return StoreFault::full; }
    // Moves the document out, so the store is empty until a new record is written. The fixed name
    // is what the listeners report back.
    std::optional<std::string> set_aside() override {
        aside = std::exchange(document, std::nullopt);
        return "Pendrake.json.unreadable-1";
    }
    std::string folder() const override { return "~/saves"; }

    int writes = 0;
    bool full = false;
    std::optional<std::string> aside;
};

struct LocalStore : testing::Test, TestMachine {
    /// Ends the program, if it runs, and starts it as a guest.
    UserData& start(Config config = {}) {
        game.reset();
        game.emplace(Machine{scheduler, stage, random, test_bundle(), audio, disk, http, system}, std::move(config));
        game->platformApi = std::make_unique<PlatformApi>(game->loading_params);
        // The listeners have to be in place before the load below, because damage to the record is
        // reported while it is being loaded.
        scope.emplace(scheduler);
        scope->listen(*game->data_manager, SAVE_FAILED,
                      [this](const SaveFailure& failure) { told.push_back(fmt::format("failed {}", failure.folder)); });
        scope->listen(*game->data_manager, SAVED_AGAIN, [this] { told.push_back("saved again"); });
        scope->listen(*game->data_manager, RECORD_SET_ASIDE, [this](const SetAside& aside) {
            told.push_back(fmt::format("{} {}", aside.whole ? "lost" : "mended", aside.copy));
        });
        // The callback has run by the time this call returns, so the reference returned next is to
        // the loaded record. A load that gives no record throws here and fails the test.
        game->data_manager->load_user_data([this](auto record) { game->user_data = std::move(record.value()); });
        return game->user_data;
    }
    Json stored() const { return Json::parse(disk.document.value())["info"]; }

    /// The stored document is read as `wanted`, which replaces it at once, and is first kept aside whole.
    void expect_mended(const std::string& document, const Json& wanted) {
        // In a loop, the game from the previous case is still alive here and ends inside start().
        // Ending it must therefore not write, or it would replace this document before it is read.
        disk.document = document;
        told.clear();
        EXPECT_EQ(start().json(), wanted);
        // Compared as text, so the copy must hold the document unchanged, including the parts that
        // could not be read.
        EXPECT_EQ(disk.aside, document);
        EXPECT_EQ(stored(), wanted);
        EXPECT_THAT(told, ElementsAre("mended Pendrake.json.unreadable-1"));
    }

    FakeHttp http;
    WatchedStore disk;
    // Declared after the HTTP and the disk it is built on, so it is destroyed before them. A
    // restart replaces the game while the disk keeps its document.
    std::optional<GameData> game;
    std::optional<Scope> scope;
    std::vector<std::string> told;
};

TEST_F(LocalStore, EveryRuleThatChangesTheRecordHasWrittenItBeforeItReturns) {
    start();
    EXPECT_EQ(stored(), game->user_data.json()) << "a new record is on the device from the start";
    GameUtils& utils = *game->utils;
    const std::pair<const char*, std::function<void()>> rules[] = {
        {"level_start", [&] { utils.level_start(); }},
        {"level_finished", [&] { utils.level_finished({.level_id = 0, .stars = 2, .score = 900}); }},
        {"bonus_use", [&] { utils.bonus_use({.bonus_id = BonusId::hammer}); }},
        {"bonus_buy", [&] { utils.bonus_buy({.bonus_id = BonusId::broom, .amount = 1}); }},
        {"buy_hearts", [&] { utils.buy_hearts({.amount = 1, .price = 250}); }},
        {"present", [&] { utils.update_unexpected_present({.id = Present::Id::coins, .amount = 99}, 2); }},
        {"purchase", [&] { utils.update_payment({.item_id = "pendrake_money_1"}); }},
        {"update_hearts", [&] { utils.update_hearts(); }},
    };
    for (const auto& [name, rule] : rules) {
        // No time passes between the rule and the comparison, so a write put off to a later frame
        // would fail here.
        rule();
        EXPECT_EQ(stored(), game->user_data.json()) << name;
    }
    // The comparisons above would also hold if a rule changed nothing, so this checks that the win
    // really arrived.
    EXPECT_EQ(stored()["levels_passed"][0]["stars"], 2);
    EXPECT_TRUE(told.empty());
}

TEST_F(LocalStore, AFullDiskIsToldTriedAgainAndToldWhenItTakes) {
    start();
    disk.full = true;
    game->utils->level_start();
    game->utils->level_finished({.level_id = 0, .stars = 3});
    EXPECT_THAT(told, ElementsAre("failed ~/saves")) << "once, not at every save";
    wait(1min);
    // The count includes the writes made before the disk filled up.
    EXPECT_GT(disk.writes, 5) << "it keeps trying";
    game->utils->bonus_use({.bonus_id = BonusId::hammer});
    wait(2min);
    game->utils->bonus_use({.bonus_id = BonusId::hammer});
    // Three minutes of failing and two more changes add just one message to the first.
    EXPECT_EQ(told.size(), 2) << "a reminder, a while later";

    disk.full = false;
    // Nothing asks for a save after the disk has room again. A retry has to bring the record
    // through by itself, with the win from the time of failure in it.
    wait(10s);
    EXPECT_EQ(told.back(), "saved again");
    EXPECT_EQ(stored(), game->user_data.json());
    EXPECT_EQ(stored()["levels_passed"][0]["stars"], 3);
}

TEST_F(LocalStore, AStoredRecordIsUsedAsItIs) {
    disk.document = R"({"info": {"money": 7, "levels_passed": [{"level_id": 0, "stars": 3, "score": 10}]}})";
    // Fields that are absent stay absent: no defaults are filled in, and a sparse record does not
    // count as damaged.
    EXPECT_EQ(start().json(), R"({"money": 7, "levels_passed": [{"level_id": 0, "stars": 3, "score": 10}]})"_json);
    EXPECT_EQ(disk.aside, std::nullopt);
    EXPECT_TRUE(told.empty());
}

/// Each record holds one value that cannot be, beside a win that must survive it.
TEST_F(LocalStore, OneBadValueCostsOnlyItselfAndTheRecordIsKeptAsideFirst) {
    const std::string won = R"("levels_passed": [{"level_id": 0, "stars": 2, "score": 10}])";
    // Each pair is the bad text and the fields expected from it. A number out of range goes to the
    // nearest limit: negative money becomes 0 and 1000000 hearts become 999. A value of the wrong
    // type, or too large to read such as 1e400, gives way to the default, here 400 money or 3
    // brooms. Fractions are rounded, so 1.5 becomes 2. A time ahead of the clock is pulled back to
    // 1800000000, and a negative one becomes 1799990999, which is 9001 seconds earlier.
    const std::pair<std::string, Json> cases[] = {
        {R"("money": 1e400)", R"({"money": 400})"_json},
        {R"("money": -1000000000000000000)", R"({"money": 0})"_json},
        {R"("money": "lots")", R"({"money": 400})"_json},
        {R"("bonuses": {"hammer": -3, "broom": [], "cloak": 2})",
         R"({"bonuses": {"hammer": 0, "broom": 3, "cloak": 2}})"_json},
        {R"("hearts_info": {"hearts": -5, "delta": -1000000000000, "timestamp": 1800000000})",
         R"({"hearts_info": {"hearts": 0, "delta": 0, "timestamp": 1800000000}})"_json},
        {R"("hearts_info": {"hearts": 1000000, "delta": 2, "timestamp": 1800000000})",
         R"({"hearts_info": {"hearts": 999, "delta": 2, "timestamp": 1800000000}})"_json},
        {R"("hearts_info": {"hearts": 1, "delta": 0, "timestamp": 99000000000})",
         R"({"hearts_info": {"hearts": 1, "delta": 0, "timestamp": 1800000000}})"_json},
        {R"("hearts_info": {"hearts": 1, "delta": 0, "timestamp": -7})",
         R"({"hearts_info": {"hearts": 1, "delta": 0, "timestamp": 1799990999}})"_json},
        {R"("tutorials_shown": 4)", R"({"tutorials_shown": {"empty": true}})"_json},
        {R"("money": 1.5)", R"({"money": 2})"_json},
        {R"("lang": "xx")", R"({"lang": "en"})"_json},
        {R"("lang": ")" + std::string(10 << 20, 'x') + '"', R"({"lang": "en"})"_json},
        {R"("lang": "\ud800")", R"({"lang": "en"})"_json},
        {R"("lang": "fr", "lang": "\udc00 \ud800")", R"({"lang": "fr"})"_json},
        {R"("zz": )" + std::string(100'000, '[') + std::string(100'000, ']'), Json::object()},
        {R"("achievements": )" + std::string(64, '[') + std::string(64, ']'), Json::object()},
        {R"("achievements": {"a": [1, {"b": )" + std::string(70, '[') + std::string(70, ']') + "}]}",
         R"({"achievements": {"a": [1, {}]}})"_json},
    };
    // The text cases fall back to "en", except that a readable "fr" survives a later unreadable
    // duplicate. Lists nested too deeply are dropped at the member that holds them: with 70 levels
    // under "b", that member goes and its neighbour 1 stays. The 100,000 levels must not exhaust
    // the stack.
    for (const auto& [bad, expected] : cases) {
        SCOPED_TRACE(bad);
        Json wanted = Json::parse("{" + won + "}");
        // Adds the expected fields beside the win. An empty object adds none, which means the bad
        // field disappears without a default in its place.
        wanted.update(expected);
        expect_mended(R"({"info": {)" + won + ", " + bad + "}}", wanted);
    }
    // The copy set aside is then the only one of the wins.
    expect_mended(R"({"info": {"levels_passed": {"0": {"stars": 3}}}})", R"({"levels_passed": []})"_json);
    // The key appears twice, and the later value is no record. Taking the last one would lose the
    // win, so the readable one must be kept.
    expect_mended(R"({"info": {)" + won + R"(}, "info": 5})", Json::parse("{" + won + "}"));
}

TEST_F(LocalStore, AGameEndedBeforeItHasTheRecordLeavesItStored) {
    const std::string document =
        R"({"info": {"money": 7, "levels_passed": [{"level_id": 0, "stars": 3, "score": 10}]}})";
    disk.document = document;
    // No load is asked for, so this game never gets the stored record. Ending it must not write
    // its own blank one over the player's.
    game.emplace(Machine{scheduler, stage, random, test_bundle(), audio, disk, http, system}, Config());
    game.reset();
    EXPECT_EQ(Json::parse(disk.document.value()), Json::parse(document));
}

/// The list is read by place, so an entry that no game writes is the result of the level at that place.
TEST_F(LocalStore, EveryLevelCountedAsPassedStaysPassed) {
    const Json won = R"({"level_id": 0, "stars": 2, "score": 10})"_json;
    // The bad entry stands at place 1, so its level_id becomes 1 whatever it said. Readable stars
    // and score are kept, with 2.5 stars rounded to 3. An entry that is no object becomes a result
    // with zeros instead of being removed.
    const std::pair<const char*, Json> cases[] = {
        {R"({"level_id": 1000000000, "stars": 3, "score": 20})", R"({"level_id": 1, "stars": 3, "score": 20})"_json},
        {R"({"level_id": -3, "stars": 3, "score": 20})", R"({"level_id": 1, "stars": 3, "score": 20})"_json},
        {R"({"level_id": 0, "stars": 2.5, "score": 20})", R"({"level_id": 1, "stars": 3, "score": 20})"_json},
        {"null", R"({"level_id": 1, "stars": 0, "score": 0})"_json},
        {"[7]", R"({"level_id": 1, "stars": 0, "score": 0})"_json},
    };
    for (const auto& [bad, expected] : cases) {
        SCOPED_TRACE(bad);
        // The doubled braces are literal braces to fmt. The bad entry stands between levels 0 and
        // 2, so dropping it would move the result of level 2 to place 1.
        expect_mended(fmt::format(R"({{"info": {{"levels_passed": [{}, {}, {}]}}}})", won.dump(), bad,
                                  R"({"level_id": 2, "stars": 1, "score": 5})"),
                      {{"levels_passed", {won, expected, R"({"level_id": 2, "stars": 1, "score": 5})"_json}}});
    }
}

TEST_F(LocalStore, WhatIsNoRecordIsSetAsideAndThePlayerToldWhere) {
    // None of these yields a record, so the game starts afresh with 400 money. The second breaks
    // off after a readable 7, and even that is not picked out.
    const std::string documents[] = {"", R"({"info": {"money": 7)", "[]", R"({"info": 3})", R"({"info": "\ud800"})"};
    for (const std::string& document : documents) {
        disk.document = document;
        told.clear();
        EXPECT_EQ(start().money(), 400);
        EXPECT_TRUE(disk.aside == document) << document.substr(0, 30);
        EXPECT_THAT(told, ElementsAre("lost Pendrake.json.unreadable-1"));
    }
}

struct GameServer : SessionTest {
    GameServer() {
        // The flag follows the latest event and does not count loads, so one LOADED clears it even
        // if other loads are still waiting.
        scope.listen(utils, LOADING, [this] { waiting = true; });
        scope.listen(utils, LOADED, [this] { waiting = false; });
    }

    void load() {
        data_manager.load_user_data([this](std::optional<UserData> record) { loads.push_back(std::move(record)); });
    }

    /// The next run on the same device, whose game server answers `init` with that.
    UserData& start_again(std::string init_reply) {
        // The first game stays alive beside this one. Both share the store, and the copied loading
        // parameters make this the same player, so saves left unsent by the first can be found.
        next.emplace(with(http), Config());
        next->loading_params = game_data.loading_params;
        next->platformApi = std::make_unique<ScriptedApi>(next->loading_params);
        next->data_manager->load_user_data(
            [this](std::optional<UserData> loaded) { next->user_data = std::move(loaded.value()); });
        // Answering the request runs the callback above, so the record is in place before the
        // reference to it is returned.
        serve(std::move(init_reply));
        return next->user_data;
    }

    // Runs while the members are being initialised, before the constructor's body, so the
    // listeners there hear nothing of the login.
    ScriptedApi& api = log_in();
    std::optional<GameData> next;
    bool waiting = false;
    std::vector<std::optional<UserData>> loads;
};

TEST_F(GameServer, ARequestCarriesTheSessionAndIsSigned) {
    game_data.config.set(R"(sign_suffix="suffix")");
    data_manager.update_stat({BonusId::extra_time_moves, 3, 100});
    // The signature below is the MD5 of exactly this text plus the suffix. A change in key order
    // or spacing would therefore change `sn`.
    const std::string data = R"({"amount":1,"bonus":true,"bonus_id":"extra","level_id":3,"money":100,"stat":true})";
    EXPECT_EQ(http.waiting.at(0).request.url, "https://server.test/php/server_request.php");
    EXPECT_EQ(http.waiting.at(0).request.form, (FormFields{{"net_id", "ok"},
                                                           {"user_id", "77"},
                                                           {"session_key", "session"},
                                                           {"auth_key", "signature"},
                                                           {"app_id", "app"},
                                                           {"data", data},
                                                           {"time_delta", "0"},
                                                           {"sn", md5_hex(data + "suffix")}}));
}

TEST_F(GameServer, TheRecordIsMovedOntoTheDevicesClock) {
    load();
    EXPECT_TRUE(waiting);
    serve(R"({"platform_data": {"server_init_timestamp": 5000000000, "money_gift": 11},
              "user_data": {"full_screen": true, "hearts_info": {"timestamp": 4999999940}}})");
    EXPECT_FALSE(waiting);
    EXPECT_EQ(game_data.config->money_gift, 11);
    // The server's clock reads 5000000000 and the device's 1800000000. The stored 4999999940 is 60
    // seconds before the server's time, so it becomes 60 seconds before the device's.
    EXPECT_EQ(loads.at(0)->hearts_info().timestamp, now() - 60s);
    EXPECT_FALSE(loads.at(0)->full_screen());
    // A zero time stays zero and is not shifted by the difference between the clocks.
    EXPECT_EQ(data_manager.convert_server_to_local_time({}), UnixTime());

    data_manager.save_notice("reward_ads");
    // Server time minus device time: 5000000000 - 1800000000.
    EXPECT_EQ(http.waiting.at(0).field("time_delta"), "3200000000");
    EXPECT_EQ(serve(), R"({"save": true, "reward_ads": true})"_json);
}

TEST_F(GameServer, AStartThatFailsSaysSoAndEndsTheWait) {
    for (int attempt = 0; attempt < 3; ++attempt) load();
    // The three waiting loads end in three ways: a failed request, a reply that is not JSON, and
    // JSON whose user_data is a list. The fourth load, further down, fails over its address.
    http.fail();
    http.answer("<html>");
    http.answer(R"({"user_data": []})");
    game_data.loading_params.php_url = "file:///";
    load();
    wait_frames(1);

    // Each load must call back once, even when it fails, or its caller would wait for ever.
    EXPECT_EQ(loads.size(), 4);
    for (const auto& record : loads) EXPECT_FALSE(record.has_value());
    EXPECT_FALSE(waiting || http.in_flight());
}

TEST_F(GameServer, ASaveIsSentAgainUntilTakenOneAtATimeAndNewestWins) {
    set_money(1);
    data_manager.save_user_data({UserKey::money});
    set_money(2);
    data_manager.save_user_data({UserKey::money, UserKey::bonuses});
    EXPECT_EQ(http.waiting.size(), 1) << "a save waits for the one before";
    http.fail();
    set_money(3);
    data_manager.save_user_data({UserKey::money});
    // After a failure, a new save does not go out at once but joins those held for the retry.
    EXPECT_FALSE(http.in_flight());
    wait(1s);
    const Json resent = serve("not JSON");
    // The values are those at the time of sending, and the keys are those of all the saves held.
    // So money is 3, and the bonuses asked for by the second save are there too.
    EXPECT_EQ(resent["money"], 3);
    EXPECT_TRUE(resent.contains("bonuses"));
    // The unreadable reply counted as a failure. The first retry came after one second, and this
    // one needs two.
    wait(1s);
    EXPECT_FALSE(http.in_flight()) << "later each time";
    wait(1s);
    EXPECT_EQ(serve()["money"], 3);
    wait(1min);
    EXPECT_FALSE(http.in_flight()) << "nothing is sent twice once it is taken";
}

TEST_F(GameServer, ThePlayerIsToldOfAnOutageOnlyWhenItLasts) {
    std::vector<std::string> told;
    scope.listen(data_manager, SAVES_HELD, [&] { told.emplace_back("held"); });
    scope.listen(data_manager, SAVED_AGAIN, [&] { told.emplace_back("saved again"); });
    const auto outage = [&](int failures) {
        data_manager.save_user_data({UserKey::money});
        for (int failure = 0; failure < failures; ++failure) {
            http.fail();
            // Long enough for the next retry to be waiting, which the following fail() or serve()
            // needs.
            wait(31s);
        }
        serve();
    };
    data_manager.save_user_data({UserKey::money});
    http.fail();
    wait(1s);
    serve();
    EXPECT_TRUE(told.empty()) << "a blip";
    // One failure made up for within a second said nothing. Three failures, over about a minute
    // and a half, give one notice when saves are held and one when they go through.
    outage(3);
    EXPECT_THAT(told, ElementsAre("held", "saved again"));
}

TEST_F(GameServer, WhatTheServerHasNotTakenIsKeptOnTheDeviceAndSentAtTheNextStart) {
    load();
    serve(R"({"user_data": {"money": 5, "levels_passed": []}})");
    // load() merely collects records, so the test has to put this one in place itself.
    user_data = std::move(*loads.at(0));
    pass_levels(2, 2);
    set_money(40);
    data_manager.save_user_data({UserKey::money, UserKey::levels_passed});
    http.fail();
    // The key joins the net_id and user_id of the session, which keeps the saves of different
    // players on one device apart.
    EXPECT_EQ(Json::parse(store.document.value())["unsent_saves"]["ok/77"]["money"], 40);
    EXPECT_EQ(store.document->find("\"info\""), std::string::npos) << "off a mobile device, no copy of the record";

    // The server has one of the levels, with fewer stars, and one more.
    const UserData& record = start_again(R"({"user_data": {"money": 5, "levels_passed": [
        {"level_id": 0, "stars": 1, "score": 1}, null, {"level_id": 2, "stars": 1, "score": 1}]}})");
    // The unsent 40 wins over the server's 5. Levels are merged by place: level 0 keeps the better
    // 2 stars, level 1 fills the server's null, and level 2 comes from the server.
    EXPECT_EQ(record.money(), 40);
    EXPECT_EQ(record.levels_passed(), 3);
    EXPECT_EQ(record.level_result(0)->stars, 2);
    EXPECT_EQ(record.level_result(2)->stars, 1) << "a win that only the server knows stays";
    const Json resent = serve();
    EXPECT_EQ(resent["money"], 40);
    // The merged list is sent, not the device's own, so the server's win at level 2 is not
    // overwritten. Once it is taken, the unsent copy is removed.
    EXPECT_EQ(resent["levels_passed"], record.json()["levels_passed"]);
    EXPECT_FALSE(Json::parse(store.document.value()).contains("unsent_saves"));
}

TEST_F(GameServer, OnlyAMobileDeviceKeepsACopy) {
    // Even an empty set of keys sends a request, which the next line answers.
    data_manager.save_user_data({});
    serve();
    EXPECT_FALSE(store.document && Json::parse(*store.document).contains("info"));
    api.mobile = true;
    data_manager.save_user_data({});
    // The copy is already written here, although the server has not yet answered this save.
    EXPECT_EQ(stored(), user_data.json());
}

TEST_F(GameServer, FriendsAreSortedIntoPlayersAndThoseToInvite) {
    // Of the player's own entries, the one matching the session's user, 77, is kept and 76 is left
    // out. The friend with an empty id is dropped. Id 50 is both a friend and invitable, and
    // counts as a friend, so 60 is the one left to invite.
    api.own = {{"76"}, {"77", "Me"}};
    api.friends = {{"1", "Replaces a test user"}, {""}, {"50"}};
    api.invitable = {{"50"}, {"60"}};
    bool loaded = false;
    data_manager.load_users_info([&] { loaded = true; });

    EXPECT_TRUE(loaded);
    EXPECT_FALSE(game_data.roster.users_info.contains("76"));
    EXPECT_EQ(game_data.roster.users_info.at("77").first_name, "Me");
    EXPECT_EQ(game_data.roster.users_info.at("1").first_name, "Replaces a test user");
    EXPECT_THAT(game_data.roster.invitable_friends, ElementsAre("60"));
    // The request names the friends who remain, 1 and 50. The reply gives 50 as a number, and it
    // has to end up as a text id like the others.
    EXPECT_EQ(serve(R"({"success": true, "gift_friends": [50]})"),
              R"({"gift_friends": true, "user_ids": "1,50"})"_json);
    EXPECT_THAT(user_data.gift_friends(), ElementsAre("50"));
}

}  // namespace
}  // namespace pendrake
