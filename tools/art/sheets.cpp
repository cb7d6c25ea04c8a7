/*
 * Cuts sheets into drawings that stand on their own. Loading parses a sheet and its imports and
 * indexes their ids; the groups under the root that have a data-box are then copied, one document
 * each, together with what they refer to at any depth. Parsed sheets stay in loaded_ as long as
 * the Sheets object lives, because the lists of imports hold plain pointers to them and the
 * indexes point into their documents.
 */
#include "sheets.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/assets/xml.h"
#include "engine/files.h"

namespace pendrake::art {

struct Sheets::Sheet {
    fs::path name;
    pugi::xml_document document;
    // The keys are views of the document's own text, so the ids in a loaded document must not be
    // altered. Extraction changes its copies alone.
    std::unordered_map<std::string_view, pugi::xml_node> ids;
    /// Everything that it imports, directly or not, the nearest first.
    std::vector<const Sheet*> imports;
};

/// Copies one picture, and whatever it refers to, into a document of their own. Ids are numbered afresh, so that those
/// of different sheets cannot clash.
class Sheets::Extraction {
public:
    Extraction(const Sheet& sheet, pugi::xml_node picture, const Box& area) : picture_(picture) {
        pugi::xml_node root = document_.append_child("svg");
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        root.append_attribute("viewBox") = fmt::format("{} {} {} {}", area.x, area.y, area.w, area.h).c_str();
        root.append_attribute("stroke-linecap") = "round";
        root.append_attribute("stroke-linejoin") = "round";
        // The definitions must exist before the picture is rewritten, since rewriting adds to
        // them.
        defs_ = root.append_child("defs");
        rewrite(root.append_copy(picture), sheet);
    }

    std::string text() const {
        std::ostringstream out;
        document_.save(out, "", pugi::format_raw);
        return std::move(out).str();
    }

private:
    // Points the references in a copied element and its children at the new ids. The home sheet is
    // the one the element was copied from, since that is where its references have their meaning.
    void rewrite(pugi::xml_node element, const Sheet& home) {
        element.remove_attribute("id");
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                attribute = ("#" + bring(value.substr(1), home)).c_str();
            } else if (value.find("url(#") != std::string_view::npos) {
                attribute = with_urls_brought(value, home).c_str();
            }
        }
        for (pugi::xml_node child : element.children()) rewrite(child, home);
    }

    std::string with_urls_brought(std::string_view value, const Sheet& home) {
        constexpr std::string_view opening = "url(#";
        const std::size_t start = value.find(opening);
        const std::size_t end = value.find(')', start);
        // This also ends the recursion: without an opening, start is npos and the search for the
        // bracket finds nothing. With new ids d0 and d1, "url(#a) url(#b)" becomes "url(#d0"
        // followed by the result for ") url(#b)", which is ") url(#d1)".
        if (end == std::string_view::npos) return std::string(value);
        const std::string id = bring(value.substr(start + opening.size(), end - start - opening.size()), home);
        return fmt::format("{}{}{}{}", value.substr(0, start), opening, id, with_urls_brought(value.substr(end), home));
    }

    /// Copies the element into the definitions, unless it is there already, and gives its new id.
    std::string bring(std::string_view id, const Sheet& home) {
        const auto [element, sheet] = resolve(id, home);
        // The original node is the key, so an element used twice is copied once. It is entered
        // before its copy is rewritten, which lets elements that refer to each other find their
        // ids instead of recursing for ever. Numbers follow the order of first use: d0, d1 and so
        // on.
        const auto [entry, fresh] = new_ids_.try_emplace(element, fmt::format("d{}", new_ids_.size()));
        if (fresh) {
            pugi::xml_node copy = defs_.append_copy(element);
            rewrite(copy, *sheet);
            // Set last, because rewriting removes the id.
            copy.prepend_attribute("id") = entry->second.c_str();
        }
        return entry->second;
    }

    // Looks in the home sheet first and then through its imports, the nearest first. The picture
    // itself does not count, so a group "coin" that uses "#coin" gets the imported one.
    std::pair<pugi::xml_node, const Sheet*> resolve(std::string_view id, const Sheet& home) const {
        // A picture may bear the name of the imported symbol that it shows.
        if (const auto own = home.ids.find(id); own != home.ids.end() && own->second != picture_) {
            return {own->second, &home};
        }
        for (const Sheet* sheet : home.imports) {
            if (const auto found = sheet->ids.find(id); found != sheet->ids.end()) return {found->second, sheet};
        }
        throw DataError(fmt::format("{}: nothing has the id \"{}\"", home.name.string(), id));
    }

    pugi::xml_node picture_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    std::map<pugi::xml_node, std::string> new_ids_;
};

Sheets::Sheets(const Sources& sources) : sources_(sources) {}
Sheets::~Sheets() = default;

const Sheets::Sheet& Sheets::load(const fs::path& name) {
    if (const auto known = loaded_.find(name); known != loaded_.end()) return *known->second;
    // Entered before its imports are loaded, so that sheets which import each other find the entry
    // and stop. The pointer keeps its target in place while the map grows.
    Sheet& sheet = *(loaded_[name] = std::make_unique<Sheet>());
    sheet.name = name;
    parse_xml(sheet.document, sources_.read(name), name.string());
    // The predicate returns false throughout, so that the search visits the whole document. Of two
    // elements with the same id, the first is kept.
    sheet.document.find_node([&](pugi::xml_node node) {
        if (const pugi::xml_attribute id = node.attribute("id")) sheet.ids.try_emplace(id.value(), node);
        return false;
    });

    std::istringstream names(sheet.document.document_element().attribute("data-import").value());
    for (std::string imported; names >> imported;) sheet.imports.push_back(&load(imported));
    // Loops over a copy, since the inserts may move the list itself. If a sheet imports B and C,
    // and B imports D, the result is B, C, D. A sheet that imports itself is passed over, as a
    // vector cannot insert its own range.
    for (const Sheet* direct : std::vector(sheet.imports)) {
        if (direct != &sheet) sheet.imports.insert(sheet.imports.end(), direct->imports.begin(), direct->imports.end());
    }
    return sheet;
}

std::vector<Drawing> Sheets::drawings(const fs::path& name) {
    const Sheet& sheet = load(name);
    std::vector<Drawing> found;
    for (pugi::xml_node group : sheet.document.document_element().children("g")) {
        if (!group.attribute("data-box")) continue;
        Drawing& drawing = found.emplace_back();
        drawing.name = name.parent_path() / group.attribute("id").value();
        drawing.slice = parse_numbers(group.attribute("data-slice").value());
        const std::vector<double> box = parse_numbers(group.attribute("data-box").value());
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0 || (!drawing.slice.empty() && drawing.slice.size() != 4)) {
            throw DataError(drawing.name + ": data-box and data-slice take four numbers each");
        }
        drawing.box = {box[0], box[1], box[2], box[3]};
        drawing.area = Box::covering(drawing.box.grown(group.attribute("data-bleed").as_double()));
        // Zero when the attribute is absent, which bake_picture() takes as a single strip.
        drawing.strip_height = group.attribute("data-strips").as_int();
        drawing.file = group.attribute("data-file").value();
        drawing.svg = Extraction(sheet, group, drawing.area).text();
    }
    return found;
}

}  // namespace pendrake::art
