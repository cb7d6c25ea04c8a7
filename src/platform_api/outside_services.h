#pragma once

#include <functional>
#include <memory>

namespace pendrake {

class AdService;
class Billing;
class SocialLogin;
struct GameData;

/// How a front end creates each of the platform's services. One that the device does not support is left empty.
struct OutsideServices {
    template <class Service>
    using Factory = std::function<std::unique_ptr<Service>(GameData&)>;

    Factory<Billing> billing;
    Factory<SocialLogin> social_login;
    Factory<AdService> ads;
};

}  // namespace pendrake
