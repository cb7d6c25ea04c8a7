#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/system.h"

namespace pendrake {

/// Reads a folder through once, on a thread of its own. Nothing is kept: it brings the bundle into the system's file
/// cache behind the start-up screen, so that no frame of the game waits for a slow disk.
class ReadAhead {
public:
    explicit ReadAhead(const std::filesystem::path& folder);

    LoadProgress progress() const { return {loaded_, total_}; }

private:
    std::atomic<std::uint64_t> loaded_ = 0;
    std::uint64_t total_ = 0;
    std::jthread reader_;
};

}  // namespace pendrake
