/*
 * Tests how a player's record travels between the game and the server at login, and what happens
 * when the server is away, answers rubbish or is shown a proof that does not hold. The fixture's
 * listener can be removed and put back on the same port while the server's records stay, which is
 * how an outage is played. The client's record and the server's are read separately, so a test can
 * tell what is known on the device from what has arrived. Most scenarios run once for each
 * network, and the rest concern what is peculiar to one of them.
 */
#include <httplib.h>

#include <thread>

#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "online_game.h"
#include "platform_api/host_page.h"
#include "platform_api/outside_services.h"
#include "utils/network_proofs.h"

namespace pendrake {
namespace {

constexpr auto EASY_LEVEL = R"(
    <LEVEL type="match3"><MOVES>30</MOVES>
      <POSSIBLE_NORMAL>1,2,3,4</POSSIBLE_NORMAL><TARGET_NORMAL>1 3</TARGET_NORMAL>
      <FIELD>
        <CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS>
      </FIELD>
    </LEVEL>)";

// Leaves no dialog open, so the caller can go on clicking on the map.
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
        // One request for each connection: no idle connection is kept that would hold up the end
        // of the server.
        http_.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The port has just been used by another server, and its old connections may linger.
        // Without this option binding to it again could fail.
        http_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // Binding happens on the caller's thread, so that a port in use throws from the
        // constructor and not inside the thread.
        if (!http_.bind_to_port("127.0.0.1", port)) throw std::runtime_error("the port is taken");
        // The constructor returns only when the server is running, so the game cannot call too
        // early and the destructor's stop() finds something to stop.
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // Makes the listening return. The thread is declared after the server, so it is joined first,
    // and without stop() that join would not end.
    ~Impostor() { http_.stop(); }

private:
    httplib::Server http_;
    std::jthread thread_;
};

/// The page that the game is given, with the test's hand on it: what the test says reaches the game as the page's.
class OverheardPage : public HostPage {
public:
    // Keeps a reference to the test's variable, which must therefore live as long as the page is
    // used.
    OverheardPage(std::unique_ptr<HostPage> page, Callback& to_game) : page_(std::move(page)), to_game_(to_game) {}

    void add_callback(const std::string& name, Callback callback) override {
        // Copies the callback before it is moved on to the real page. Whatever the name, the last
        // one registered is the one the test holds.
        to_game_ = callback;
        page_->add_callback(name, std::move(callback));
    }
    void call(const std::string& function, const Json& record) override { page_->call(function, record); }

private:
    std::unique_ptr<HostPage> page_;
    Callback& to_game_;
};

struct Login : testing::TestWithParam<std::string> {
    // Stands before the game, which is built with it and must be destroyed first.
    server::ServerFixture server;
    OnlineGame game{server, GetParam()};
};

TEST_P(Login, AWinAndAPurchaseAreFoundAgainOnAnotherDevice) {
    // Repeats the same level three times, so that there is a second one to win and a third beyond
    // it.
    game.set_levels(fmt::format("{0}{0}{0}", EASY_LEVEL));
    game.log_in();
    EXPECT_THAT(game.game_data().roster.friends_ids, testing::Contains("2"));
    buy_smallest_pack(game);
    // The 400 coins of the fixture's record and 750 from the pack.
    EXPECT_EQ(game.record()["money"], 1150);
    EXPECT_EQ(server.record_of("1000")["money"], 1150);
    // The network's own proof of the payment has reached the server too.
    const bool proven = GetParam() == "ok" || GetParam() == "fb";
    // For the other networks the key is absent, which reads as null.
    EXPECT_EQ(server.record_of("1000")["payable"], proven ? Json(true) : Json());

    game.click("level_item_2/level_icon", 1500ms);
    ASSERT_EQ(game.run("play")["won"], true);
    game.wait(3s);
    const Json before = game.record();

    game.quit();
    // Empties the device's own store, so whatever the next login shows must have come from the
    // server.
    game.store.document.reset();
    game.log_in();
    EXPECT_EQ(game.record()["levels_passed"].size(), 2u);
    EXPECT_EQ(game.record()["levels_passed"], before["levels_passed"]);
    EXPECT_GE(game.record()["money"], before["money"]);
}

TEST_P(Login, TheGameOutlivesItsServer) {
    game.log_in();
    // Taken away only after the login, so the game is already running when its server disappears.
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
    // With no server to answer, a fresh start must still not throw.
    EXPECT_NO_THROW(game.log_in());
}

TEST_P(Login, WinsMadeWhileTheServerIsDownReachItOnceItIsBack) {
    game.set_levels(fmt::format("{0}{0}{0}{0}", EASY_LEVEL));
    game.log_in();
    // Read while the listener exists. The new one must take the same port, because the running
    // game knows no other.
    const int port = server.listener->port();
    // A failed ASSERT inside the lambda leaves the lambda only, and the test goes on after it.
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
    // Nothing is clicked during this wait: the game has to send the win again by itself. One level
    // was passed at the start, so the second win makes two.
    game.wait(40s);
    EXPECT_EQ(server.record_of("1000")["levels_passed"].size(), 2u) << "sent again while the game runs";

    // Now the game is closed before the server returns, so the third level is known on the device
    // alone. The login must not replace it with the server's shorter list of two.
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
    // The answers range from text that is no JSON, through JSON of the wrong shape, to a plausible
    // reply whose inner values have the wrong types.
    for (const char* rubbish : {"", "<html>", "[[], 7, null]", R"({"user_data": 3, "uids": {}})",
                                R"({"success": true, "gift_friends": 1, "money": [], "platform_data": {"shop": 0},
                                    "user_data": {"hearts_info": [], "levels_passed": [7], "received_unlock": [1]}})"}) {
        SCOPED_TRACE(rubbish);
        // Takes the port that the real server has given up, and frees it at the end of each pass
        // for the next one.
        const Impostor impostor(port, rubbish);
        game.log_in();
        // After some answers there may be no game to click in. Nothing is expected of the state
        // here; the test passes if no step crashes or throws.
        if (game.session->main.game()) game.run("monkey 100");
        game.quit();
    }
}

// The empty prefix and the name function make each case appear under its network's name.
INSTANTIATE_TEST_SUITE_P(, Login, testing::Values("ok", "fb", "vk", "mobile"),
                         [](const auto& network) { return network.param; });

TEST(LoginProof, ThatTheNetworkDidNotGiveOpensNoRecord) {
    const auto& secrets = server::ServerFixture::SECRETS;
    // Covers a signature made with a wrong secret, correct signatures that belong to another
    // player, and an empty one.
    const struct {
        const char* network;
        std::vector<std::string> params;
    } forgeries[] = {
        {"ok", {"auth_sig=" + ok_session_signature("1000", test_session_key("1000"), "guessed")}},
        {"ok", {"auth_sig=" + ok_session_signature("2", test_session_key("2"), secrets.ok)}},
        // The proof of player 100 with the key "0", which reads as player 1000's with none.
        {"ok", {"session_key=", "auth_sig=" + ok_session_signature("100", "0", secrets.ok)}},
        {"vk", {"auth_key=" + vk_session_signature("pendrake", "2", secrets.vk)}},
        {"vk", {"auth_key="}},
    };
    for (const auto& [network, params] : forgeries) {
        SCOPED_TRACE(params.back());
        server::ServerFixture server;
        OnlineGame game(server, network);
        std::ranges::copy(params, std::back_inserter(game.options.params));
        game.log_in();
        // No scene means that the game did not get past the login, and the untouched 400 coins
        // that the player's record was left alone.
        EXPECT_TRUE(game.state()["scene"].is_null());
        EXPECT_EQ(server.record_of("1000")["money"], 400);
    }
}

TEST(FacebookLogin, IsTakenOnceASession) {
    server::ServerFixture server;
    OnlineGame game(server, "fb");
    HostPage::Callback page_says;
    game.arrange_services = [&page_says](OutsideServices& services) {
        // The capture copies the original factory before the assignment replaces it. Calling
        // services.facebook_page inside instead would make the new factory call itself.
        services.facebook_page = [&page_says, make = services.facebook_page](GameData& data,
                                                                             const StartParams& params) {
            return std::make_unique<OverheardPage>(make(data, params), page_says);
        };
    };
    // The login must come first: page_says is empty until the game has registered its callback
    // with the page.
    game.log_in();

    // Even with Facebook's own word for it, another player does not take over the running game.
    page_says(Json{{"call_id", "login"},
                   {"user_id", "2"},
                   {"user_data", {{"id", "2"}}},
                   {"signed_request", facebook_signed_request({{"user_id", "2"}}, server.SECRETS.fb)}});
    game.wait(2s);
    EXPECT_EQ(game.game_data().loading_params.user_id, "1000");
    // The purchase shows whose account the game still uses: player 1000 gets the coins, and player
    // 2 keeps 400.
    buy_smallest_pack(game);
    EXPECT_EQ(server.record_of("1000")["money"], 1150);
    EXPECT_EQ(server.record_of("2")["money"], 400);
}

TEST(PlantedRecord, DoesNotReachTheGame) {
    server::ServerFixture server;
    OnlineGame game(server, "vk");
    // One bad value refuses the whole save, the valid one beside it included. The broom count of 3
    // at the end shows that nothing of it was kept.
    EXPECT_EQ(server.act("1000", R"({"save": true, "bonuses": {"hammer": 3, "broom": -5}})"), nullptr);
    // What the server keeps, however deep, the game reads back at the next start.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The record's own braces add one level, so DEEPEST_JSON arrays inside it are one too deep.
    // With a limit of 10 they would make 11, while the nine of the save below would make 10 and be
    // accepted.
    for (const char* key : {"achievements", "motto"}) {
        const std::string save = fmt::format(R"({{"save": true, "{}": {}}})", key, nested(DEEPEST_JSON));
        EXPECT_EQ(server.act("1000", save), nullptr) << key;
    }
    EXPECT_EQ(server.act("1000", R"({"save": true, "motto": )" + nested(DEEPEST_JSON - 1) + "}")["success"], true);
    game.log_in();
    EXPECT_EQ(game.state()["scene"], "MAP");
    EXPECT_EQ(game.record()["bonuses"]["broom"], 3);
    // The deepest record that the server accepts must also be readable by the game, or the login
    // would have failed on it.
    EXPECT_TRUE(game.record().contains("motto"));
}

TEST(VkShop, ShowsItsPricesWithoutASignInTheMiddleOfTheirButtons) {
    server::ServerFixture server;
    OnlineGame game(server, "vk");
    game.log_in();
    // The second part is the path to the row that holds the price; the offer has a single price,
    // so its path is empty.
    const std::pair<const char*, std::string> prices[] = {
        {"buy_money", "item_buy1/"}, {"buy_hearts", "item_buy3/"}, {"super_deal", ""}};
    for (const auto& [window_id, row] : prices) {
        SCOPED_TRACE(window_id);
        game.show_window({{"window_id", window_id}, {"timeout", 60000}});
        game.wait(1s);
        EXPECT_FALSE(game.shows(row + "currency_holder"));
        const Node* figures = find_in_view(game.session->stage.root(), row + "price_txt");
        // Both pointers are used below, so the test stops here if the label was not found.
        ASSERT_TRUE(figures && figures->parent());
        const auto& text = dynamic_cast<const TextField&>(*figures);
        // Measures the letters themselves and not the field around them, in the same world
        // coordinates as the button.
        const Rect letters = text.world_transform()(text.text_bounds());
        // An empty rectangle at the parent's origin gives the point that counts as the button's
        // middle.
        const Rect middle = figures->parent()->world_transform()(Rect{});
        EXPECT_NEAR(letters.centre().x, middle.x, 1);
        game.click("button_close", 1s);
    }
}

}  // namespace
}  // namespace pendrake
