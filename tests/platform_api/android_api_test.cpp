/*
 * Drives a front end through its PlatformApi, with sandbox services in the place of the platform's
 * own. start() builds the front end, attaches listeners that write what it sends into `heard`, and
 * then calls init(). A test asks for a login, a purchase or an ad, answers the sandbox's sheet
 * with clicks on the stage, lets time pass with wait(), and compares `heard` as an ordered list. A
 * test that needs a different service replaces its factory in `services` before start(), which is
 * where the factories are handed over.
 */
#include "platform_api/android_api.h"

#include <gmock/gmock.h>

#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "engine/strings.h"
#include "platform_api/front_end.h"
#include "sandbox/sandbox.h"
#include "sandbox/sandbox_billing.h"
#include "sandbox/sandbox_login.h"
#include "sandbox/sheet_contents.h"
#include "shell/services/data_manager.h"
#include "shell/services/phrases.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A login that the test ends, in whichever way it likes.
struct UnansweredLogin : SandboxLogin {
    using SandboxLogin::SandboxLogin;
    // Does nothing, so a login stays open until the test sends an ending or calls the base class's
    // version.
    void authenticate(const std::string&) override {}
};

struct WatchedBilling : SandboxBilling {
    using SandboxBilling::SandboxBilling;
    // Records the id in place of the sandbox's own consuming, so the order of the calls can be
    // checked.
    void consume(const std::string& item_id) override { consumed.push_back(item_id); }
    std::vector<std::string> consumed;
};

struct FrontEnd : testing::Test, ServicesFixture {
    PlatformApi& start(FrontEndKind kind = FrontEndKind::android, const StartParams& params = {}) {
        create_front_end(game_data, kind, params, services);
        PlatformApi& api = *game_data.platformApi;
        for (const auto* type : {&LOGIN_COMPLETE, &LOGIN_FAILED, &LOGOUT_COMPLETE, &ACTIVATE, &DEACTIVATE}) {
            // Takes the pointer by value, since `type` changes with each turn of the loop.
            scope.listen(api, *type, [this, type] { heard.emplace_back(type->name); });
        }
        scope.listen(api, BACK_KEY_PRESSED, [this] { heard.push_back("back"); });
        // Notes the item's id and not the event's name, so a test sees which purchase went
        // through.
        scope.listen(api, PURCHASE_COMPLETE, [this](const PurchaseParams& bought) { heard.push_back(bought.item_id); });
        scope.listen(api, PURCHASE_FAILED, [this] { heard.push_back("PURCHASE_FAILED"); });
        scope.listen(utils, LOADING, [this] { waiting = true; });
        scope.listen(utils, LOADED, [this] { waiting = false; });
        // Comes after the listeners, so that events sent during init() are recorded too.
        api.init();
        return api;
    }

    /// Has the front end create the service that `create` makes, and leaves its address in `service`.
    template <class Service, class Create>
    auto create_into(Service*& service, Create create) {
        // The factory runs later, inside start(), so the caller's pointer is held by reference and
        // must still exist then. Ownership passes to the front end; the address left in `service`
        // is good for as long as the front end keeps the service.
        return [&service, create](GameData& data) {
            std::unique_ptr<Service> created = create(data);
            service = created.get();
            return created;
        };
    }

    bool shows(std::string_view name) const { return find_in_view(stage.root(), name) != nullptr; }
    void press(std::string_view name) {
        // A click made as soon as a sheet opens does not count, as the purchase test shows, so
        // this waits first.
        wait(500ms);
        // A failed ASSERT leaves press() but not the test that called it, which runs on.
        ASSERT_TRUE(shows(name));
        click(aim_at(*find_in_view(stage.root(), name)));
    }
    ShopItem item(int index) const { return game_data.config->shop.at(index); }

    Sandbox services;
    std::vector<std::string> heard;
    bool waiting = false;
    // Declared last and so destroyed first, before `heard` and `waiting`, which its handlers write
    // to.
    Scope scope{scheduler};
};

TEST_F(FrontEnd, APurchaseWaitsForThePlayersWordAndIsConsumedEitherWay) {
    WatchedBilling* billing = nullptr;
    services.billing = create_into(
        billing, [](GameData& data) { return std::make_unique<WatchedBilling>(data.ui(), data.stage, data.config); });
    PlatformApi& api = start();
    api.purchase_item(item(0));
    // Asked for while the first sheet is still open. The heading goes on showing the first item's
    // 750 coins, and the second sheet gets its turn once the first is answered.
    api.purchase_item(item(1));
    // Clicks without the pause that press() makes. The click has no effect, and even ten minutes
    // later nothing is bought or refused.
    click(aim_at(*find_in_view(stage.root(), "sandbox_buy")));
    wait(10min);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(stage.root().text("heading_txt").text(), "750 coins");
    EXPECT_NE(stage.node_at({5, 5}), nullptr);

    press("sandbox_buy");
    press("sandbox_cancel");
    EXPECT_THAT(heard, ElementsAre("pendrake_money_1", "PURCHASE_FAILED"));
    // The cancelled item is consumed as well, in the order in which the sheets were answered.
    EXPECT_THAT(billing->consumed, ElementsAre("pendrake_money_1", "pendrake_money_2"));
    EXPECT_FALSE(shows("SandboxSheet"));
}

TEST_F(FrontEnd, WithoutItsServicesADeviceFailsWhatItCannotDo) {
    services.billing = {};
    services.social_login = {};
    PlatformApi& api = start();
    api.login();
    api.purchase_item(item(0));
    // The fixture listens for no event of an invitation, so what is checked here is that the game
    // is not left waiting.
    api.show_invite({.message = "Come"});
    wait(10s);
    EXPECT_THAT(heard, ElementsAre("LOGIN_FAILED", "PURCHASE_FAILED"));
    EXPECT_FALSE(waiting);
}

TEST_F(FrontEnd, ALoginFillsTheSessionAndBringsFriends) {
    game_data.config.set(R"(urls.php_url="https://server.test/")");
    PlatformApi& api = start();
    api.login();
    EXPECT_TRUE(waiting);
    wait(10s);
    // A reference and not a copy, so the is_guest() check at the end sees what logout() did to the
    // session.
    const LoadingParams& session = game_data.loading_params;
    EXPECT_EQ(session.net_id, NetId::fb);
    EXPECT_EQ(session.php_url, "https://server.test/");
    EXPECT_EQ(game_data.roster.users_info.at(session.user_id).first_name, "Robin");

    game_data.data_manager->load_users_info([] {});
    wait(1s);
    EXPECT_EQ(join(game_data.roster.friends_ids, ","), "1,2,3,4,5,6,7,8,9");

    // A login on top of a login completes again, hence two LOGIN_COMPLETE before the logout.
    api.login();
    wait(10s);
    api.logout();
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("LOGIN_COMPLETE", "LOGIN_COMPLETE", "LOGOUT_COMPLETE"));
    EXPECT_TRUE(session.is_guest());
}

TEST_F(FrontEnd, OnceLoggedInThroughFacebookThePurchasesAreProved) {
    PlatformApi& api = start();
    // The answer changes during a session: false after start(), true once the login is through.
    EXPECT_FALSE(api.proves_purchases());
    api.login();
    wait(10s);
    EXPECT_TRUE(api.proves_purchases());
}

TEST_F(FrontEnd, ALoginFailsOnceHoweverItEndsAndMayStillComeLate) {
    UnansweredLogin* service = nullptr;
    services.social_login = create_into(service, [](GameData& data) {
        return std::make_unique<UnansweredLogin>(data.ui(), data.stage, data.config, data.loading_params);
    });
    PlatformApi& api = start();
    // The null entry stands for a login that gets no answer at all and has to fail by running out
    // of time.
    const EventType<>* const endings[] = {&SocialLogin::LOGIN_CANCELED, &SocialLogin::LOGIN_REFUSED,
                                          &SocialLogin::REQUEST_FAILED, nullptr};
    for (const EventType<>* ending : endings) {
        api.login();
        if (ending) service->send(*ending);
        // Long enough for the unanswered login to be given up, and for a second LOGIN_FAILED to
        // show itself if an ending caused one.
        wait(6s);
        // Empties `heard` as it reads it, so the next ending is judged alone.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("LOGIN_FAILED"));
        EXPECT_FALSE(waiting);
    }
    // Names the base class to get past the empty override. The sandbox's answer now arrives after
    // the last login has already failed, and still completes it.
    service->SandboxLogin::authenticate("");
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("LOGIN_COMPLETE"));
}

TEST_F(FrontEnd, OnlyInterstitialsAreShownAndOnlyWhenSwitchedOn) {
    start().ads_show(AdId::interstitial);
    EXPECT_FALSE(shows("SandboxSheet"));

    game_data.config.set("admob.available=true");
    // A new front end is started after the setting has changed.
    PlatformApi& api = start();
    api.ads_show(AdId::preroll);
    // The first round's check covers the preroll, which must show nothing. The second shows that
    // the closed sheet is gone and that an interstitial can be shown again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(shows("SandboxSheet"));
        api.ads_show(AdId::interstitial);
        press("sandbox_ok");
    }
}

TEST_F(FrontEnd, FocusAndTheBackKeyAreReported) {
    start();
    system.send(APPLICATION_DEACTIVATED);
    system.send(APPLICATION_ACTIVATED);
    // Space adds nothing to `heard`; escape is what arrives as the back key.
    stage.key_down(Key::space);
    stage.key_down(Key::escape);
    EXPECT_THAT(heard, ElementsAre("DEACTIVATE", "ACTIVATE", "back"));
}

TEST_F(FrontEnd, APageOfNoNetworkPlaysAsAGuestAndSellsAtOnce) {
    PlatformApi& api = start(FrontEndKind::web, {{"php_url", "https://server.test/"}});
    api.login();
    api.purchase_item(item(0));
    // There is no wait() before this, so both the login and the purchase must complete within
    // their calls.
    EXPECT_THAT(heard, ElementsAre("LOGIN_COMPLETE", "pendrake_money_1"));
    EXPECT_TRUE(game_data.loading_params.is_guest());
    EXPECT_EQ(game_data.loading_params.php_url, "https://server.test/");
}

TEST_F(FrontEnd, EverySheetFitsInEveryLanguage) {
    for (const std::string& lang : game_data.config->langs) {
        user_data.set_lang(lang);
        Phrases& phrases = *game_data.phrases;
        // One content for each kind of sheet; the loop below adds a purchase sheet for every item
        // in the shop.
        std::vector contents{ad_sheet(phrases), request_sheet(phrases, game_data.config->invite_message)};
        for (const ShopItem& sold : game_data.config->shop) contents.push_back(purchase_sheet(phrases, sold, "$49.99"));
        for (const Sheet::Content& content : contents) {
            Sheet sheet(game_data.ui(), stage);
            sheet.show(content);
            stage.root().for_each_descendant([](Node& node) {
                const auto* field = dynamic_cast<TextField*>(&node);
                if (!field) return;
                EXPECT_TRUE(field->fits()) << field->text();
                // A bracket, slash or percent sign in the text would be markup or a placeholder
                // that was not filled in.
                EXPECT_THAT(field->text(), testing::Not(testing::ContainsRegex("[[/%]")));
            });
        }
    }
}

}  // namespace
}  // namespace pendrake
