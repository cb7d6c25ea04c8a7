/*
 * Turns the XML of the levels file into Level records. Each LEVEL element first has its field
 * sizes checked and is then read according to its type; a match3 level gets its rules, its fields
 * and last the older forms, which write into the first field. Within a field, the rows of a layer
 * are collected by element name and then brought to the size of the cells. parse_levels starts
 * from text, while the other entry points take a document that is already parsed.
 */
#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "engine/assets/xml.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "shell/services/level_elements.h"
#include "shell/services/levels_file.h"

namespace pendrake {
namespace {

using namespace level_elements;

// A missing element reads as empty text, since pugixml answers a null node with an empty string.
std::string_view text_of(pugi::xml_node element) { return trim(element.text().get()); }

int integer_in(pugi::xml_node parent, const char* name) { return to_integer(text_of(parent.child(name))); }

std::vector<std::string> pieces_of(pugi::xml_node element) {
    // Checked apart, so that an empty element gives no pieces at all instead of one empty piece.
    if (text_of(element).empty()) return {};
    return split(text_of(element), ',');
}

std::vector<int> read_ids(pugi::xml_node element) {
    std::vector<int> ids;
    // "3,-,5" becomes 3, -1, 5.
    for (const std::string& piece : pieces_of(element)) ids.push_back(piece == "-" ? -1 : to_integer(piece));
    return ids;
}

std::vector<Level::Target> read_targets(pugi::xml_node element) {
    std::vector<Level::Target> targets;
    for (const std::string& piece : pieces_of(element)) {
        // Trimmed first, so that a blank after the comma does not count as a separator: "4 20, 7"
        // gives 4 with an amount of 20, and 7 with an amount of 0.
        const std::vector<std::string> parts = split(trim(piece), ' ');
        targets.push_back({to_integer(parts[0]), parts.size() > 1 ? to_integer(parts[1]) : 0});
    }
    return targets;
}

std::map<char, int> read_reproductivity(pugi::xml_node element) {
    std::map<char, int> periods;
    for (const char* kind : {"D", "E", "F"}) {
        // A kind without an element gets no entry, which keeps it apart from one whose period is
        // 0.
        if (element.child(kind)) periods[*kind] = integer_in(element, kind);
    }
    return periods;
}

CodeMatrix read_rows(pugi::xml_node parent, const char* name) {
    CodeMatrix rows;
    for (const pugi::xml_node row : parent.children(name)) rows.push_back(pieces_of(row));
    return rows;
}

/// Gives every layer the size of the cells', so that the board can index them all alike.
void square_off(Field& field) {
    const std::size_t height = field.cells.size();
    std::size_t width = 0;
    for (const auto& row : field.cells) width = std::max(width, row.size());
    for (const auto& layer : LAYERS) {
        (field.*layer.member).resize(height);
        // Lengthens short rows and cuts long ones. With cells of two rows by three, a layer
        // holding the single row "N1" becomes "N1,-,-" above "-,-,-".
        for (auto& row : field.*layer.member) row.resize(width, "-");
    }
}

Field read_field(pugi::xml_node element) {
    Field field;
    for (const auto& layer : LAYERS) field.*layer.member = read_rows(element, layer.name);
    for (CodeMatrix* marks : {&field.tutorial1, &field.tutorial2}) {
        // With "0" turned into "-", a layer without marks counts as empty, and the writer leaves
        // it out.
        for (auto& row : *marks) std::ranges::replace(row, "0", "-");
    }
    square_off(field);
    return field;
}

void read_older_forms(Level& level, pugi::xml_node element) {
    if (const pugi::xml_node money = element.child("APPEAR_MONEY")) {
        level.appear_money = {integer_in(money, "FREQUENCY"), integer_in(money, "MONEY_ID"),
                              integer_in(money, "BONUS")};
    }
    for (const pugi::xml_node marks : element.children("TUTORIAL")) level.tutorial.push_back(read_rows(marks, "LINE"));
    // Without a field there is no front to write the marks into.
    if (level.fields.empty() || level.tutorial.empty()) return;

    Field& first = level.fields.front();
    first.tutorial1 = level.tutorial[0];
    if (level.tutorial.size() > 1) first.tutorial2 = level.tutorial[1];
    // The marks just copied have their own size, so the layers must be evened out again.
    square_off(first);
}

void read_match3(Level& level, pugi::xml_node element) {
    level.time = integer_in(element, "TIME");
    level.moves = integer_in(element, "MOVES");
    for (const auto& [name, member] : ID_LISTS) {
        // A lone "0" stands for an empty list of marked or bonus ids, but in the normal list it is
        // read as the id 0.
        const bool says_none = member != &Level::possible_normal && text_of(element.child(name)) == "0";
        if (!says_none) level.*member = read_ids(element.child(name));
    }
    for (const auto& [name, member] : TARGET_LISTS) level.*member = read_targets(element.child(name));
    if (const auto periods = element.child("REPRODUCTIVITY")) level.reproductivity = read_reproductivity(periods);
    for (const pugi::xml_node field : element.children("FIELD")) level.fields.push_back(read_field(field));
    // Comes after the fields, because it changes the first of them.
    read_older_forms(level, element);
}

/// Measured before a layer is read, since a field that no grid holds would take all the memory there is, and the board
/// for it all the time.
void check_field_sizes(pugi::xml_node element, int index) {
    for (const pugi::xml_node field : element.children("FIELD")) {
        int rows = 0;
        std::size_t columns = 0;
        for (const pugi::xml_node row : field.children("CELLS")) {
            ++rows;
            // Columns are the commas plus one, so "0,0,0" has three; an empty row has none. Only
            // the cells are measured, since square_off cuts the other layers to their size.
            if (!text_of(row).empty())
                columns = std::max(columns, 1 + static_cast<std::size_t>(std::ranges::count(text_of(row), ',')));
        }
        // A field of 11 by 17 still passes. The column count is unsigned and the limit signed, so
        // std::cmp_greater compares them by value.
        if (rows > Field::MOST_ROWS || std::cmp_greater(columns, Field::MOST_COLUMNS)) {
            throw DataError(fmt::format("level {} has a field of {} × {} cells, and no more than {} × {} can be played",
                                        index, rows, columns, Field::MOST_ROWS, Field::MOST_COLUMNS));
        }
    }
}

Level read_level_element(pugi::xml_node element, int index) {
    check_field_sizes(element, index);
    // A type other than match3 and hidden keeps its name, and the rest of the level stays at its
    // defaults.
    Level level{.type = element.attribute("type").value()};
    if (level.is_match3()) read_match3(level, element);
    if (level.is_hidden()) {
        level.swf = text_of(element.child("SWF"));
        level.hidden_id = integer_in(element, "HIDDEN_ID");
    }
    return level;
}

std::vector<pugi::xml_node> level_nodes(const pugi::xml_document& document) {
    const auto elements = document.document_element().children("LEVEL");
    return {elements.begin(), elements.end()};
}

}  // namespace

Levels read_levels(const pugi::xml_document& document) {
    Levels levels;
    for (const auto element : level_nodes(document)) {
        // The number of levels read so far is the index of this one, and is what an error message
        // names.
        levels.push_back(std::make_shared<Level>(read_level_element(element, static_cast<int>(levels.size()))));
    }
    return levels;
}

int get_total_levels(const pugi::xml_document& document) { return static_cast<int>(level_nodes(document).size()); }

Level read_level(const pugi::xml_document& document, int index) {
    // An index out of range gives a default level, of type "undefined".
    if (index < 0 || index >= get_total_levels(document)) return {};
    return read_level_element(level_nodes(document)[index], index);
}

Levels parse_levels(std::string_view text, std::string_view file_name) {
    pugi::xml_document document;
    parse_xml(document, text, file_name);
    try {
        return read_levels(document);
    } catch (const DataError& error) {
        // Only errors from read_levels get the file's name put in front here; parse_xml is handed
        // the name itself.
        throw DataError(fmt::format("{}: {}", file_name, error.what()));
    }
}

}  // namespace pendrake
