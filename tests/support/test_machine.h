#pragma once

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/machine.h"
#include "engine/random.h"
#include "host/headless.h"

namespace pendrake {

/// The real bundle, loaded once for all tests of a program.
Bundle& test_bundle();

/// A new empty folder, removed with the object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Everything but the network that a part of the game needs to run on the virtual clock.
struct TestMachine {
    explicit TestMachine(std::uint64_t seed = 1) : random(seed) {}

    Machine with(Http& http) { return {scheduler, stage, random, test_bundle(), audio, store, http, system}; }

    void wait(Duration span) { scheduler.run_for(span); }
    void wait_frames(int count);
    void click(Point point);
    /// Writes the stage as a PNG file.
    void shot(const std::filesystem::path& file) const;

    TempDir data_dir;
    Scheduler scheduler;
    Stage stage{scheduler};
    Random random;
    SilentAudio audio{scheduler};
    MemoryStore store;
    HeadlessSystem system{scheduler, DeviceTime(1'800'000'000s), data_dir.path()};
};

}  // namespace pendrake
