#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pendrake::art {

namespace fs = std::filesystem;

/// The name under which the cache files something made from these bytes.
std::string digest(std::string_view bytes);

/// The art folder, in which `name.svg` may be a file or what the script `name.svg.py` prints.
class Sources {
public:
    Sources(fs::path root, fs::path cache) : root_(std::move(root)), cache_(std::move(cache)) {}

    /// The sources with that extension, relative to the art folder, in order.
    std::vector<fs::path> list(std::string_view extension) const;
    std::string read(const fs::path& name) const;
    /// The name of the source at a path given on the command line.
    fs::path name_of(const fs::path& path) const;

private:
    std::string generate(const fs::path& script) const;

    fs::path root_;
    fs::path cache_;
};

}  // namespace pendrake::art
