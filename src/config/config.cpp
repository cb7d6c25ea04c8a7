/*
 * Keeps the configuration as a JSON record beside the typed settings read from it. Each change
 * edits a copy of the record and hands it to `adopt`, which replaces both together. Copies of a
 * `Config` share the old pair, so a change to one does not show in the others.
 */
#include "config/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "config/defaults.h"
#include "engine/json.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

constexpr std::pair<const char*, std::string_view> DEPLOYMENT_VARIABLES[] = {
    {"PENDRAKE_PHP_URL", "urls.php_url"},
    {"PENDRAKE_SIGN_SUFFIX", "sign_suffix"},
    {"PENDRAKE_FACEBOOK_APP_ID", "facebook_app_id"},
    {"PENDRAKE_ANDROID_LICENSE_KEY", "android_license_key"},
    {"PENDRAKE_ADMOB_BANNER_KEY", "admob.banner_key"},
    {"PENDRAKE_ADMOB_INTERSTITIAL_KEY", "admob.interstitial_key"},
};

/// An element of a list, by its index, or else a member of a record.
Json& step_into(Json& parent, const std::string& key) {
    const auto index = static_cast<std::size_t>(to_integer(key));
    // Only the plain form of an index counts: in `shop.0.price` the "0" picks the first item,
    // while "00" would be taken for a member's name.
    if (index < JsonView(parent).size() && key == std::to_string(index)) return parent[index];
    return as_record(parent)[key];
}

}  // namespace

Config::Config() { adopt(default_configuration()); }

void Config::set(std::string_view dotted_key, const Json& value) {
    Json record = *record_;
    Json* place = &record;
    for (const std::string& key : split(dotted_key, '.')) place = &step_into(*place, key);
    *place = value;
    adopt(std::move(record));
}

void Config::set(std::string_view assignment) {
    const std::string_view key = assignment.substr(0, assignment.find('='));
    // Without a '=' the key is the whole text. An empty part, as in `shop..price=1`, is refused as
    // well.
    if (key == assignment || std::ranges::count(split(key, '.'), "") > 0) {
        throw std::invalid_argument(fmt::format("the setting \"{}\" is not of the form KEY=JSON", key));
    }
    const std::optional<Json> value = parse_json(assignment.substr(key.size() + 1));
    if (!value) throw std::invalid_argument(fmt::format("the value of {} is not JSON (a text needs its quotes)", key));
    set(key, *value);
}

void Config::merge(JsonView platform_data) {
    Json record = *record_;
    for (const auto& [key, value] : platform_data.members()) record[key] = value.json();
    adopt(std::move(record));
}

void Config::read_environment() {
    for (const auto& [variable, key] : DEPLOYMENT_VARIABLES) {
        // The value is stored as a text without being parsed, so it needs no quotes, and a
        // variable set to nothing still replaces the default.
        if (const char* value = std::getenv(variable)) set(key, value);
    }
}

void Config::adopt(Json record) {
    // The settings are read before the record is moved from, and if that throws, both members keep
    // their old values.
    settings_ = std::make_shared<Settings>(read_settings(record));
    record_ = std::make_shared<Json>(std::move(record));
}

}  // namespace pendrake
