/*
 * Cuts a command line into words from the left: word() takes the next one off, number(), integer()
 * and point() build on it, and next_is_number() only peeks. The line is viewed, not copied, so its
 * text must outlive this object.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/geometry.h"
#include "engine/strings.h"

namespace pendrake {

/// What is left of a command's line. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(trim(line)) {}

    bool next_is_number() const { return to_number(next()).has_value(); }

    std::string word() {
        const std::string taken(next());
        if (taken.empty()) throw std::runtime_error("an argument is missing");
        rest_ = trim(rest_.substr(taken.size()));
        return taken;
    }

    double number() {
        const std::string taken = word();
        const auto value = to_number(taken);
        // Numbers beyond 1e9 either way are refused here, before integer() casts them to an int
        // that might not hold them.
        if (!value || std::abs(*value) > 1e9)
            throw std::runtime_error("\"" + taken + "\" is not a number that will do");
        return *value;
    }

    int integer() { return static_cast<int>(number()); }
    Point point() { return {number(), number()}; }
    std::string rest() const { return std::string(rest_); }

private:
    std::string_view next() const { return rest_.substr(0, rest_.find(' ')); }

    std::string_view rest_;
};

}  // namespace pendrake
