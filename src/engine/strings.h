#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pendrake {

/// One piece more than there are separators, so the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
/// Changes the ASCII letters only.
std::string upper_case(std::string_view text);
/// Returns whether there was anything to replace.
bool replace_first(std::string& text, std::string_view wanted, std::string_view replacement);

/// Nothing unless the whole text, but for blanks around it, is a finite decimal number.
std::optional<double> to_number(std::string_view text);
/// A fraction is cut toward zero, and a text that is no number gives 0. Kept within ±10^9.
int to_integer(std::string_view text);

}  // namespace pendrake
