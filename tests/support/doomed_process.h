#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"

namespace pendrake {

/// The real `pendrake-drive`, which lies beside the test program. It is given no chance to end in order.
class DoomedProcess {
public:
    using Clock = std::chrono::steady_clock;

    explicit DoomedProcess(std::vector<std::string> arguments);
    DoomedProcess(const DoomedProcess&) = delete;
    ~DoomedProcess();

    Json run(const std::string& command);
    /// Kills the program with SIGKILL when it has not answered by then, and gives nothing.
    std::optional<Json> run(const std::string& command, Clock::time_point deadline);
    /// With SIGKILL, and waits until it has gone.
    void kill();

private:
    int pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    bool gone_ = false;
    std::string read_;
};

}  // namespace pendrake
