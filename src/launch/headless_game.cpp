/*
 * Plays the game on its scheduler's clock, which moves only inside the wait loop. Clicks and drags
 * reach the stage at the current moment, so what they set off over time shows only after a wait.
 * Each turn of the loop finishes the open requests, tests the condition and runs at most one
 * frame.
 */
#include "launch/headless_game.h"

namespace pendrake {
namespace {

/// A drag reports the points on its way, as a hand does.
constexpr int DRAG_STEPS = 4;

}  // namespace

HeadlessGame::HeadlessGame(Bundle& bundle, Store& store, const Startup& startup, const Setting& setting)
    : random(setting.seed),
      recorder(setting.record.empty() ? nullptr : std::make_unique<MixRecorder>(audio, setting.record)),
      http(setting.network ? *setting.network : real_network),
      system(scheduler, setting.device_time, setting.data_dir),
      main({scheduler, stage, random, bundle, recorder ? static_cast<Audio&>(*recorder) : audio, store, http, system},
           startup) {}

void HeadlessGame::wait(Duration span) {
    wait_until([] { return false; }, span);
}

bool HeadlessGame::wait_until(const std::function<bool()>& condition, Duration limit) {
    const Duration end = scheduler.now() + limit;
    for (await_replies(); !condition(); await_replies()) {
        if (scheduler.now() >= end) return false;
        // The game stands still while the player is away, but the device clock goes on.
        if (scheduler.held()) {
            // The rest of the span goes to the device clock at once: held 2s into a wait of 10s,
            // it gains 8s.
            system.start_time += std::chrono::floor<DeviceTime::duration>(end - scheduler.now());
            return false;
        }
        // The last step is cut short at the limit, so that a wait does not overshoot it.
        scheduler.run_until(std::min(end, scheduler.next_frame_time()));
        if (recorder) recorder->advance(scheduler.now());
    }
    return true;
}

// A reply may set off another request, so this goes on until none is left.
void HeadlessGame::await_replies() {
    while (http.in_flight()) http.poll(100ms);
}

void HeadlessGame::click(Point point) {
    stage.pointer_down(point);
    stage.pointer_up(point);
}

void HeadlessGame::drag(Point from, Point to) {
    stage.pointer_down(from);
    // The moves fall at 1/4, 1/2 and 3/4 of the way; the end itself comes with the release.
    for (int step = 1; step < DRAG_STEPS; ++step) stage.pointer_move(mix(from, to, 1.0 * step / DRAG_STEPS));
    stage.pointer_up(to);
}

Game& HeadlessGame::game() const {
    if (!main.game()) throw std::runtime_error("the game has not started yet");
    return *main.game();
}

}  // namespace pendrake
