/*
 * Makes one change to a JSON or XML document and writes the whole document out again, so that the
 * syntax around the change is kept. Both mutators parse the text, pick a place in the tree at
 * random and alter it there. Bytes inside a text are left to libFuzzer's own mutator, while the
 * other choices come from the Random that is passed in.
 */
#include "fuzz/mutation.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/json.h"
#include "engine/json_view.h"
#include "engine/strings.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace pendrake {
namespace {

constexpr const char* NUMBERS[] = {"0",  "1",  "2",   "3",   "4",    "5",          "7",           "12",    "-1",
                                   "-9", "99", "250", "0.5", "1e18", "2147483647", "-2147483648", "-1e300"};
constexpr const char* OTHER_VALUES[] = {"null", "true", "false", "\"\"", "[]", "{}", "[null]", "{\"1\": {}}"};
// Two of the twelve entries are empty, so that some pieces come out as bare numbers.
constexpr const char* CODE_LETTERS[] = {"", "", "A", "B", "C", "D", "E", "F", "M", "N", "P", "Q"};

// The text first grows by 16 bytes to give libFuzzer room to insert, and is then cut to the length
// it reports: 5 bytes can become at most 21. The old size is kept, as only that many bytes are
// real content.
std::string mutate_bytes(std::string text) {
    const std::size_t size = text.size();
    text.resize(size + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

/// Going down from the top, so that a long list is not chosen more often than a single number.
Json& pick_value(Json& value, Random& random) {
    // An empty list or object has nothing to descend into, so it is chosen itself, like a plain
    // value.
    if (!value.is_structured() || value.empty()) return value;
    Json& inner = *std::next(value.begin(), random.below(static_cast<int>(value.size())));
    // Stopping early one time in five lets whole inner lists and objects be chosen, and not just
    // the values at the bottom.
    return random.chance(0.2) ? inner : pick_value(inner, random);
}

/// The data files keep their lists as text, between commas.
std::string mutate_list(std::string_view text, Random& random) {
    std::vector<std::string> pieces = split(text, ',');
    if (pieces.empty() || random.chance(0.25)) return mutate_bytes(std::string(text));
    std::string& piece = pieces[random.below(static_cast<int>(pieces.size()))];
    const std::string number = random.pick(NUMBERS);
    piece = random.pick(CODE_LETTERS) + number;
    // In place of a code such as "B7", one piece in five becomes a lone "-" or two numbers with a
    // space between, such as "3 12".
    if (random.chance(0.2)) piece = random.chance(0.5) ? "-" : number + " " + random.pick(NUMBERS);
    return join(pieces, ",");
}

}  // namespace

std::optional<std::string> mutate_json(std::string_view text, Random& random) {
    std::optional<Json> document = parse_json(text);
    if (!document) return std::nullopt;
    // This pick is a copy and the next one a reference into the document, so only the second place
    // changes.
    const Json other = pick_value(*document, random);
    Json& value = pick_value(*document, random);
    // Both 3 and 4 reach the default, so two changes in five put in a number.
    switch (random.below(5)) {
        case 0: value = other; break;
        case 1: value = mutate_bytes(JsonView(value).text()); break;
        case 2: value = Json::parse(random.pick(OTHER_VALUES)); break;
        default: value = Json::parse(random.pick(NUMBERS));
    }
    return json_text(*document);
}

std::optional<std::string> mutate_xml(std::string_view text, Random& random) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    // Selects the elements below the root but not the root itself, so that each has a parent
    // element to be removed from or copied into.
    const pugi::xpath_node_set elements = document.select_nodes("/*//*");
    if (elements.empty()) return std::nullopt;
    pugi::xml_node element = elements[random.below(static_cast<int>(elements.size()))].node();
    switch (random.below(8)) {
        case 0: element.parent().remove_child(element); break;
        case 1: element.parent().append_copy(element); break;
        default: element.text().set(mutate_list(element.text().get(), random).c_str());
    }
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace pendrake
