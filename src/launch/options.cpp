/*
 * Turns the command line into a data folder, a random seed and the start-up settings, and maps
 * failures to exit statuses. The options are bound to the members of an Options object, so add_to
 * must come before run_program, and the object must stay where it is until parsing is done. The
 * body runs after that and can rely on the values.
 */
#include "launch/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/files.h"
#include "host/file_store.h"
#include "sandbox/sandbox.h"
#include "shell/services/data_files.h"

namespace pendrake {
namespace {

std::filesystem::path default_data_dir() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // A variable that is set but empty counts as unset.
    return (folder("XDG_DATA_HOME").empty() ? folder("HOME") / ".local/share" : folder("XDG_DATA_HOME")) / "pendrake";
}

StartParams read_params(const std::vector<std::string>& assignments) {
    StartParams params;
    for (const std::string& assignment : assignments) {
        const std::size_t sign = assignment.find('=');
        // Only the first sign splits: "a=b=c" gives "a" the value "b=c". An empty value is
        // allowed, an empty name is not, and a repeated name keeps its last value.
        if (sign == 0 || sign == std::string::npos) throw std::invalid_argument("--param takes NAME=VALUE");
        params[assignment.substr(0, sign)] = assignment.substr(sign + 1);
    }
    return params;
}

}  // namespace

void Options::add_to(CLI::App& app) {
    // Set before parsing, so it stands unless --data-dir replaces it.
    data_dir = default_data_dir();
    app.add_option("--data-dir", data_dir, "Where the player's record is kept")->type_name("DIR");
    // Each --set takes one value and may be repeated; otherwise it would swallow the arguments
    // after it.
    app.add_option("--set", settings, "Changes the configuration, as in debug=true")
        ->type_name("KEY=JSON")
        ->allow_extra_args(false);
    // The check comes before the callback, so the lookup only meets these two names.
    app.add_option_function<std::string>(
           "--front-end", [this](const std::string& name) { front_end = *FRONT_END_KINDS.find(name); },
           "On the web, the start parameters choose the network")
        ->check(CLI::IsMember({"android", "web"}));
    app.add_option("--param", params, "A start parameter of the host page")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    app.add_option("--levels", levels, "Another levels file")->type_name("FILE");
    app.add_option("--seed", seed, "Seeds the random source");
}

std::uint64_t Options::random_seed() const {
    if (seed) return *seed;
    std::random_device device;
    // One draw gives 32 bits, so two are joined to fill the seed.
    return std::uint64_t{device()} << 32 | device();
}

Startup Options::startup(const Bundle& bundle) const {
    Config config;
    config.read_environment();
    // Applied after the environment, in the order given.
    for (const std::string& setting : settings) config.set(setting);
    return {.config = std::move(config),
            .read_tables = [files = DataFiles(bundle, levels)](const Config& settled) { return files.read(settled); },
            .front_end = front_end,
            .params = read_params(params),
            .services = Sandbox()};
}

int run_program(CLI::App& app, int argc, char** argv, const std::function<void()>& body) {
    const auto fail = [&](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return status;
    };
    app.set_version_flag("--version", "Pendrake " PENDRAKE_VERSION);
    try {
        app.parse(argc, argv);
        body();
        // Reached only when neither parsing nor the body has thrown.
        return 0;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too. Success derives from Error,
        // so it must be caught first, or they would end with status 2.
        return app.exit(request);
    } catch (const CLI::Error& error) {
        return fail(error, 2);
    } catch (const std::invalid_argument& error) {
        return fail(error, 2);
    } catch (const DataError& error) {
        return fail(error, 2);
    } catch (const StoreError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        // Must stay last, as it would also catch the kinds above and turn their status 2 into 1.
        return fail(error, 1);
    }
}

}  // namespace pendrake
