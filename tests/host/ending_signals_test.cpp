/*
 * Checks, in forked children, that a program about to end can still save, and that ending signals
 * are noted instead of killing it. The children keep exit handlers and signal handling away from
 * the test runner.
 */
#include "host/ending_signals.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/files.h"
#include "support/test_machine.h"

namespace pendrake {
namespace {

/// Runs `body` in a child process, and returns how that ended.
int in_child(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        // _exit() skips the exit handlers and buffered output that the child inherited from the
        // runner.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(LastWords, ALibraryThatEndsTheProgramLetsItSaveFirst) {
    const TempDir folder;
    const std::filesystem::path said = folder.path() / "said";
    const int status = in_child([&] {
        // std::exit() does not destroy local objects, so the destructor of `words` cannot be what
        // writes here.
        const LastWords words([&] { std::ofstream(said) << "saved"; });
        // As Xlib does when the display is gone.
        std::exit(1);
    });
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read_file(said), "saved");

    in_child([&] {
        {
            const LastWords words([&] { std::ofstream(said) << "too late"; });
        }
        std::exit(0);
    });
    EXPECT_EQ(read_file(said), "saved") << "words that have ended are not said";
}

TEST(EndingSignals, AClosedTerminalOrAPoliteKillIsOnlyNoted) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const int status = in_child([signal] {
            const EndingSignals signals;
            std::raise(signal);
            // A child killed by the signal would fail WIFEXITED, and one that missed it gives 4.
            _exit(EndingSignals::received() ? 3 : 4);
        });
        EXPECT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 3) << signal;
    }
}

}  // namespace
}  // namespace pendrake
