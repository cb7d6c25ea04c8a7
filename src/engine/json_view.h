#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json_fwd.h"

namespace pendrake {

/// Reads JSON that came from outside. Nothing throws: what is missing or of the wrong type reads as the fallback.
/// The view must not outlive the value.
class JsonView {
public:
    JsonView() = default;
    JsonView(const Json& value) : value_(&value) {}

    JsonView operator[](std::string_view key) const;
    /// The element of a list.
    JsonView at(std::size_t index) const;

    /// There, and not null.
    bool exists() const;
    bool is_record() const;
    /// Null when it is missing.
    const Json& json() const;

    /// A boolean, or a number other than 0.
    bool flag(bool fallback = false) const;
    /// A number, or a text that is one. Kept within ±10^15, so that sums and durations cannot overflow.
    double number(double fallback = 0) const;
    /// The same, cut to a whole number.
    std::int64_t large(std::int64_t fallback = 0) const;
    /// The same within ±10^9: the sum of two fits an int, and their product 64 bits.
    int integer(int fallback = 0) const;
    /// A text, or a number in decimal: ids come as either.
    std::string text(std::string_view fallback = {}) const;

    /// The length of a list.
    std::size_t size() const;
    std::vector<JsonView> items() const;
    std::vector<std::pair<std::string, JsonView>> members() const;
    std::vector<std::string> keys() const;
    std::vector<std::string> texts() const;
    std::vector<int> integers() const;

    /// What `read` makes of it, when it exists.
    template <class Read>
    auto optional(Read read) const -> std::optional<std::invoke_result_t<Read, JsonView>> {
        if (!exists()) return std::nullopt;
        return read(*this);
    }
    /// What `read` makes of each element of a list.
    template <class Read>
    auto list(Read read) const {
        std::vector<std::invoke_result_t<Read, JsonView>> result;
        for (const JsonView item : items()) result.push_back(read(item));
        return result;
    }

private:
    const Json* value_ = nullptr;
};

/// How many records and lists JSON from outside may hold one inside another. A value that stands deeper is refused
/// by `parse_json`, and dropped by `parse_json_mending` (engine/json.h). The game server keeps to it what it sends
/// back, so that the game can always read its own record.
inline constexpr int DEEPEST_JSON = 64;

/// Nothing when the text is not JSON, or is nested too deeply to be copied safely. Of a key given twice, the last
/// value counts.
std::optional<Json> parse_json(std::string_view text);

/// How many levels of records and lists a value holds below itself: 0 for a number, a text or an empty list.
int nesting(const Json& value);
/// Bytes that are not UTF-8 are replaced rather than refused.
std::string json_text(const Json& value);
/// The value as a record to write into: anything else is first replaced by an empty one.
Json& as_record(Json& value);

}  // namespace pendrake
