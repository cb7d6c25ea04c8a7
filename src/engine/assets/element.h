#pragma once

#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "engine/assets/expression.h"
#include "engine/color.h"

namespace pendrake {

/// An element of a clip file, together with the variables that are in force where it stands. Whatever cannot be read
/// throws a DataError.
class Element {
public:
    Element(pugi::xml_node node, Variables variables) : node_(node), variables_(std::move(variables)) {}

    pugi::xml_node node() const { return node_; }
    const Variables& variables() const { return variables_; }
    std::string_view tag() const { return node_.name(); }

    bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
    /// Empty when the attribute is absent.
    std::string text(const char* attribute) const;
    std::optional<double> number(const char* attribute) const;
    double required_number(const char* attribute) const;
    std::optional<bool> flag(const char* attribute) const;
    std::optional<Color> color(const char* attribute) const;
    /// The place of the attribute's text among the choices.
    std::optional<int> choice(const char* attribute, std::initializer_list<std::string_view> choices) const;

    /// Its child elements, with each <repeat> unrolled.
    std::vector<Element> children() const;
    /// Fails on an attribute that is not among the blank-separated names, so that a slip of the pen is not lost.
    void allow_only(std::string_view names) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    pugi::xml_node node_;
    Variables variables_;
};

}  // namespace pendrake
