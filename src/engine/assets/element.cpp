/*
 * Reads the attributes and children of a clip file's elements. The typed readers start from
 * text(), which fills in the braces from the element's variables, and they throw when a value that
 * is present does not fit. children() hands the variables down, so that each child can be read on
 * its own.
 */
#include "engine/assets/element.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/files.h"

namespace pendrake {
namespace {

constexpr double MOST_REPEATS = 1000;

}  // namespace

std::string Element::text(const char* attribute) const {
    return substitute(node_.attribute(attribute).value(), variables_);
}

std::optional<double> Element::number(const char* attribute) const {
    // Braces are filled in first, and the result is then worked out without variables: with w as
    // 40, "{w}/2" gives 20, but a bare "w/2" throws.
    return has(attribute) ? std::optional(evaluate(text(attribute))) : std::nullopt;
}

double Element::required_number(const char* attribute) const {
    if (!has(attribute)) fail(fmt::format("needs {}", attribute));
    return *number(attribute);
}

std::optional<bool> Element::flag(const char* attribute) const {
    const auto chosen = choice(attribute, {"false", "true", "0", "1"});
    return chosen ? std::optional(*chosen % 2 == 1) : std::nullopt;
}

std::optional<Color> Element::color(const char* attribute) const {
    if (!has(attribute)) return std::nullopt;
    const auto color = Color::parse(text(attribute));
    if (!color) fail(fmt::format("{}=\"{}\" is no colour", attribute, text(attribute)));
    return color;
}

std::optional<int> Element::choice(const char* attribute, std::initializer_list<std::string_view> choices) const {
    if (!has(attribute)) return std::nullopt;
    const auto* chosen = std::ranges::find(choices, text(attribute));
    if (chosen == choices.end()) fail(fmt::format("{} cannot be \"{}\"", attribute, text(attribute)));
    return static_cast<int>(chosen - choices.begin());
}

std::vector<Element> Element::children() const {
    std::vector<Element> found;
    for (const pugi::xml_node node : node_.children()) {
        if (node.type() != pugi::node_element) continue;
        Element child(node, variables_);
        if (child.tag() != "repeat") {
            found.push_back(std::move(child));
            continue;
        }
        child.allow_only("count as from");
        const double count = child.required_number("count");
        const double first = child.number("from").value_or(0);
        const std::string counter = child.text("as");
        if (count > MOST_REPEATS) child.fail("repeats too often");
        // From 1 with a count of 3, the counter runs 1, 2, 3. A count of 2.5 makes three turns,
        // and zero or less makes none.
        for (int turn = 0; turn < count; ++turn) {
            child.variables_[counter] = fmt::format("{}", first + turn);
            // The children copy the variables, so the elements of each turn keep their own counter
            // value. The recursion unrolls a repeat inside a repeat.
            std::ranges::move(child.children(), std::back_inserter(found));
        }
    }
    return found;
}

void Element::allow_only(std::string_view names) const {
    // The blanks around both strings make only whole words match, so "out" is not found within
    // "outline".
    const std::string list = fmt::format(" {} ", names);
    for (const pugi::xml_attribute attribute : node_.attributes()) {
        if (list.find(fmt::format(" {} ", attribute.name())) == std::string::npos) {
            fail(fmt::format("takes no attribute {}", attribute.name()));
        }
    }
}

void Element::fail(std::string_view problem) const { throw DataError(fmt::format("<{}> {}", tag(), problem)); }

}  // namespace pendrake
