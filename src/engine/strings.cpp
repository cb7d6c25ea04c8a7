/*
 * Cuts, trims and rewrites text and reads numbers from it; `to_integer` builds on `to_number`,
 * which trims its text first.
 */
#include "engine/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pendrake {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // When no separator is left, `end` is npos and `end + 1` wraps to 0, so the last step removes
    // nothing. "a,,b" gives "a", an empty piece and "b".
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // In a text of blanks alone the search gives npos, which the minimum turns into the full
    // length. The search below then gives npos too, and adding 1 makes it 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string upper_case(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

bool replace_first(std::string& text, std::string_view wanted, std::string_view replacement) {
    const std::size_t place = text.find(wanted);
    if (place == std::string::npos) return false;
    text.replace(place, wanted.size(), replacement);
    return true;
}

std::optional<double> to_number(std::string_view text) {
    text = trim(text);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" fails because `stop` is short of the end. "inf" and "nan" do parse, so they need the
    // last test.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Clamped before the cast, since casting a double outside the range of int is undefined.
int to_integer(std::string_view text) { return static_cast<int>(std::clamp(to_number(text).value_or(0), -1e9, 1e9)); }

}  // namespace pendrake
