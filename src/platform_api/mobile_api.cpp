/*
 * Logs the player in to Facebook through the device's service and reports its answers as events.
 * `login` starts a timed wait, creates the service on first use, and then either authenticates or
 * asks for the profile directly; the service's LOGGED_IN event leads to the same profile request.
 * `complete_login` then fills the roster and the session and announces the result. Friends,
 * invitations and logout work only once `login` has created the service, and interstitials only
 * once `update_admob` has created theirs.
 */
#include "platform_api/mobile_api.h"

#include "config/config.h"
#include "engine/display/stage.h"
#include "engine/system.h"
#include "platform_api/ad_service.h"
#include "platform_api/social_login.h"
#include "shell/services/loading.h"
#include "shell/services/roster.h"

namespace pendrake {
namespace {

// Limits the wait for authentication alone: `request_own_profile` cancels the timer before it asks
// for the profile.
constexpr Duration LOGIN_TIMEOUT = 6000ms;
constexpr Key BACK_KEY = Key::escape;

/// The service's events that are only reported.
constexpr std::pair<const EventType<>*, const char*> REPORTED_EVENTS[] = {
    {&SocialLogin::REQUEST_RESPONSE, "-fb_request_responce"},
    {&SocialLogin::DIALOG_CANCELED, "-dialog_canceled"},
    {&SocialLogin::DIALOG_FAILED, "-fb_dialog_failed"},
    {&SocialLogin::DIALOG_FINISHED, "-fb_dialog_finished"},
};

}  // namespace

MobileApi::MobileApi(const Machine& machine, LoadingParams& session, const Config& config, Loading& loading,
                     Roster& roster, DeviceServices services)
    : PlatformApi(session),
      config_(config),
      services_(std::move(services)),
      stage_(machine.stage),
      system_(machine.system),
      loading_(loading),
      roster_(roster),
      scope_(machine.scheduler) {}

// Defined here because deleting the services through their `unique_ptr` members needs the complete
// types. `scope_` is declared last in the class, so it is destroyed before the services and the
// timeout's handle.
MobileApi::~MobileApi() = default;

void MobileApi::login() {
    loading_.show_loading();
    // A second `login` during the wait starts a fresh timeout, so that the first one cannot end
    // the new attempt early.
    waiting_timeout_.cancel();
    waiting_timeout_ = scope_.after(LOGIN_TIMEOUT, [this] { fail_login(); });
    // The service is kept after the first success, so later logins do not attach its listeners
    // again. After a failed set-up the member is still null, and the next `login` tries anew.
    if (!social_login_ && !set_up_social_login()) return fail_login();
    // The answer comes as an event, and the login goes on in the handlers of
    // `listen_to_social_login`.
    if (!social_login_->authenticated()) return social_login_->authenticate("public_profile,user_friends,email");
    request_own_profile();
}

bool MobileApi::set_up_social_login() {
    if (!services_.social_login) {
        send(LOGIN_INFO, {"the social-login service works only on iOS"});
        return false;
    }
    std::unique_ptr<SocialLogin> service = services_.social_login();
    // The service is still a local here, so an unsuitable one is dropped and `social_login_` stays
    // null, which the other methods take to mean that there is no service.
    if (!service->supports_facebook()) return false;
    social_login_ = std::move(service);
    social_login_->init_facebook(config_->facebook_app_id);
    listen_to_social_login();
    return true;
}

void MobileApi::listen_to_social_login() {
    const auto on = [this](const EventType<>& type, auto action) { scope_.listen(*social_login_, type, action); };
    // The handlers run after this function has returned, so they hold copies of `give_up` and not
    // references to it.
    const auto give_up = [this](const char* info) {
        stop_waiting();
        // The reason goes out before LOGIN_FAILED here; for REQUEST_FAILED below it follows.
        send(LOGIN_INFO, {info});
        send(LOGIN_FAILED);
    };
    on(SocialLogin::LOGGED_IN, [this] { request_own_profile(); });
    on(SocialLogin::LOGIN_CANCELED, [give_up] { give_up("-fb_login_canceled"); });
    on(SocialLogin::LOGIN_REFUSED, [give_up] { give_up("-fb_login_failed"); });
    on(SocialLogin::REQUEST_FAILED, [this] {
        fail_login();
        send(LOGIN_INFO, {"-fb_request_failed"});
    });
    on(SocialLogin::LOGGED_OUT, [this] {
        session_.user_id = LoadingParams::GUEST;
        send(LOGOUT_COMPLETE);
        send(LOGIN_INFO2, {"-fb_logged_out"});
    });
    for (const auto& event : REPORTED_EVENTS) on(*event.first, [this, event] { send(LOGIN_INFO, {event.second}); });
}

void MobileApi::stop_waiting() {
    loading_.hide_loading();
    waiting_timeout_.cancel();
}

void MobileApi::fail_login() {
    stop_waiting();
    send(LOGIN_FAILED);
}

void MobileApi::request_own_profile() {
    stop_waiting();
    social_login_->request_profile(scope_.guard([this](JsonView profiles) {
        send(LOADED);
        const UserInfo user = read_profile(profiles.at(0));
        // LOADED says only that a reply has come. The login is completed only with an id, because
        // the id becomes the roster's key and the session's user.
        if (!user.user_id.empty()) complete_login(user);
    }));
}

bool MobileApi::proves_purchases() const { return session_.net_id == NetId::fb; }

// LOGIN_COMPLETE goes last, so that its listeners find the roster and the session already filled.
// Setting `net_id` here is also what makes `proves_purchases` true.
void MobileApi::complete_login(const UserInfo& user) {
    roster_.users_info[user.user_id] = user;
    session_.php_url = config_->urls.php_url;
    session_.user_id = user.user_id;
    session_.net_id = NetId::fb;
    session_.session_key = "none";
    // The game server believes nobody's word for who the player is but the network's.
    session_.auth_sig = social_login_->session_proof();
    session_.app_id = config_->facebook_app_id;
    send(LOGIN_COMPLETE);
}

// The id and the full name stand at the top of the record, the rest under `properties`. The
// picture's address comes from the service, so `social_login_` must be set; the callers are
// callbacks of its own requests.
UserInfo MobileApi::read_profile(JsonView profile) const {
    const JsonView properties = profile["properties"];
    UserInfo user{.user_id = profile["id"].text(),
                  .first_name = properties["first_name"].text(),
                  .last_name = properties["last_name"].text(),
                  .gender = properties["gender"].text(),
                  .pic_big = social_login_->picture_url(profile["id"].text()),
                  .url_profile = properties["link"].text()};
    // A profile with the name "Ann Lee" but no `first_name` gets "Ann Lee" as its first name.
    if (user.first_name.empty()) user.first_name = profile["name"].text();
    return user;
}

void MobileApi::logout() {
    if (social_login_) social_login_->logout();
}

void MobileApi::get_friends(UsersCallback callback) {
    // The callback is called even without a service, so the asker is not left waiting.
    if (!social_login_) return callback({});
    social_login_->request_friends(scope_.guard([this, callback](JsonView reply) {
        const JsonView friends = reply["data"]["data"];
        send(LOGIN_INFO2, {json_text(friends.json())});
        callback(friends.list([this](JsonView profile) { return read_profile(profile); }));
    }));
}

void MobileApi::show_invite(const InviteParams& params) {
    if (social_login_ && params.message) social_login_->show_request_dialog(*params.message, "Inviting a friend");
}

void MobileApi::purchase_item(const ShopItem&) { send(API_INFO, {"TRYING purchase item inside mobile API"}); }

// Each call that passes the test replaces the ad service with a new one. The keys are set before
// the first interstitial is preloaded.
void MobileApi::update_admob() {
    const Settings::Admob& settings = config_->admob;
    if (!settings.available || !services_.ads) return;
    admob_ = services_.ads();
    admob_->set_keys(settings.banner_key, settings.interstitial_key);
    admob_->preload_interstitial();
}

void MobileApi::ads_show(AdId ad_id) {
    if (ad_id == AdId::interstitial && config_->admob.available) admob_show();
}

bool MobileApi::admob_show() {
    if (!admob_) return false;
    const bool shown = admob_->interstitial_ready();
    if (shown) admob_->show_interstitial();
    // Preloads whether or not an ad was shown: if none was ready, the call returns false, but a
    // later one may find an ad.
    admob_->preload_interstitial();
    return shown;
}

// Changes no size or ratio; it only passes on the system's two focus events.
void MobileApi::set_aspect_ratio() {
    scope_.listen(system_, APPLICATION_DEACTIVATED, [this] { send(DEACTIVATE); });
    scope_.listen(system_, APPLICATION_ACTIVATED, [this] { send(ACTIVATE); });
}

void MobileApi::add_back_key_listener() {
    scope_.listen(stage_, KEY_DOWN, [this](const KeyEvent& event) {
        if (event.key == BACK_KEY) send(BACK_KEY_PRESSED, {.key_event = event});
    });
}

}  // namespace pendrake
