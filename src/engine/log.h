/*
 * Formats messages with fmt and passes the finished text to write; the four templates differ only
 * in the level they name.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

/// The log goes to standard error. SPDLOG_LEVEL=debug in the environment adds the diagnostic trace.
namespace pendrake::log {

// The order matters, because write uses the value as an index into its table of spdlog levels.
enum class Level { trace, info, warning, error };

void write(Level level, std::string_view message);

// The text is built before the logger checks its level, so a dropped message still costs its
// formatting.
template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pendrake::log
