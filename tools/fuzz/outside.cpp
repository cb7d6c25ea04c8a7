/*
 * Plays the outside world from one shared JSON script: the network, the host page, VK's container
 * and the device's login. An answer is handed over later than the call that asked for it, by the
 * network at its next poll() and by the others through a Scope. What comes unasked is spread over
 * a repeating timer. Each object keeps a share of the script, from which the views waiting for
 * delivery are taken. scripted_services() installs the page, container and login, while the
 * network is made separately.
 */
#include "fuzz/outside.h"

#include "engine/scope.h"
#include "platform_api/host_page.h"
#include "platform_api/social_login.h"
#include "platform_api/vk_container.h"
#include "sandbox/sandbox.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

/// What the page or the container sends of its own accord comes one thing at a time, while the game plays.
constexpr Duration PUSH_PERIOD = 300ms;

/// A list of replies, or a single one.
std::vector<JsonView> replies_of(JsonView given) {
    // Nothing in the script means no reply at all, not one empty reply. A list of two gives two
    // replies, and an object gives one.
    if (!given.exists()) return {};
    return given.json().is_array() ? given.items() : std::vector<JsonView>{given};
}

// From "fb.do?method=a.b&x=1" the name "method" gives "a.b". For the last parameter find() returns
// npos, and the huge count that results makes substr() run to the end of the url. The value is not
// decoded.
std::string query_value(const std::string& url, const std::string& name) {
    const std::size_t start = url.find(name + "=");
    if (start == std::string::npos) return {};
    const std::size_t from = start + name.size() + 1;
    return url.substr(from, url.find('&', from) - from);
}

class ScriptedPage : public HostPage {
public:
    ScriptedPage(GameData& game_data, Script script) : script_(std::move(script)), scope_(game_data.scheduler) {
        // The list is copied into the timer's function, and the index of each run picks one reply.
        // Three pushed replies make three runs.
        const std::vector<JsonView> pushed = replies_of(JsonView(*script_)["pushed"]);
        scope_.repeat(PUSH_PERIOD, static_cast<int>(pushed.size()),
                      [this, pushed](int index) { reply(pushed[index]); });
    }

    // One callback is kept, whatever its name, so a later registration replaces an earlier one.
    void add_callback(const std::string& /*name*/, Callback callback) override { flash_call_ = std::move(callback); }

    void call(const std::string& /*function*/, const Json& record) override {
        // The answer is found by the record's call_id and not by the function called. A list is
        // several replies to the same call, delivered in order in one frame; a missing answer
        // delivers nothing.
        const JsonView answers = JsonView(*script_)["page"][JsonView(record)["call_id"].text()];
        scope_.next_frame([this, answers] {
            for (const JsonView answer : replies_of(answers)) reply(answer);
        });
    }

private:
    void reply(JsonView page_reply) const {
        // The timer can push before the game has registered its callback, and such replies are
        // dropped.
        if (flash_call_) flash_call_(page_reply);
    }

    Script script_;
    Callback flash_call_;
    // Declared last, so it is destroyed first, while the script and callback that its functions
    // use still exist.
    Scope scope_;
};

// The script's names must equal the names that the event types carry. Another name gives null,
// which send_events() skips.
const EventType<>* vk_event(const std::string& name) {
    for (const EventType<>* type : {&VkContainer::CONNECTION_INIT, &VkContainer::ORDER_SUCCESS,
                                    &VkContainer::ORDER_FAIL, &VkContainer::ORDER_CANCEL}) {
        if (type->name == name) return type;
    }
    return nullptr;
}

class ScriptedVkContainer : public VkContainer {
public:
    ScriptedVkContainer(GameData& game_data, Script script) : script_(std::move(script)), scope_(game_data.scheduler) {
        // Goes through the timer, since nobody can be listening yet to a container under
        // construction.
        send_events(JsonView(*script_)["events"]);
    }

    /// A method that the script leaves out is never answered.
    void api(const std::string& method, const Json& /*params*/, Callback on_complete, Callback on_error) override {
        const JsonView answer = JsonView(*script_)["rest"][method];
        scope_.next_frame([answer, on_complete, on_error] {
            // When the script gives both, the error wins and on_complete is not called. An answer
            // with neither key calls nothing.
            if (answer["error"].exists()) return on_error(answer["error"]);
            if (answer["response"].exists()) on_complete(answer["response"]);
        });
    }

    void call_method(const std::string& name, const Json& /*argument*/) override {
        send_events(JsonView(*script_)["boxes"][name]);
    }

private:
    void send_events(JsonView given) {
        const std::vector<JsonView> names = replies_of(given);
        scope_.repeat(PUSH_PERIOD, static_cast<int>(names.size()), [this, names](int index) {
            // An unknown name still uses up its turn, so the events after it keep their times.
            if (const EventType<>* type = vk_event(names[index].text())) send(*type);
        });
    }

    Script script_;
    Scope scope_;
};

class ScriptedLogin : public SocialLogin {
public:
    ScriptedLogin(GameData& game_data, Script script) : script_(std::move(script)), scope_(game_data.scheduler) {}

    bool supports_facebook() const override { return login()["facebook"].flag(true); }
    void init_facebook(const std::string& /*app_id*/) override {}
    bool authenticated() const override { return authenticated_; }

    void authenticate(const std::string& /*permissions*/) override {
        scope_.next_frame([this] {
            // A script without an answer logs in. An answer other than these three clears the flag
            // and sends no event, so the game sees a login that never ends.
            const std::string answer = login()["answer"].text("logged_in");
            // Set before the event goes out, so that a listener that asks authenticated() sees the
            // new state.
            authenticated_ = answer == "logged_in";
            if (authenticated_) send(LOGGED_IN);
            if (answer == "canceled") send(LOGIN_CANCELED);
            if (answer == "refused") send(LOGIN_REFUSED);
        });
    }

    void logout() override {
        scope_.next_frame([this] {
            authenticated_ = false;
            send(LOGGED_OUT);
        });
    }

    void request_profile(ReplyCallback callback) override { reply(JsonView(*script_)["profile"], callback); }
    void request_friends(ReplyCallback callback) override { reply(JsonView(*script_)["friends"], callback); }

    void show_request_dialog(const std::string& /*message*/, const std::string& /*title*/) override {
        scope_.next_frame([this] { send(DIALOG_FINISHED); });
    }

private:
    JsonView login() const { return JsonView(*script_)["login"]; }

    /// A reply that the script leaves out is a request that failed.
    void reply(JsonView answer, ReplyCallback callback) {
        // The event goes out first and the callback follows. On failure the callback runs too,
        // with a view for which exists() is false.
        scope_.next_frame([this, answer, callback] {
            send(answer.exists() ? REQUEST_RESPONSE : REQUEST_FAILED);
            callback(answer);
        });
    }

    Script script_;
    bool authenticated_ = false;
    Scope scope_;
};

}  // namespace

std::string reply_text(JsonView reply) { return reply.json().is_string() ? reply.text() : json_text(reply.json()); }

// The answer is looked up now but held until poll(), so on_reply does not run inside send(). Until
// then in_flight() is true.
void ScriptedNetwork::send(HttpRequest request, std::function<void(HttpReply)> on_reply) {
    waiting_.emplace_back(answer(request), std::move(on_reply));
}

void ScriptedNetwork::poll(Duration /*patience*/) {
    // The list is emptied before the first reply goes out, because a reply can make the game send
    // again. Such requests gather in the fresh list for the next poll() instead of growing the one
    // being walked.
    for (const auto& [answer, on_reply] : std::exchange(waiting_, {})) {
        on_reply(answer.exists() ? HttpReply{.success = true, .body = reply_text(answer)}
                                 : HttpReply{.error = "not in the script"});
    }
}

JsonView ScriptedNetwork::answer(const HttpRequest& request) const {
    const JsonView script = *script_;
    const std::string& url = request.url;
    // The kinds of request are told apart in this order. Once a url counts as a REST call, a
    // method that the script lacks fails, and is not looked for among the files.
    if (url.find("fb.do?") != std::string::npos) return script["rest"][query_value(url, "method")];
    if (url.ends_with("server_request.php") && request.form) {
        for (const auto& [name, value] : *request.form) {
            if (name != "data") continue;
            // The first key of the action that the script answers.
            const std::optional<Json> action = parse_json(value);
            // If the script answers only "b", an action with keys "a" and "b" gets the answer to
            // "b". Data that does not parse has no keys and stays unanswered.
            for (const std::string& key : action ? JsonView(*action).keys() : std::vector<std::string>()) {
                if (script["server"][key].exists()) return script["server"][key];
            }
        }
        return {};
    }
    for (const auto& [ending, answer] : script["files"].members()) {
        if (url.ends_with(ending)) return answer;
    }
    return {};
}

OutsideServices scripted_services(const Script& script) {
    // Services that are not replaced below stay as the sandbox has them. The factories capture the
    // shared pointer by value, so the script lives as long as they do.
    OutsideServices services = Sandbox();
    const auto page = [script](GameData& game_data, const StartParams&) {
        return std::make_unique<ScriptedPage>(game_data, script);
    };
    services.ok_page = services.facebook_page = page;
    services.vk_container = [script](GameData& game_data, const StartParams&) {
        return std::make_unique<ScriptedVkContainer>(game_data, script);
    };
    services.social_login = [script](GameData& game_data) {
        return std::make_unique<ScriptedLogin>(game_data, script);
    };
    return services;
}

}  // namespace pendrake
