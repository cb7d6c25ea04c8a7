/*
 * Reads and checks the values that a request brings, from its form or from the JSON of an action.
 * The readers of ids share one test and refuse by naming the key, so a caller goes on only with
 * well-formed values. Signatures are compared here too, without stopping at the first difference.
 */
#include "server/request.h"

#include <algorithm>
#include <cctype>

#include "engine/json.h"
#include "engine/strings.h"

namespace pendrake::server {
namespace {

constexpr std::size_t LONGEST_ID = 128;
constexpr std::size_t MOST_IDS = 5000;

[[noreturn]] void refuse(const std::string& key) { throw Refusal(key + " is missing or malformed"); }

void check_id(const std::string& id, const std::string& key) {
    // `isgraph` is undefined for a negative char, hence the unsigned parameter. A comma would
    // split an id in two when a list is joined.
    const auto fits = [](unsigned char letter) { return std::isgraph(letter) && letter != ','; };
    if (id.empty() || id.size() > LONGEST_ID || !std::ranges::all_of(id, fits)) refuse(key);
}

}  // namespace

std::string field(const Form& form, const std::string& name) { return form.contains(name) ? form.at(name) : ""; }

bool same_signature(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size()) return false;
    int difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) difference |= given[i] ^ expected[i];
    return difference == 0;
}

std::string read_id(const Form& form, const std::string& key) {
    std::string id = field(form, key);
    check_id(id, key);
    return id;
}

std::string read_id(JsonView action, const std::string& key) {
    std::string id = action[key].text();
    check_id(id, key);
    return id;
}

std::vector<std::string> read_ids(JsonView action, const std::string& key) {
    const JsonView value = action[key];
    if (value.json().is_string() && value.text().empty()) return {};
    std::vector<std::string> ids = value.json().is_array() ? value.texts() : split(value.text(), ',');
    if (ids.size() > MOST_IDS) refuse(key);
    for (const std::string& id : ids) check_id(id, key);
    return ids;
}

int read_count(JsonView action, const std::string& key) {
    const int count = action[key].integer(-1);
    // The fallback -1 fails the first test, and 2.5 the second, since no int equals it.
    if (count < 0 || count != action[key].number()) refuse(key);
    return count;
}

}  // namespace pendrake::server
