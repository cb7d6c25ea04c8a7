#pragma once

#include <string_view>

#include "config/settings.h"
#include "engine/json_view.h"

namespace pendrake {

/// The configuration: one JSON record, read through its typed form as in `config->hearts_data.max`. Reading costs
/// nothing and copying little. A change builds the typed form anew, so keep no reference into it across one.
class Config {
public:
    /// The built-in defaults. The deployment's values are empty.
    Config();

    const Settings* operator->() const { return settings_.get(); }
    /// A top-level key as it stands, such as `init_user_data`.
    JsonView operator[](std::string_view key) const { return JsonView(*record_)[key]; }

    /// Changes or adds the value under a dotted key: "standalone.active", "shop.0.price".
    void set(std::string_view dotted_key, const Json& value);
    /// The same from "KEY=JSON". Throws std::invalid_argument, naming the key, when the text is not of that form.
    void set(std::string_view assignment);
    /// Replaces each top-level key that a game server's `platform_data` holds.
    void merge(JsonView platform_data);
    /// Takes the deployment's values from those of these variables that are set: PENDRAKE_PHP_URL,
    /// PENDRAKE_SIGN_SUFFIX, PENDRAKE_FACEBOOK_APP_ID, PENDRAKE_ANDROID_LICENSE_KEY, PENDRAKE_ADMOB_BANNER_KEY and
    /// PENDRAKE_ADMOB_INTERSTITIAL_KEY.
    void read_environment();

private:
    void adopt(Json record);

    std::shared_ptr<const Json> record_;
    std::shared_ptr<const Settings> settings_;
};

}  // namespace pendrake
