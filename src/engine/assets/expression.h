#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pendrake {

/// The parameters and counters that a clip file's expressions can use.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {expression} by its value; a lone name stands for its text. Throws a DataError when one makes no
/// sense.
std::string substitute(std::string_view text, const Variables& variables);

/// The value of an expression, such as "-w/2 + 8".
double evaluate(std::string_view expression, const Variables& variables = {});

}  // namespace pendrake
