/*
 * Puts pugixml's parse errors into words that name the file and line, and reads lists of numbers.
 */
#include "engine/assets/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/files.h"

namespace pendrake {

void parse_xml(pugi::xml_document& document, std::string_view text, std::string_view file_name) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return;
    // The parser reports an offset, so the line is found by counting the newlines before it.
    const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
    throw DataError(fmt::format("{}, line {}: {}", file_name, line, result.description()));
}

std::vector<double> parse_numbers(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<double> numbers;
    // Stops at the first thing that is not a number, so callers check the count.
    for (double number = 0; in >> number;) numbers.push_back(number);
    return numbers;
}

}  // namespace pendrake
