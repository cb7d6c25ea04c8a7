#include "engine/json_view.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

constexpr double LARGEST_NUMBER = 1e15;
constexpr double LARGEST_INTEGER = 1e9;
constexpr int DEEPEST_NESTING = 64;

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    const auto member = json().find(key);
    return member == json().end() ? JsonView() : JsonView(*member);
}

JsonView JsonView::at(std::size_t index) const { return index < size() ? JsonView(json()[index]) : JsonView(); }

bool JsonView::exists() const { return !json().is_null(); }

bool JsonView::is_record() const { return json().is_object(); }

const Json& JsonView::json() const {
    static const Json null;
    return value_ ? *value_ : null;
}

bool JsonView::flag(bool fallback) const { return json().is_boolean() ? json().get<bool>() : number(fallback) != 0; }

double JsonView::number(double fallback) const {
    const double value = json().is_number() ? json().get<double>() : to_number(text()).value_or(fallback);
    return std::clamp(value, -LARGEST_NUMBER, LARGEST_NUMBER);
}

std::int64_t JsonView::large(std::int64_t fallback) const {
    return static_cast<std::int64_t>(number(static_cast<double>(fallback)));
}

int JsonView::integer(int fallback) const {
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

std::optional<Json> parse_json(std::string_view text) {
    bool too_deep = false;
    const auto watch_depth = [&](int depth, Json::parse_event_t, Json&) {
        too_deep = too_deep || depth > DEEPEST_NESTING;
        return !too_deep;
    };
    Json value = Json::parse(text, watch_depth, false);
    if (too_deep || value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

namespace {

/// Finds where the text stops being JSON, and whether that is only a number out of range.
struct ErrorFinder : nlohmann::json_sax<Json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& error) override {
        const bool overflow = error.id == 406;
        const std::size_t start = overflow ? std::string_view(text).rfind(token, at) : std::string::npos;
        if (start != std::string::npos) number = {start, token.size()};
        return false;
    }

    std::string text;
    std::optional<std::pair<std::size_t, std::size_t>> number;
};

constexpr int MOST_OVERFLOWS = 1000;

}  // namespace

std::optional<Json> parse_json_past_overflow(std::string_view text) {
    std::optional<Json> value = parse_json(text);
    ErrorFinder finder;
    finder.text = text;
    for (int overflows = 0; !value && overflows < MOST_OVERFLOWS; ++overflows) {
        finder.number.reset();
        Json::sax_parse(finder.text, &finder);
        if (!finder.number) return std::nullopt;
        finder.text.replace(finder.number->first, finder.number->second, "null");
        value = parse_json(finder.text);
    }
    return value;
}

std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json& as_record(Json& value) {
    if (!value.is_object()) value = Json::object();
    return value;
}

}  // namespace pendrake
