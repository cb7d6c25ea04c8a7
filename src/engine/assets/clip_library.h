#pragma once

#include <filesystem>
#include <list>
#include <pugixml.hpp>

#include "engine/assets/element.h"
#include "engine/assets/picture_library.h"
#include "engine/display/timeline.h"
#include "engine/text/text_style.h"

namespace pendrake {

/// The clips and text styles of the clip files. A clip is compiled into a timeline when it is first asked for.
class ClipLibrary {
public:
    explicit ClipLibrary(const std::filesystem::path& bundle);

    /// Returns the names of the file's clips. Only with `replace` may they take the place of others.
    std::vector<std::string> add_file(std::string_view text, std::string_view file_name, bool replace);

    bool has(std::string_view name) const { return clips_.contains(name); }
    std::vector<std::string> names() const;
    TimelinePtr timeline(std::string_view name);

    // What the compiler draws on.

    const PictureLibrary& pictures() const { return pictures_; }
    pugi::xml_node definition(std::string_view name) const;
    /// The style that the element names in `attribute`, changed by the element's own text attributes.
    TextStyle style(const Element& element, const char* attribute, int depth = 0) const;
    /// Timelines by their name and parameters.
    std::map<std::string, TimelinePtr, std::less<>>& compiled() { return compiled_; }

private:
    using Index = std::map<std::string, pugi::xml_node, std::less<>>;

    PictureLibrary pictures_;
    std::array<std::shared_ptr<const Font>, 2> fonts_;
    std::list<pugi::xml_document> documents_;
    Index clips_;
    Index styles_;
    std::map<std::string, TimelinePtr, std::less<>> compiled_;
};

inline constexpr std::string_view TEXT_ATTRIBUTES =
    "font size color color2 outline outline_width shadow align valign leading wrap editable";

/// No clip or style may be built of others deeper than this, which also stops one that contains itself.
inline constexpr int DEEPEST_NESTING = 40;

}  // namespace pendrake
