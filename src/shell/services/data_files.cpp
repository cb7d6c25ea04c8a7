/*
 * Reads the levels, language and tutorial files once, at construction, and builds the tables from
 * them on request. Levels are converted straight away, while the other two stay as XML trees,
 * since picking their texts needs the configuration's languages.
 */
#include "shell/services/data_files.h"

#include <pugixml.hpp>

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/assets/xml.h"
#include "engine/files.h"
#include "shell/services/levels_file.h"

namespace pendrake {
namespace {

std::shared_ptr<const pugi::xml_document> parse_file(const std::filesystem::path& file) {
    auto document = std::make_shared<pugi::xml_document>();
    parse_xml(*document, read_file(file), file.native());
    return document;
}

}  // namespace

DataFiles::DataFiles(const Bundle& bundle, const std::filesystem::path& levels_file) {
    const std::filesystem::path folder = bundle.root() / "embedded_content";
    const std::filesystem::path levels = levels_file.empty() ? folder / "levels.xml" : levels_file;
    levels_ = parse_levels(read_file(levels), levels.native());
    language_ = parse_file(folder / "language.xml");
    tutorial_ = parse_file(folder / "tutorial.xml");
}

// The trees are only read, so this can be called again with other languages. The levels are the
// same each time.
Tables DataFiles::read(const Config& config) const {
    return {levels_, read_language(*language_, config->langs), read_tutorial(*tutorial_, config->langs)};
}

}  // namespace pendrake
