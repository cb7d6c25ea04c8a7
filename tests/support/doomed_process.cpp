/*
 * Starts the driver program as a child process and talks to it over two pipes, one command line
 * out and one line of JSON back. The constructor spawns it, run exchanges lines, and kill or end
 * finishes it. The flag gone_ is shared by these, so that the child is signalled and waited for
 * once only, and run gives nothing afterwards.
 */
#include "support/doomed_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace pendrake {

DoomedProcess::DoomedProcess(std::vector<std::string> arguments, const Setting& setting) {
    // Both insertions are at the front, so the order becomes wrapper, program, arguments. The
    // program is looked for in the directory of the running test.
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename("pendrake-drive"));
    arguments.insert(arguments.begin(), setting.wrapper.begin(), setting.wrapper.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must not change until the spawn is
    // done.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int commands[2];
    int replies[2];
    // Close-on-exec leaves the child only the two ends duplicated below. If it kept the writing
    // end of its own input, closing ours would never give it end of file.
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, replies[1], STDOUT_FILENO);
    if (!setting.errors.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, setting.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    // The wrapper is found on the path.
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(commands[0]);
    // As long as this process held the writing end, reading would not reach end of file when the
    // child dies.
    close(replies[1]);
    input_ = commands[1];
    output_ = replies[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

DoomedProcess::~DoomedProcess() {
    kill();
    close(input_);
    close(output_);
}

void DoomedProcess::kill() {
    // Once the child has been waited for, the system may give its number to another process, so a
    // second signal must not be sent.
    if (std::exchange(gone_, true)) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int DoomedProcess::end(int signal) {
    if (std::exchange(gone_, true)) return -1;
    if (signal != 0) {
        ::kill(pid_, signal);
    } else {
        // The child sees end of file on its input and can finish in order. The -1 keeps the
        // destructor from closing a descriptor number that may be in use again.
        close(std::exchange(input_, -1));
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The latest possible time point stands for no deadline. If the program has gone, there is no
// reply and value() throws.
Json DoomedProcess::run(const std::string& command) { return run(command, Clock::time_point::max()).value(); }

std::optional<Json> DoomedProcess::run(const std::string& command, Clock::time_point deadline) {
    if (gone_) return std::nullopt;
    const std::string line = command + "\n";
    if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return std::nullopt;
    for (std::size_t end = read_.find('\n'); end == std::string::npos; end = read_.find('\n')) {
        // Rounded up, so that a remaining 0.4 ms waits 1 ms and does not become a poll that
        // returns at once. A deadline already past gives 0, which still picks up a reply that is
        // ready.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{.fd = output_, .events = POLLIN};
        const int wait = deadline == Clock::time_point::max() ? -1 : static_cast<int>(std::max<long>(left.count(), 0));
        char bytes[4096];
        const ssize_t count = poll(&ready, 1, wait) > 0 ? read(output_, bytes, sizeof bytes) : 0;
        // A timeout, a failure and the end of the output all arrive here as 0 or less, and each
        // ends the child.
        if (count <= 0) {
            kill();
            return std::nullopt;
        }
        read_.append(bytes, static_cast<std::size_t>(count));
    }
    const std::size_t end = read_.find('\n');
    Json reply = Json::parse(read_.substr(0, end));
    // Bytes after the line break stay in read_ as the start of the next reply.
    read_.erase(0, end + 1);
    return reply;
}

}  // namespace pendrake
