/*
 * Puts numbers, values and time spans into text, choosing the noun form that Russian grammar asks
 * for.
 */
#include "utils/words.h"

#include <fmt/core.h>

#include "engine/strings.h"

namespace pendrake {

std::optional<std::size_t> russian_form(int number) {
    if (number < 0) return std::nullopt;
    // The teens go first, since their last digit would mislead: 12 and 112 give 2, but 22 gives 1
    // and 21 gives 0.
    if (number % 100 >= 11 && number % 100 <= 19) return 2;
    const int last_digit = number % 10;
    if (last_digit == 1) return 0;
    return last_digit >= 2 && last_digit <= 4 ? 1 : 2;
}

std::string spell(int number, const std::array<std::string, 3>& forms, bool with_number) {
    // A negative number takes the form for many.
    const std::string& form = forms[russian_form(number).value_or(2)];
    return with_number ? fmt::format("{} {}", number, form) : form;
}

std::string generate_string(std::string text, const std::vector<std::string>& values) {
    for (const std::string& value : values) replace_first(text, "%val", value);
    return text;
}

// Minutes do not wrap at the hour: 3661 seconds give "61:01".
std::string convert_msec_to_text(Duration span) { return fmt::format("{:02}:{:02}", span / 1min, span % 1min / 1s); }

}  // namespace pendrake
