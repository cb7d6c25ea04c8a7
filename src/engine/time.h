#pragma once

#include <chrono>

namespace pendrake {

using namespace std::chrono_literals;

/// A span of the program clock, or a moment on it, counted from the program's start.
using Duration = std::chrono::microseconds;

/// A moment on the device clock, which the player may set at will.
using DeviceTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int FRAME_RATE = 60;

/// For lengths that are computed, such as distance over speed.
constexpr Duration from_seconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double to_seconds(Duration span) { return std::chrono::duration<double>(span).count(); }

}  // namespace pendrake
