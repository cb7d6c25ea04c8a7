#pragma once

#include <filesystem>

#include "shell/services/tables.h"

namespace pendrake {

class Bundle;
class Config;

/// The three data files, parsed. They become tables only after login, when the languages are settled.
class DataFiles {
public:
    /// The bundle's own, or with another levels file. Throws a DataError that names the file, and the line, when one
    /// cannot be read or is not well-formed, or the level, when its field is too large to play.
    explicit DataFiles(const Bundle& bundle, const std::filesystem::path& levels_file = {});

    Tables read(const Config& config) const;

private:
    using Document = std::shared_ptr<const pugi::xml_document>;

    /// Read at once, so that a levels file that cannot be played is refused before the game starts.
    Levels levels_;
    Document language_;
    Document tutorial_;
};

}  // namespace pendrake
