#pragma once

#include <memory>

#include "engine/http.h"
#include "engine/json.h"
#include "engine/json_view.h"
#include "platform_api/outside_services.h"

/// Stand-ins for the networks, their pages and the game server that say only what the fuzzer has them say. They read
/// one document: what the server answers each action ("server"), what the REST interfaces answer each method ("rest"),
/// what is fetched from other addresses by their ending ("files"), what the page answers each call ("page"), what it
/// sends of its own accord ("pushed"), which events VK's container sends at start ("events") and after each box
/// ("boxes"), and how the device's login goes ("login", "profile", "friends").
namespace pendrake {

using Script = std::shared_ptr<const Json>;

/// A reply that is a text goes as it is, so that it may well be no JSON at all.
std::string reply_text(JsonView reply);

/// The game server and OK's REST interface, and any picture, as the script says. What it does not answer fails.
class ScriptedNetwork : public Http {
public:
    explicit ScriptedNetwork(Script script) : script_(std::move(script)) {}

    void send(HttpRequest request, std::function<void(HttpReply)> on_reply) override;
    void poll(Duration) override;
    bool in_flight() const override { return !waiting_.empty(); }

private:
    JsonView answer(const HttpRequest& request) const;

    Script script_;
    std::vector<std::pair<JsonView, std::function<void(HttpReply)>>> waiting_;
};

/// The pages of OK and Facebook, and the device's services, all following the script.
OutsideServices scripted_services(const Script& script);

}  // namespace pendrake
