/*
 * Adds up the sizes of a folder's files before the constructor returns, then reads them one after
 * another on a background thread.
 */
#include "host/read_ahead.h"

#include <fstream>
#include <vector>

namespace pendrake {

ReadAhead::ReadAhead(const std::filesystem::path& folder) {
    std::vector<std::pair<std::filesystem::path, std::uint64_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) total_ += files.emplace_back(entry.path(), entry.file_size()).second;
    }
    reader_ = std::jthread([this, files = std::move(files)](const std::stop_token& stop) {
        std::vector<char> block(std::size_t{1} << 18);
        for (const auto& [path, size] : files) {
            if (stop.stop_requested()) return;
            for (std::ifstream file(path, std::ios::binary); file;) file.read(block.data(), std::ssize(block));
            // Adds the size listed at the start, even for a file that did not open, so `loaded_`
            // ends equal to `total_`.
            loaded_ += size;
        }
    });
}

}  // namespace pendrake
