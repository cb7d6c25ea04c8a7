/*
 * Reads and writes whole files as raw bytes, turning failures into exceptions.
 */
#include "engine/files.h"

#include <fmt/core.h>

#include <fstream>
#include <random>
#include <sstream>

namespace pendrake {

std::string read_file(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens like a file, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path, ignored)) throw DataError("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system.
    const std::string draft = fmt::format("{}.{:x}", path.string(), std::random_device{}());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes, so a late write error shows in `file` before the rename.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return;
    std::filesystem::remove(draft, error);
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pendrake
