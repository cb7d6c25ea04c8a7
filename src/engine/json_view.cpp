/*
 * Reads JSON through views that point into the value instead of copying it. A missing member or
 * element gives a view of nothing, which reads as null, so lookups can be chained without checks.
 * Numbers all pass through number(), whose limits the integer readers rely on.
 */
#include "engine/json_view.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

// Below 2^53, so whole numbers up to here are exact in a double.
constexpr double LARGEST_NUMBER = 1e15;
constexpr double LARGEST_INTEGER = 1e9;

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    const auto member = json().find(key);
    // On anything but a record, find returns end(), so no check of the type is needed.
    return member == json().end() ? JsonView() : JsonView(*member);
}

JsonView JsonView::at(std::size_t index) const { return index < size() ? JsonView(json()[index]) : JsonView(); }

bool JsonView::exists() const { return !json().is_null(); }

bool JsonView::is_record() const { return json().is_object(); }

const Json& JsonView::json() const {
    // Shared and static, so the returned reference stays valid when the view holds nothing.
    static const Json null;
    return value_ ? *value_ : null;
}

bool JsonView::flag(bool fallback) const { return json().is_boolean() ? json().get<bool>() : number(fallback) != 0; }

double JsonView::number(double fallback) const {
    const double value = json().is_number() ? json().get<double>() : to_number(text()).value_or(fallback);
    // The fallback is clamped as well.
    return std::clamp(value, -LARGEST_NUMBER, LARGEST_NUMBER);
}

std::int64_t JsonView::large(std::int64_t fallback) const {
    return static_cast<std::int64_t>(number(static_cast<double>(fallback)));
}

int JsonView::integer(int fallback) const {
    // Clamping comes before the cast, which is undefined for a double outside the range of int;
    // the cast then cuts towards zero, -2.7 to -2.
    return static_cast<int>(std::clamp(number(fallback), -LARGEST_INTEGER, LARGEST_INTEGER));
}

std::string JsonView::text(std::string_view fallback) const {
    if (json().is_string()) return json().get<std::string>();
    return json().is_number() ? json().dump() : std::string(fallback);
}

std::size_t JsonView::size() const { return json().is_array() ? json().size() : 0; }

std::vector<JsonView> JsonView::items() const {
    if (!json().is_array()) return {};
    return {json().begin(), json().end()};
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    if (!is_record()) return {};
    // Taken by reference, so the views point at the original members and not into a copy.
    const auto& record = json().get_ref<const Json::object_t&>();
    return {record.begin(), record.end()};
}

std::vector<std::string> JsonView::keys() const {
    std::vector<std::string> keys;
    for (auto& [key, value] : members()) keys.push_back(std::move(key));
    return keys;
}

std::vector<std::string> JsonView::texts() const {
    return list([](JsonView item) { return item.text(); });
}

std::vector<int> JsonView::integers() const {
    return list([](JsonView item) { return item.integer(); });
}

std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json& as_record(Json& value) {
    if (!value.is_object()) value = Json::object();
    return value;
}

}  // namespace pendrake
