#pragma once

#include <string_view>

#include "shell/services/level.h"

namespace pugi {
class xml_document;
}

namespace pendrake {

/// The reader refuses only a field larger than the editor's grid, with a DataError that names the level, counted from
/// 0. Otherwise a number that cannot be read is 0, and a short layer is padded with "-".
Levels read_levels(const pugi::xml_document& document);
int get_total_levels(const pugi::xml_document& document);
Level read_level(const pugi::xml_document& document, int index);

/// From a file's text. Throws a DataError that names the file when that is not well-formed, or a field is too large.
Levels parse_levels(std::string_view text, std::string_view file_name = "levels.xml");

/// The text of the file in its canonical form. A null entry is written as a level of type "undefined".
std::string write_levels(const Levels& levels);

}  // namespace pendrake
