#pragma once

#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace pendrake {

/// Throws a DataError with the file's name and the line when the text is not well-formed.
void parse_xml(pugi::xml_document& document, std::string_view text, std::string_view file_name);

/// The numbers of an attribute such as "0 0 64 64".
std::vector<double> parse_numbers(std::string_view text);

}  // namespace pendrake
