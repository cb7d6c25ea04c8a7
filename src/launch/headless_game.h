#pragma once

#include "engine/display/stage.h"
#include "engine/random.h"
#include "host/curl_http.h"
#include "host/headless.h"
#include "host/mix_recorder.h"
#include "shell/main.h"

namespace pendrake {

/// The whole game without window or sound device, on a clock that moves only when told to.
class HeadlessGame {
public:
    struct Setting {
        std::uint64_t seed = 1;
        DeviceTime device_time{1'800'000'000s};
        std::filesystem::path data_dir;
        /// Takes the place of the real network.
        Http* network = nullptr;
        /// Where to write what is heard, if anywhere.
        std::filesystem::path record;
    };

    /// The bundle and the store must outlive it. Its end is the program's end, which flushes the store.
    HeadlessGame(Bundle& bundle, Store& store, const Startup& startup, const Setting& setting);

    /// Whenever a request is in flight, its reply arrives before the clock moves on. While the game holds its clock,
    /// only the device clock moves.
    void wait(Duration span);
    /// Returns whether the condition came to hold, on some frame, within the limit.
    bool wait_until(const std::function<bool()>& condition, Duration limit);
    void click(Point point);
    void drag(Point from, Point to);

    GameData& game_data() { return main.game_data(); }
    /// Throws when start-up has not got that far.
    Game& game() const;

    Scheduler scheduler;
    Stage stage{scheduler};
    Random random;
    SilentAudio audio{scheduler};
    std::unique_ptr<MixRecorder> recorder;
    CurlHttp real_network;
    Http& http;
    HeadlessSystem system;
    Main main;

private:
    void await_replies();
};

}  // namespace pendrake
