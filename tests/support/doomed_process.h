#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"

namespace pendrake {

/// The real `pendrake-drive`, which lies beside the test program. Unless it is ended in order, it is given no chance
/// to.
class DoomedProcess {
public:
    using Clock = std::chrono::steady_clock;

    struct Setting {
        /// A command that runs the program, which follows it.
        std::vector<std::string> wrapper;
        /// Where its standard error goes, if not to the test's.
        std::string errors;
    };

    explicit DoomedProcess(std::vector<std::string> arguments, const Setting& setting = {});
    DoomedProcess(const DoomedProcess&) = delete;
    ~DoomedProcess();

    Json run(const std::string& command);
    /// Kills the program with SIGKILL when it has not answered by then, and gives nothing.
    std::optional<Json> run(const std::string& command, Clock::time_point deadline);
    /// With SIGKILL, and waits until it has gone.
    void kill();
    /// Ends its input, or sends it the signal, and gives its exit status once it has gone; -1 when a signal ended it.
    int end(int signal = 0);
    int pid() const { return pid_; }

private:
    int pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    bool gone_ = false;
    std::string read_;
};

}  // namespace pendrake
