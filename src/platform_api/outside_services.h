#pragma once

#include <functional>
#include <memory>

#include "shell/services/loading_params.h"

namespace pendrake {

class AdService;
class Billing;
class HostPage;
class OkConnection;
class SocialLogin;
class VkContainer;
struct GameData;

/// How a front end creates each of the platform's services. One that the device does not support is left empty.
struct OutsideServices {
    template <class Service>
    using Factory = std::function<std::unique_ptr<Service>(GameData&)>;
    template <class Service>
    using WebFactory = std::function<std::unique_ptr<Service>(GameData&, const StartParams&)>;

    Factory<Billing> billing;
    Factory<SocialLogin> social_login;
    Factory<AdService> ads;

    WebFactory<HostPage> ok_page;
    WebFactory<OkConnection> ok_connection;
    WebFactory<HostPage> facebook_page;
    WebFactory<VkContainer> vk_container;
};

/// Null when the page does not offer the service.
template <class Service>
std::unique_ptr<Service> create_service(const OutsideServices::WebFactory<Service>& factory, GameData& game_data,
                                        const StartParams& params) {
    return factory ? factory(game_data, params) : nullptr;
}

}  // namespace pendrake
