#pragma once

#include <functional>

namespace pendrake {

/// While it lives, SIGINT, SIGTERM and SIGHUP (a closed terminal) end the program in the ordinary way, which saves,
/// instead of killing it. A read from standard input that is waiting returns at once.
class EndingSignals {
public:
    EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    ~EndingSignals();

    /// One of them has come.
    static bool received();
};

/// While it lives, a library that ends the program by `exit`, as Xlib does when the display is lost, runs this first.
class LastWords {
public:
    explicit LastWords(std::function<void()> words);
    LastWords(const LastWords&) = delete;
    ~LastWords();
};

}  // namespace pendrake
