/*
 * Indexes the clips and styles of parsed clip files by name, compiles clips on demand and resolves
 * text styles. add_file() keeps each parsed document, since the indexes hold only pugixml handles
 * into it. timeline() looks in the cache first and otherwise runs the compiler, which comes back
 * for definitions and stores what can be shared in that same cache.
 */
#include "engine/assets/clip_library.h"

#include <fmt/core.h>

#include "engine/assets/clip_compiler.h"
#include "engine/assets/xml.h"
#include "engine/files.h"
#include "engine/text/font.h"

namespace pendrake {

ClipLibrary::ClipLibrary(const std::filesystem::path& bundle)
    : pictures_(bundle),
      fonts_{std::make_shared<Font>(bundle / "fonts/title.ttf"), std::make_shared<Font>(bundle / "fonts/body.ttf")} {
    std::error_code error;
    // The error code keeps a missing folder from throwing here; the loop then makes no turn, and
    // the check after it reports the fault.
    for (const auto& entry : std::filesystem::directory_iterator(bundle / "clips", error)) {
        if (entry.path().extension() == ".clip") add_file(read_file(entry), entry.path().filename().native(), false);
    }
    if (error) throw DataError("cannot read " + (bundle / "clips").string());
}

std::vector<std::string> ClipLibrary::add_file(std::string_view text, std::string_view file_name, bool replace) {
    pugi::xml_document parsed;
    parse_xml(parsed, text, file_name);
    std::vector<std::string> added;
    // A std::list never moves its elements, so handles from earlier files stay valid as documents
    // are added.
    for (const pugi::xml_node node : documents_.emplace_back(std::move(parsed)).document_element().children()) {
        const std::string_view tag = node.name();
        const std::string name = node.attribute("name").value();
        if ((tag != "clip" && tag != "style") || name.empty()) {
            throw DataError(fmt::format("{}: only named clips and styles may stand at the top", file_name));
        }
        const bool fresh = (tag == "clip" ? clips_ : styles_).insert_or_assign(name, node).second;
        if (!fresh && !replace) throw DataError(fmt::format("{}: there is another {} named {}", file_name, tag, name));
        // Any timeline may have been built from the replaced clip or style. A fresh name needs no
        // clearing, since nothing could be compiled with it before.
        if (!fresh) compiled_.clear();
        if (tag == "clip") added.push_back(name);
    }
    return added;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [name, node] : clips_) names.push_back(name);
    return names;
}

TimelinePtr ClipLibrary::timeline(std::string_view name) {
    if (const auto known = compiled_.find(name); known != compiled_.end()) return known->second;
    return compile_clip(*this, name);
}

pugi::xml_node ClipLibrary::definition(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) throw DataError(fmt::format("there is no clip \"{}\"", name));
    return found->second;
}

TextStyle ClipLibrary::style(const Element& element, const char* attribute, int depth) const {
    TextStyle style{.font = fonts_.back()};
    if (element.has(attribute)) {
        const auto found = styles_.find(element.text(attribute));
        // Styles that are based on each other in a circle also end here, once they pass the depth
        // limit.
        if (found == styles_.end() || depth > DEEPEST_NESTING)
            element.fail("names no style: " + element.text(attribute));
        // A style is read without variables, so its expressions can use no clip's parameters.
        const Element base(found->second, {});
        base.allow_only(fmt::format("name base {}", TEXT_ATTRIBUTES));
        style = this->style(base, "base", depth + 1);
    }

    if (const auto font = element.choice("font", {"title", "body"})) style.font = fonts_.at(*font);
    // A new colour is not the top of the old gradient.
    if (element.has("color") || element.has("color2")) style.color2 = element.color("color2");
    style.color = element.color("color").value_or(style.color);
    style.outline = element.color("outline").value_or(style.outline);
    style.size = element.number("size").value_or(style.size);
    style.outline_width = element.number("outline_width").value_or(style.outline_width);
    style.shadow = element.number("shadow").value_or(style.shadow);
    style.leading = element.number("leading").value_or(style.leading);
    // The index is halved into a fraction: left is 0, center 0.5 and right 1.
    if (const auto align = element.choice("align", {"left", "center", "right"})) style.align = *align / 2.0;
    if (const auto align = element.choice("valign", {"top", "middle", "bottom"})) style.valign = *align / 2.0;
    style.editable = element.flag("editable").value_or(style.editable);
    // Must follow the line that settles `editable`, because editable text never wraps.
    style.wrap = element.flag("wrap").value_or(style.wrap) && !style.editable;
    return style;
}

}  // namespace pendrake
