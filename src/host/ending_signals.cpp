/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag that the program has to ask for.
 */
#include "host/ending_signals.h"

#include <csignal>
#include <cstdlib>
#include <utility>

namespace pendrake {
namespace {

constexpr int ENDING[] = {SIGINT, SIGTERM, SIGHUP};

// A handler may portably write this type, and does nothing beyond that.
volatile std::sig_atomic_t ending = 0;

void note(int /*signal*/) { ending = 1; }

std::function<void()>& last_words() {
    static std::function<void()> words;
    return words;
}

void say_last_words() {
    if (const std::function<void()> words = std::exchange(last_words(), nullptr)) words();
}

}  // namespace

EndingSignals::EndingSignals() {
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART, so that a blocking read gives up.
    for (const int signal : ENDING) sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals() {
    // From here on, one of these signals ends the process at once again; a flag already set stays
    // set.
    for (const int signal : ENDING) std::signal(signal, SIG_DFL);
}

bool EndingSignals::received() { return ending != 0; }

LastWords::LastWords(std::function<void()> words) {
    static const bool registered = std::atexit(say_last_words) == 0;
    (void)registered;
    // One slot serves the whole program, so later words replace earlier ones.
    last_words() = std::move(words);
}

LastWords::~LastWords() { last_words() = nullptr; }

}  // namespace pendrake
