#include <httplib.h>

#include <thread>

#include "online_game.h"

namespace pendrake {
namespace {

constexpr auto EASY_LEVEL = R"(
    <LEVEL type="match3"><MOVES>30</MOVES>
      <POSSIBLE_NORMAL>1,2,3,4</POSSIBLE_NORMAL><TARGET_NORMAL>1 3</TARGET_NORMAL>
      <FIELD>
        <CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS>
      </FIELD>
    </LEVEL>)";

void buy_smallest_pack(OnlineGame& game) {
    // The edition that has the mobile login has no button for the shop.
    game.show_window({{"window_id", "buy_money"}});
    game.click("item_buy1");
    game.click("sandbox_buy", 5s);
    EXPECT_EQ(game.state()["window"], "purchase_complete");
    game.click("button_continue");
}

/// Takes the place of a server, and gives every request the same answer.
class Impostor {
public:
    Impostor(int port, const std::string& body) {
        const auto answer = [body](const httplib::Request&, httplib::Response& response) { response.body = body; };
        http_.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        http_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        if (!http_.bind_to_port("127.0.0.1", port)) throw std::runtime_error("the port is taken");
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Impostor() { http_.stop(); }

private:
    httplib::Server http_;
    std::jthread thread_;
};

struct Login : testing::TestWithParam<std::string> {
    server::ServerFixture server;
    OnlineGame game{server, GetParam()};
};

TEST_P(Login, AWinAndAPurchaseAreFoundAgainOnAnotherDevice) {
    game.set_levels(fmt::format("{0}{0}{0}", EASY_LEVEL));
    game.log_in();
    EXPECT_THAT(game.game_data().friends_ids, testing::Contains("2"));
    buy_smallest_pack(game);
    EXPECT_EQ(game.record()["money"], 1150);
    EXPECT_EQ(server.record_of("1000")["money"], 1150);

    game.click("level_item_2/level_icon", 1500ms);
    ASSERT_EQ(game.run("play")["won"], true);
    game.wait(3s);
    const Json before = game.record();

    game.quit();
    game.store.document.reset();
    game.log_in();
    EXPECT_EQ(game.record()["levels_passed"].size(), 2u);
    EXPECT_EQ(game.record()["levels_passed"], before["levels_passed"]);
    EXPECT_GE(game.record()["money"], before["money"]);
}

TEST_P(Login, TheGameOutlivesItsServer) {
    game.log_in();
    server.listener.reset();
    if (GetParam() == "ok") {
        // There a payment counts only once the server has taken it.
        game.show_window({{"window_id", "buy_money"}});
        game.click("item_buy1");
        game.click("sandbox_buy", 5s);
        EXPECT_EQ(game.state()["window"], "purchase_failed");
    } else {
        buy_smallest_pack(game);
        EXPECT_EQ(game.record()["money"], 1150);
    }
    EXPECT_NO_THROW(game.log_in());
}

TEST_P(Login, WinsMadeWhileTheServerIsDownReachItOnceItIsBack) {
    game.set_levels(fmt::format("{0}{0}{0}{0}", EASY_LEVEL));
    game.log_in();
    const int port = server.listener->port();
    const auto win = [this](int number) {
        game.click(fmt::format("level_item_{}/level_icon", number), 1500ms);
        ASSERT_EQ(game.run("play")["won"], true);
        game.wait(3s);
        game.click("button_continue", 8s);
        if (game.state()["window"] == "unexpected_present") game.click("button_thanks", 2s);
    };

    server.listener.reset();
    win(2);
    server.listener.emplace(*server.scripts, port);
    game.wait(40s);
    EXPECT_EQ(server.record_of("1000")["levels_passed"].size(), 2u) << "sent again while the game runs";

    server.listener.reset();
    win(3);
    game.quit();
    server.listener.emplace(*server.scripts, port);
    game.log_in();
    EXPECT_EQ(game.record()["levels_passed"].size(), 3u) << "kept on the device";
    game.wait(5s);
    EXPECT_EQ(server.record_of("1000")["levels_passed"].size(), 3u) << "sent at the next start";
}

TEST_P(Login, NoAnswerOfTheServerCrashesTheGame) {
    const int port = server.listener->port();
    server.listener.reset();
    for (const char* rubbish : {"", "<html>", "[[], 7, null]", R"({"user_data": 3, "uids": {}})",
                                R"({"success": true, "gift_friends": 1, "money": [], "platform_data": {"shop": 0},
                                    "user_data": {"hearts_info": [], "levels_passed": [7], "received_unlock": [1]}})"}) {
        SCOPED_TRACE(rubbish);
        const Impostor impostor(port, rubbish);
        game.log_in();
        if (game.session->main.game()) game.run("monkey 100");
        game.quit();
    }
}

INSTANTIATE_TEST_SUITE_P(, Login, testing::Values("ok", "fb", "vk", "mobile"),
                         [](const auto& network) { return network.param; });

}  // namespace
}  // namespace pendrake
