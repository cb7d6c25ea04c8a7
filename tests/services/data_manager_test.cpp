#include "services/session_fixture.h"
#include "utils/md5.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

/// Counts what is done to it, and can refuse to be written.
struct WatchedStore : MemoryStore {
    bool write(std::string_view text) override {
        ++writes;
        return !full && MemoryStore::write(text);
    }
    void set_aside() override { aside = std::exchange(document, std::nullopt); }

    int writes = 0;
    bool full = false;
    std::optional<std::string> aside;
};

struct LocalStore : testing::Test, TestMachine {
    /// Ends the program, if it runs, and starts it as a guest.
    UserData& start(Config config = {}) {
        game.reset();
        game.emplace(Machine{scheduler, stage, random, test_bundle(), audio, disk, http, system}, std::move(config));
        game->data_manager->load_user_data([this](auto record) { game->user_data = std::move(record.value()); });
        return game->user_data;
    }

    FakeHttp http;
    WatchedStore disk;
    std::optional<GameData> game;
};

TEST_F(LocalStore, AnUnforcedSaveWaitsForTheProgramsEndAndTakesAllAlong) {
    UserData& record = start();
    EXPECT_EQ(record.hearts_info().timestamp, system.device_time());
    game->utils->tutorial_shown(0);
    game->data_manager->update_stat({});
    record.add_money(1);
    EXPECT_EQ(disk.writes, 0);
    EXPECT_FALSE(http.in_flight());

    EXPECT_EQ(start().money(), 401);
    EXPECT_EQ(start(config_with({"clear_cookies=true"})).money(), 400);
    EXPECT_EQ(disk.writes, 1);
}

TEST_F(LocalStore, AFailedFlushIsMadeUpForWhenTheProgramLeavesTheFront) {
    start();
    disk.full = true;
    game->utils->level_start();
    disk.full = false;
    system.send(APPLICATION_DEACTIVATED);
    EXPECT_EQ(Json::parse(disk.document.value())["info"], game->user_data.json());
}

TEST_F(LocalStore, AStoredRecordIsUsedAsItIs) {
    disk.document = R"({"info": {"money": 7}})";
    EXPECT_EQ(start().json(), R"({"money": 7})"_json);
}

TEST_F(LocalStore, WhatIsNoRecordIsSetAside) {
    const std::string too_deep = R"({"info": {"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}";
    const std::string documents[] = {"", R"({"info": {"money": 7)", "[]", R"({"info": 3})", too_deep};
    for (const std::string& document : documents) {
        disk.document = document;
        EXPECT_EQ(start().money(), 400);
        EXPECT_TRUE(disk.aside == document) << document.substr(0, 30);
    }
}

struct GameServer : SessionTest {
    GameServer() {
        scope.listen(utils, LOADING, [this] { waiting = true; });
        scope.listen(utils, LOADED, [this] { waiting = false; });
    }

    void load() {
        data_manager.load_user_data([this](std::optional<UserData> record) { loads.push_back(std::move(record)); });
    }

    ScriptedApi& api = log_in();
    bool waiting = false;
    std::vector<std::optional<UserData>> loads;
};

TEST_F(GameServer, ARequestCarriesTheSessionAndIsSigned) {
    game_data.config.set(R"(sign_suffix="suffix")");
    data_manager.update_stat({BonusId::extra_time_moves, 3, 100});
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
    EXPECT_EQ(loads.at(0)->hearts_info().timestamp, now() - 60s);
    EXPECT_FALSE(loads.at(0)->full_screen());
    EXPECT_EQ(data_manager.convert_server_to_local_time({}), UnixTime());

    data_manager.save_notice("reward_ads");
    EXPECT_EQ(http.waiting.at(0).field("time_delta"), "3200000000");
    EXPECT_EQ(serve(), R"({"save": true, "reward_ads": true})"_json);
}

TEST_F(GameServer, AStartThatFailsSaysSoAndEndsTheWait) {
    for (int attempt = 0; attempt < 3; ++attempt) load();
    http.fail();
    http.answer("<html>");
    http.answer(R"({"user_data": []})");
    game_data.loading_params.php_url = "file:///";
    load();
    wait_frames(1);

    EXPECT_EQ(loads.size(), 4);
    for (const auto& record : loads) EXPECT_FALSE(record.has_value());
    EXPECT_FALSE(waiting || http.in_flight());
}

TEST_F(GameServer, SavesLeaveOneByOneWhateverBecomesOfThem) {
    for (int coins = 1; coins <= 3; ++coins) {
        set_money(coins);
        data_manager.save_user_data({UserKey::money});
    }
    EXPECT_EQ(http.waiting.size(), 1);
    http.fail();
    EXPECT_EQ(serve("not JSON")["money"], 2);
    EXPECT_EQ(serve()["money"], 3);
}

TEST_F(GameServer, OnlyAMobileDeviceKeepsACopy) {
    data_manager.save_user_data({}, true);
    data_manager.flush();
    EXPECT_EQ(store.document, std::nullopt);
    api.mobile = true;
    data_manager.save_user_data({}, true);
    EXPECT_EQ(stored(), user_data.json());
}

TEST_F(GameServer, FriendsAreSortedIntoPlayersAndThoseToInvite) {
    api.own = {{"76"}, {"77", "Me"}};
    api.friends = {{"1", "Replaces a test user"}, {""}, {"50"}};
    api.invitable = {{"50"}, {"60"}};
    bool loaded = false;
    data_manager.load_users_info([&] { loaded = true; });

    EXPECT_TRUE(loaded);
    EXPECT_FALSE(game_data.users_info.contains("76"));
    EXPECT_EQ(game_data.users_info.at("77").first_name, "Me");
    EXPECT_EQ(game_data.users_info.at("1").first_name, "Replaces a test user");
    EXPECT_THAT(game_data.invitable_friends, ElementsAre("60"));
    EXPECT_EQ(serve(R"({"success": true, "gift_friends": [50]})"),
              R"({"gift_friends": true, "user_ids": "1,50"})"_json);
    EXPECT_THAT(user_data.gift_friends(), ElementsAre("50"));
}

}  // namespace
}  // namespace pendrake
