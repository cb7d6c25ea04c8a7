/*
 * Tests the web front ends from both outer sides, the host page and HTTP. The page is a SilentPage
 * that records the game's calls in a Bridge and keeps the callback through which the page answers;
 * page_says() uses it to play the page's part and returns the events that result. Requests to a
 * server pile up in http.waiting until a test reads or answers them. start() has to come first, as
 * it creates the page and the listeners.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/json.h"
#include "engine/strings.h"
#include "platform_api/front_end.h"
#include "platform_api/ok_api.h"
#include "sandbox/sandbox.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const StartParams OK{{"logged_user_id", "7"},          {"application_key", "app"},   {"session_key", "session"},
                     {"session_secret_key", "secret"}, {"api_server", "http://ok/"}, {"php_url", "http://game/"}};
const StartParams FACEBOOK{{"facebook", "7"}};
const StartParams VK{{"viewer_id", "7"}, {"auth_key", "key"}, {"php_url", "http://game/"}};

/// Both ends of a bridge to a page that says only what the test has it say.
struct Bridge {
    std::vector<Json> calls;
    HostPage::Callback flash_call;
};

struct SilentPage : HostPage {
    explicit SilentPage(Bridge& given) : bridge(given) {}
    // Ignores the name and keeps the latest callback, which page_says() then calls.
    void add_callback(const std::string&, Callback callback) override { bridge.flash_call = std::move(callback); }
    void call(const std::string&, const Json& record) override { bridge.calls.push_back(record); }
    // The front end owns the page, so the records live in the fixture's Bridge, where the test can
    // reach them.
    Bridge& bridge;
};

struct WebFrontEnd : testing::Test, ServicesFixture {
    PlatformApi& start(const StartParams& params) {
        // Both networks get the same silent page; `params` decides which front end asks for it.
        services.ok_page = services.facebook_page = [this](GameData&, const StartParams&) {
            return std::make_unique<SilentPage>(page);
        };
        create_front_end(game_data, FrontEndKind::web, params, services);
        PlatformApi& api = *game_data.platformApi;
        hear(api, LOGIN_COMPLETE, PURCHASE_COMPLETE, PURCHASE_FAILED, USERS_INVITED, NOTIFICATION_REPLY, UNLOCK_ASKED,
             UPDATE_READ_REQUEST, REWARD_USER, WALL_POSTED, POSTED, LOADED);
        api.init();
        return api;
    }

    // Records names without their parameters. The event types are captured by reference and so
    // must outlive the listeners; start() passes named constants and no temporaries.
    template <class... Types>
    void hear(PlatformApi& api, const Types&... types) {
        (listening.listen(api, types, [this, &types] { heard.emplace_back(types.name); }), ...);
    }

    /// The names of the events that the page's reply causes.
    std::string page_says(const char* page_reply) {
        // Clears what came before, so the result holds just the events sent while the callback
        // runs. Anything that comes later is missed here.
        heard.clear();
        page.flash_call(Json::parse(page_reply));
        return join(heard, " ");
    }

    Sandbox services;
    Bridge page;
    std::vector<std::string> heard;
    Scope listening{game_data.scheduler};
};

TEST_F(WebFrontEnd, OkSignsItsRequestsAsMd5sumDoes) {
    auto& api = dynamic_cast<OkApi&>(start(OK));
    api.request("friends.get", {});
    // Parameters are sorted by byte, so "Z" comes ahead of "application_key". The value is escaped
    // as UTF-8 bytes, with a space as %20 and not as a plus sign.
    api.request("friends.get", {{{"Z", "é &"}, {"resig", "left-out"}}});
    EXPECT_EQ(http.waiting[0].request.url,
              "http://ok/fb.do?application_key=app&format=JSON&method=friends.get&session_key=session"
              "&sig=da46ad6722469e73d68fa488c4e5dd5c");
    EXPECT_THAT(http.waiting[1].request.url, HasSubstr("?Z=%C3%A9%20%26&"));
    EXPECT_THAT(http.waiting[1].request.url, HasSubstr("&resig=left-out&"));
    EXPECT_THAT(http.waiting[1].request.url, HasSubstr("&sig=56a0bbbf83b1769e9ef38ff7c3e5dc3a"));
}

TEST_F(WebFrontEnd, OkAsksForProfilesByTheHundredAndCallsBackOnce) {
    PlatformApi& api = start(OK);
    std::vector<std::size_t> sizes;
    const auto count = [&](const std::vector<UserInfo>& users) { sizes.push_back(users.size()); };
    // An empty list needs no request: it calls back with 0 users and leaves nothing in
    // http.waiting.
    api.get_users({}, count);
    api.get_users(std::vector<std::string>(250, "@"), count);
    std::vector<std::ptrdiff_t> slices;
    for (const auto& exchange : http.waiting) {
        const std::string ids = exchange.request.url.substr(exchange.request.url.find("uids="));
        // Each "@" is escaped to %40 and each comma to %2C, so n ids hold 2n - 1 percent signs. A
        // slice of 100 has 199, and (199 + 1) / 2 gives 100 again.
        slices.push_back((std::ranges::count(ids, '%') + 1) / 2);
    }
    EXPECT_THAT(slices, ElementsAre(100, 100, 50));
    // Two users, then none that can be used, then one. The callback comes once, after the last
    // slice, with all 3; an id may be a number or a string.
    for (const char* reply : {R"([{"uid": 1}, {"uid": "2"}])", "[7, {}]", R"([{"uid": 3}])"}) http.answer(reply);
    EXPECT_THAT(sizes, ElementsAre(0, 3));

    // Neither an error record nor a reply that is not JSON calls back, so `sizes` keeps its two
    // entries.
    for (const char* failure : {R"({"error_code": 104})", "<html>"}) {
        api.get_user(count);
        http.answer(failure);
    }
    EXPECT_EQ(sizes.size(), 2u);
}

TEST_F(WebFrontEnd, OkCompletesOnlyAPendingPurchase) {
    start(OK).purchase_item(game_data.config->shop.front());
    EXPECT_EQ(page.calls.back()["name"], game_data.config->shop.front().item_id);
    EXPECT_EQ(page_says(R"({"method": "showPayment", "result": "cancel"})"), "PURCHASE_FAILED");
    // The cancel did not clear the pending item, so a later "ok" still completes the purchase.
    EXPECT_EQ(page_says(R"({"method": "showPayment", "result": "ok"})"), "PURCHASE_COMPLETE");
    // With the stored item gone, the same reply causes no event.
    user_data.set_purchase_item(std::nullopt);
    EXPECT_EQ(page_says(R"({"method": "showPayment", "result": "ok"})"), "");
}

TEST_F(WebFrontEnd, FacebooksRepliesBecomeEvents) {
    start(FACEBOOK);
    // The rows run in order on one front end, whose user is 7. A login for user 8 is therefore
    // ignored, as are replies of the wrong shape, and none of them may stop the rows that follow.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"call_id": "login", "user_id": 7, "user_data": {"id": 7}})", "LOGIN_COMPLETE"},
        {R"({"call_id": "login", "user_id": []})", ""},
        {R"({"call_id": "login", "user_id": 8, "user_data": {"id": 8}})", ""},
        {R"({"call_id": "purchase", "item_id": "a", "response": {"status": "completed"}})", "PURCHASE_COMPLETE"},
        {R"({"call_id": "purchase", "response": {"status": "initiated"}})", "PURCHASE_FAILED"},
        {R"({"call_id": "ask_unlock", "response": {"to": ["1"]}, "level_id": 36})", "UNLOCK_ASKED"},
        {R"({"call_id": "ask_unlock"})", ""},
        {R"({"call_id": "send_gift", "response": {"to": ["1"]}})", "NOTIFICATION_REPLY"},
        {R"({"call_id": "send_gift", "response": 3})", ""},
        {R"({"call_id": "friends", "response": {"data": 3}})", ""},
        {R"({"call_id": "reward_user"})", "REWARD_USER"},
        {R"(["call_id"])", ""},
        {R"({"call_id": "read_request", "user_id": "2", "request_object_id": "9"})", "UPDATE_READ_REQUEST"},
    };
    for (const auto& [page_reply, events] : cases) EXPECT_EQ(page_says(page_reply), events) << page_reply;
    // Over all the rows the game calls the page once, to delete request 9 after it was read.
    EXPECT_THAT(page.calls, ElementsAre(Json::parse(R"({"call_id": "delete_requests", "request_ids": ["9"]})")));
}

TEST_F(WebFrontEnd, VkPostsAPictureByWayOfTheGameServer) {
    PlatformApi& api = start(VK);
    // A complete upload record, one with its fields missing, and one that is not JSON.
    for (const char* upload : {R"({"server": 1, "photo": "p", "hash": "h"})", "{}", "<html>"}) {
        api.wall_post({{"photo_url", "http://pictures/1.png"}, {"user_id", "7"}, {"comment", "Look"}});
        game_data.scheduler.run_for(100ms);
        // Exactly one request per post, with the previous round's already answered.
        ASSERT_EQ(http.waiting.size(), 1u);
        EXPECT_EQ(http.waiting[0].request.url, "http://game/upload_image.php");
        EXPECT_EQ(http.waiting[0].field("auth_key"), "key");
        EXPECT_THAT(http.waiting[0].field("session_key"), IsEmpty());
        http.answer(upload);
        game_data.scheduler.run_for(100ms);
    }
    // Only the complete upload leads to POSTED, but all three rounds end in LOADED, so a failed
    // upload does not leave the game loading.
    EXPECT_THAT(heard, ElementsAre("POSTED", "LOADED", "LOADED", "LOADED"));
}

}  // namespace
}  // namespace pendrake
