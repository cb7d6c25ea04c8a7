#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "shell/main.h"

namespace CLI {
class App;
}

namespace pendrake {

/// The command line that the game and its driver share.
struct Options {
    std::filesystem::path data_dir;
    /// Each is "KEY=JSON".
    std::vector<std::string> settings;
    FrontEndKind front_end = FrontEndKind::android;
    /// Each is "NAME=VALUE".
    std::vector<std::string> params;
    std::filesystem::path levels;
    std::optional<std::uint64_t> seed;

    void add_to(CLI::App& app);

    /// The seed that was given, or else one from the system.
    std::uint64_t random_seed() const;
    std::filesystem::path store_file(const Config& config) const { return data_dir / (config->game_name + ".json"); }
    /// Parses the data files, and plugs in the sandbox. Throws when a setting or a file makes no sense.
    Startup startup(const Bundle& bundle) const;
};

/// Runs a program's body once its command line is parsed, and turns what goes wrong into one line on standard error.
/// The exit status is 2 for a bad option or an unreadable file, and 1 for any other failure.
int run_program(CLI::App& app, int argc, char** argv, const std::function<void()>& body);

}  // namespace pendrake
