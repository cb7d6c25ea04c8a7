#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "drive/driver.h"
#include "engine/json.h"
#include "launch/options.h"
#include "shell/game.h"
#include "support/test_machine.h"

namespace pendrake {

/// How many inputs a monkey test makes: `usual`, or PENDRAKE_MONKEY_INPUTS for a long run under the sanitizers.
inline int monkey_inputs(int usual) {
    const char* asked = std::getenv("PENDRAKE_MONKEY_INPUTS");
    return asked ? std::stoi(asked) : usual;
}

/// A store that refuses every write while it is full, as a full disk does.
struct TestStore : MemoryStore {
    bool write(std::string_view text) override { return !full && MemoryStore::write(text); }
    StoreFault fault() const override { return StoreFault::full; }
    std::string folder() const override { return "~/.local/share/pendrake"; }

    bool full = false;
};

/// The whole game under its driver, for tests whose folder links `driver`. Arrange it, `start` it, and `run` commands.
struct DrivenGame {
    /// As `--set KEY=JSON`.
    void set(const std::string& key, const Json& value) { options.settings.push_back(key + "=" + value.dump()); }

    /// The new player has passed that many levels, and has had their presents.
    void set_levels_passed(int count, int stars = 3) {
        Json results = Json::array();
        for (int id = 0; id < count; ++id) results.push_back({{"level_id", id}, {"stars", stars}, {"score", 1000}});
        set("init_user_data.levels_passed", results);
        for (const int due : {2, 100}) {
            if (count >= due) set(fmt::format("init_user_data.presents_shown.{}", due), true);
        }
    }

    /// Plays these LEVEL elements in place of the campaign.
    void set_levels(const std::string& levels_xml) {
        options.levels = data_dir.path() / "test-levels.xml";
        std::ofstream(options.levels) << "<MAP>" << levels_xml << "</MAP>";
    }

    /// Starts the program, or ends it and starts it again on the same store, after `pause` on the device clock.
    void start(Duration pause = {}) {
        launch(pause);
        session->wait(100ms);
    }

    /// The same, but not a frame runs.
    void launch(Duration pause = {}) {
        if (session) device_time = session->system.device_time();
        device_time += std::chrono::floor<DeviceTime::duration>(pause);
        quit();
        const std::uint64_t seed = options.seed.value_or(1);
        Startup startup = options.startup(test_bundle());
        if (arrange_services) arrange_services(startup.services);
        session.emplace(test_bundle(), store, std::move(startup),
                        HeadlessGame::Setting{seed, device_time, data_dir.path()});
        driver.emplace(*session, seed);
    }

    void quit() {
        driver.reset();
        session.reset();
    }

    /// Runs a command that must succeed: a failure throws, which ends the test.
    template <class... Args>
    Json run(fmt::format_string<Args...> format, Args&&... args) {
        const std::string line = fmt::format(format, std::forward<Args>(args)...);
        Json reply = driver->execute(line);
        if (reply["ok"] != true) throw std::runtime_error(line + ": " + reply["error"].get<std::string>());
        return reply;
    }

    void wait(Duration span) { session->wait(span); }
    /// Clicks, and waits long enough for a dialog to open.
    void click(std::string_view name, Duration then = 500ms) {
        run("click {}", name);
        wait(then);
    }
    void show_window(const Json& params) {
        run("send SHOW_WINDOW {}", params.dump());
        wait(500ms);
    }
    void show_scene(const Json& params) {
        run("send SHOW_SCENE {}", params.dump());
        wait(1100ms);
    }

    Json state() { return run("state"); }
    bool shows(const std::string& name) { return driver->execute("where " + name)["ok"] == true; }
    /// The topmost visible text of that name; empty when there is none.
    std::string text(std::string_view name) {
        std::string found;
        const Json reply = run("texts");
        for (const Json& field : reply["texts"]) {
            if (field["name"] == name) found = field["text"];
        }
        return found;
    }
    /// Some visible text reads so.
    bool shows_text(std::string_view wanted) {
        const Json texts = run("texts")["texts"];
        return std::ranges::any_of(texts, [&](const Json& field) { return field["text"] == wanted; });
    }
    GameData& game_data() { return session->game_data(); }
    const Json& record() { return game_data().user_data.json(); }
    /// The record as the store has it.
    Json stored() const { return Json::parse(store.document.value())["info"]; }

    TempDir data_dir;
    Options options;
    /// Changes the stand-ins for the outside services before each start.
    std::function<void(OutsideServices&)> arrange_services;
    TestStore store;
    DeviceTime device_time{1'800'000'000s};
    std::optional<HeadlessGame> session;
    std::optional<Driver> driver;
};

}  // namespace pendrake
