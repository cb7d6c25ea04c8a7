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

/// How the game creates each of the platform's services, from what the game is made of. One that the device does not
/// support is left empty.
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

/// Creates a service for a front end that wants it only later, if at all. Empty when the platform has no such service.
template <class Service>
using Maker = std::function<std::unique_ptr<Service>()>;

/// The device's services, as the mobile front ends create them.
struct DeviceServices {
    Maker<Billing> billing;
    Maker<SocialLogin> social_login;
    Maker<AdService> ads;
};

}  // namespace pendrake
