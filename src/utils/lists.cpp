/*
 * Searches JSON lists by loosely compared members and reshapes records, handing back copies except
 * where a view or the target itself is returned.
 */
#include "utils/lists.h"

#include <numeric>

#include "engine/json.h"
#include "engine/random.h"

namespace pendrake {
namespace {

bool loosely_equal(JsonView a, JsonView b) {
    // Without the check for empty text, two different values that have no text would match.
    return a.json() == b.json() || (!a.text().empty() && a.text() == b.text());
}

}  // namespace

JsonView find_object(JsonView list, std::string_view key, JsonView value) {
    for (const JsonView record : list.items()) {
        if (loosely_equal(record[key], value)) return record;
    }
    return {};
}

Json get_array(JsonView list, JsonView pattern) {
    Json found = Json::array();
    for (const JsonView record : list.items()) {
        const auto held = [record](const auto& member) { return loosely_equal(record[member.first], member.second); };
        // An empty pattern fits each record, so the whole list comes back, and `array_search`
        // gives its last record.
        if (std::ranges::all_of(pattern.members(), held)) found.push_back(record.json());
    }
    return found;
}

Json array_search(JsonView list, JsonView pattern) {
    const Json found = get_array(list, pattern);
    return found.empty() ? Json::object() : found.back();
}

Json user_get(std::string_view key, JsonView record) {
    return record[key].exists() ? record[key].json() : Json::object();
}

Json get_array(JsonView record) {
    Json values = Json::array();
    // The key is written into the copy, over any `user_id` already there.
    for (const auto& [key, value] : record.members()) as_record(values.emplace_back(value.json()))["user_id"] = key;
    return values;
}

Json& update_object(Json& target, JsonView source) {
    // An empty source leaves the target untouched, even one that is not a record.
    for (const auto& [key, value] : source.members()) as_record(target)[key] = value.json();
    return target;
}

std::vector<std::size_t> permutation(Random& random, std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    random.shuffle(order);
    return order;
}

}  // namespace pendrake
