#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pendrake {

/// The game's own data is missing or malformed. The message names the file, clip or part.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a DataError when the file cannot be read.
std::string read_file(const std::filesystem::path& path);

/// For what tools produce: creates the folder, and writes under another name first, so that no reader meets half a
/// file. Throws when it cannot.
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pendrake
