/*
 * Builds the text of the levels file line by line, as the counterpart of the reader. Writer goes
 * through the levels in order and appends to one string: the rules and fields of a match3 level,
 * the two values of a hidden one, and just the enclosing element for any other type. What the
 * reader would fill in by itself, such as a layer holding nothing but "-", is left out.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/strings.h"
#include "shell/services/level_elements.h"
#include "shell/services/levels_file.h"

// The file's layout is fixed to the last blank, so that a saved file differs from the one before only where a level
// has changed. No XML library would keep to it.
namespace pendrake {
namespace {

using namespace level_elements;

// Works on one character at a time, so the ampersand of an entity just added is not escaped again.
// An apostrophe may stay, since the attributes stand in double quotes.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default: result += character;
        }
    }
    return result;
}

template <class Value>
std::string element(std::string_view name, const Value& value) {
    return fmt::format("<{0}>{1}</{0}>", name, escaped(fmt::to_string(value)));
}

std::string target_pairs(const std::vector<Level::Target>& targets) {
    std::vector<std::string> pairs;
    // Gives the form that read_targets takes apart: "4 20,7 0".
    for (const auto [id, amount] : targets) pairs.push_back(fmt::format("{} {}", id, amount));
    return join(pairs, ",");
}

using Layer = Element<Field, CodeMatrix>;

/// The layers that hold a code somewhere in the field, each of which goes on every row. The cells always do.
std::vector<Layer> check_matrix_non_empty(const Field& field) {
    std::vector<Layer> layers;
    for (const Layer& layer : LAYERS) {
        const auto holds_code = [](const std::string& code) { return code != "-"; };
        // The cells are written even when they hold no code, because the reader takes the field's
        // size from them.
        if (layer.member == &Field::cells || std::ranges::any_of(field.*layer.member | std::views::join, holds_code)) {
            layers.push_back(layer);
        }
    }
    return layers;
}

std::string row_elements(const std::vector<Layer>& layers, const Field& field, std::size_t row) {
    std::string text;
    for (const auto& [name, member] : layers) {
        // Every layer must have as many rows as the cells; at() throws for one that is shorter.
        text += element(name, join((field.*member).at(row), ","));
        // No blank follows TUTORIAL2, the last layer. When that layer is left out, the row ends in
        // a blank.
        if (member != &Field::tutorial2) text += ' ';
    }
    return text;
}

class Writer {
public:
    // Can be called only on a temporary, because it moves the finished text out and leaves the
    // writer used up.
    std::string write(const Levels& levels) && {
        line(0, R"(<?xml version="1.0"  encoding="UTF-8"?>)");
        line(0, "<MAP>");
        for (std::size_t id = 0; id < levels.size(); ++id) write_level(id, levels[id] ? *levels[id] : Level());
        line(0, "</MAP>");
        return std::move(text_);
    }

private:
    void line(std::size_t indent, std::string_view content) { text_.append(indent, ' ').append(content) += '\n'; }

    void write_level(std::size_t id, const Level& level) {
        line(3, fmt::format(R"(<LEVEL level_id="{}" type="{}">)", id, escaped(level.type)));
        if (level.is_hidden()) {
            line(6, element("SWF", level.swf));
            line(6, element("HIDDEN_ID", level.hidden_id));
        }
        if (level.is_match3()) {
            write_rules(level);
            for (const Field& field : level.fields) write_field(field);
        }
        // With the newline that line() adds, this leaves an empty line after each level.
        line(3, "</LEVEL>\n");
    }

    void write_rules(const Level& level) {
        line(6, element("TIME", level.time));
        line(6, element("MOVES", level.moves));
        // An empty id list still gets its element, whereas an empty target list gets none. Both
        // read back as empty.
        for (const auto& [name, member] : ID_LISTS) line(6, element(name, fmt::join(level.*member, ",")));
        for (const auto& [name, member] : TARGET_LISTS) {
            if (!(level.*member).empty()) line(6, element(name, target_pairs(level.*member)));
        }
        // A map that is present but empty still writes its element, so the reader gives back an
        // empty map and not a missing one.
        if (!level.reproductivity) return;
        line(6, "<REPRODUCTIVITY>");
        for (const auto& [kind, period] : *level.reproductivity) line(8, element(std::string(1, kind), period));
        line(6, "</REPRODUCTIVITY>");
    }

    void write_field(const Field& field) {
        // A field without a cell, or without rows, is dropped, so the fields after it move up when
        // the file is read again.
        if (check_field_empty(field)) return;
        line(6, "<FIELD>");
        const std::vector<Layer> layers = check_matrix_non_empty(field);
        for (std::size_t row = 0; row < field.cells.size(); ++row) line(8, row_elements(layers, field, row));
        line(6, "</FIELD>");
    }

    std::string text_;
};

}  // namespace

std::string write_levels(const Levels& levels) { return Writer().write(levels); }

}  // namespace pendrake
