#pragma once

#include <functional>
#include <span>

#include "launch/headless_game.h"

namespace pendrake {

struct BenchScene {
    const char* name;
    /// Brings the game from the map to the scene.
    void (*enter)(HeadlessGame& game);
    /// The input before each frame.
    void (*play)(HeadlessGame& game, int frame);
};

std::span<const BenchScene> bench_scenes();

/// A player half way through the game, with boosters to burn.
void prepare_player(Config& config);

}  // namespace pendrake
