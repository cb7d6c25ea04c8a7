/*
 * Starts the development server from the command line and the environment, and keeps it up until
 * SIGINT or SIGTERM. Options are parsed first, the secrets are read next, and only then is the
 * database opened and the port taken. An error on the way ends the program with one line on
 * stderr.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/log.h"
#include "server/game_server.h"
#include "server/listener.h"

namespace pendrake::server {
namespace {

constexpr int BAD_START = 2;

ServerSettings read_settings(const std::string& database_file) {
    ServerSettings settings{.database_file = database_file};
    settings.config.read_environment();
    // getenv gives null for an unset variable, and a std::string cannot be made from null.
    if (const char* secret = std::getenv("PENDRAKE_OK_SESSION_SECRET")) settings.ok_session_secret = secret;
    settings.secrets = NetworkSecrets::from_environment();
    return settings;
}

GameServer open_server(const ServerSettings& settings) {
    try {
        // Built directly in the caller's variable: the mutexes inside make a GameServer impossible
        // to copy or move.
        return GameServer(settings);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(settings.database_file + ": " + error.what());
    }
}

void serve_until_signalled(const ServerSettings& settings, int port) {
    // Blocked before any thread starts, so that only this one hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    GameServer scripts = open_server(settings);
    // Declared after the scripts so that it is destroyed before them: its destructor waits for
    // running requests, which still use them.
    const Listener listener(scripts, port);
    fmt::print("{}\n", listener.base_url());
    // Into a pipe, stdout is buffered, and a program waiting for the URL would not see it while
    // the server runs.
    std::fflush(stdout);
    if (settings.config->sign_suffix.empty()) log::warning("PENDRAKE_SIGN_SUFFIX is not set: anybody can sign");
    for (const auto& [secret, network] :
         {std::pair{&settings.secrets.ok, "OK"}, {&settings.secrets.vk, "VK"}, {&settings.secrets.fb, "FB"}}) {
        if (secret->empty())
            log::warning("PENDRAKE_{}_SECRET is not set: the players of {} are refused", network, network);
    }

    int received = 0;
    // A blocked signal stays pending, so one that comes during the start ends the wait at once.
    sigwait(&signals, &received);
}

}  // namespace
}  // namespace pendrake::server

int main(int argc, char** argv) {
    using namespace pendrake::server;
    int port = 8642;
    std::string database_file = "pendrake-server.db";

    CLI::App app("Pendrake's development server. It listens on 127.0.0.1 and prints its base URL.");
    app.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--db", database_file, "The SQLite file; made when missing")->capture_default_str();
    app.set_version_flag("--version", PENDRAKE_VERSION);
    app.footer(
        "Secrets come from PENDRAKE_SIGN_SUFFIX, PENDRAKE_OK_SESSION_SECRET and each network's PENDRAKE_OK_SECRET, "
        "PENDRAKE_VK_SECRET and PENDRAKE_FB_SECRET.");

    try {
        app.parse(argc, argv);
        serve_until_signalled(read_settings(database_file), port);
    } catch (const CLI::Success& wish) {
        // Requests for help or the version arrive as exceptions too, so they must be caught before
        // the general handler, which would report them as a bad start.
        return app.exit(wish);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pendrake-server: {}\n", error.what());
        return BAD_START;
    }
}
