/*
 * Asks for a path through a separate desktop program and writes a text there. `open` starts the
 * program with a pipe as its standard output. `poll` is meant to be called again and again: once
 * the program has exited, it reads the path from the pipe and passes it to `save_text`. The object
 * owns the child process and the reading end, and a `process_` of 0 means that the child has been
 * reaped.
 */
#include "host/save_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"

namespace pendrake {
namespace {

/// Starts a program from the PATH, without a shell, with its standard output going to `output`.
std::optional<pid_t> spawn(std::vector<std::string> words, int output) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

}  // namespace

std::unique_ptr<SaveDialog> SaveDialog::open(const std::string& name, std::string text) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the child, apart from the copy that `spawn` makes as
    // its standard output.
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    auto process =
        spawn({"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + name}, ends[1]);
    // Tried only when zenity could not be started; a zenity that starts and then fails counts as
    // cancelled in `poll`.
    if (!process) process = spawn({"kdialog", "--getsavefilename", "./" + name}, ends[1]);
    close(ends[1]);
    if (process) return std::make_unique<SaveDialog>(*process, ends[0], std::move(text));
    close(ends[0]);
    return nullptr;
}

SaveDialog::~SaveDialog() {
    close(output_);
    // A reaped process must not be killed: its number may belong to another one by now.
    if (process_ == 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

std::optional<SaveOutcome> SaveDialog::poll() {
    int status = 0;
    if (process_ == 0 || waitpid(process_, &status, WNOHANG) == 0) return std::nullopt;
    process_ = 0;

    std::string path(PATH_MAX, '\0');
    // A failed read gives -1, which becomes an empty path and so a cancelled save.
    path.resize(std::max<ssize_t>(read(output_, path.data(), path.size()), 0));
    if (path.ends_with('\n')) path.pop_back();
    if (status != 0 || path.empty()) return SaveOutcome{SaveOutcome::Result::cancelled};
    return save_text(path, text_, SaveOutcome::Result::saved);
}

SaveOutcome save_text(const std::string& path, std::string_view text, SaveOutcome::Result on_success) {
    try {
        write_file(path, text);
        return {on_success, path};
    } catch (const std::runtime_error& error) {
        log::error("{}", error.what());
        return {SaveOutcome::Result::failed, path};
    }
}

}  // namespace pendrake
