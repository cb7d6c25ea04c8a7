/*
 * Works out the arithmetic and the braces in the attributes of clip files. The Parser is a
 * recursive descent over a shrinking view: sum() calls product(), which calls factor(), so
 * products bind tighter than sums, and factor() goes back to sum() for brackets. substitute()
 * replaces one brace at a time and keeps the text around it.
 */
#include "engine/assets/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/render/hash.h"

namespace pendrake {
namespace {

class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

    double whole() {
        const double value = sum();
        skip_spaces();
        // Text left over, such as the second number in "2 3", is an error, and so is a final value
        // that is infinite or undefined, as of 1/0.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        // The sign belongs to the factor, so -w/2 is (-w)/2. take() skips blanks even when it
        // finds no match, and name() and from_chars() rely on that.
        if (take('-')) return -factor();
        if (take('+')) return factor();
        if (take('(')) return closed(sum());
        // Names are tried before numbers, so from_chars() never meets "inf" or "nan", which it
        // would accept.
        if (const std::string_view word = name(); !word.empty()) return take('(') ? closed(call(word)) : variable(word);

        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    double call(std::string_view function) {
        const double x = sum();
        if (function == "sin") return std::sin(radians(x));
        if (function == "cos") return std::cos(radians(x));
        if (function == "abs") return std::abs(x);
        if (function == "floor") return std::floor(x);
        if (function == "sqrt") return std::sqrt(x);
        // The generator is seeded from the argument alone, so a repeat has to pass in its counter
        // for the number to vary by turn.
        if (function == "rand") return Random(Hash::of(x)).unit();
        if (function == "min" && take(',')) return std::min(x, sum());
        if (function == "max" && take(',')) return std::max(x, sum());
        fail();
    }

    double variable(std::string_view word) const {
        const auto found = variables_.find(word);
        if (found == variables_.end()) fail();
        // No variables are passed on, so a value cannot refer to others or to itself. It counts as
        // one unit: with w as "10+2", {w*2} gives 24, while {w}*2 becomes 10+2*2, which is 14.
        return evaluate(found->second);
    }

    std::string_view name() {
        const auto belongs = [this](std::size_t i) {
            const auto c = static_cast<unsigned char>(rest_[i]);
            return std::isalpha(c) || c == '_' || (i > 0 && std::isdigit(c));
        };
        std::size_t length = 0;
        while (length < rest_.size() && belongs(length)) ++length;
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return word;
    }

    double closed(double value) {
        if (!take(')')) fail();
        return value;
    }

    bool take(char sign) {
        skip_spaces();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void skip_spaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    [[noreturn]] void fail() const { throw DataError(fmt::format("cannot work out \"{}\"", text_)); }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

double evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).whole();
}

std::string substitute(std::string_view text, const Variables& variables) {
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos) return std::string(text);
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw DataError(fmt::format("a brace is left open in \"{}\"", text));

    const std::string_view expression = text.substr(open + 1, close - open - 1);
    // A lone name keeps its text unparsed, so a parameter can hold a word such as a clip's name;
    // any other expression must give a number.
    const auto lone = variables.find(expression);
    // Adding 0 turns -0 into 0.
    const std::string value =
        lone != variables.end() ? lone->second : fmt::format("{}", evaluate(expression, variables) + 0.0);
    return std::string(text.substr(0, open)) + value + substitute(text.substr(close + 1), variables);
}

}  // namespace pendrake
