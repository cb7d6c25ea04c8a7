#pragma once

#include <functional>

#include "engine/json_fwd.h"
#include "host/headless.h"
#include "launch/headless_game.h"
#include "sandbox/sandbox.h"

namespace pendrake {

Bundle& bundle();

/// A game in which one thing comes from the fuzzer.
struct Trial {
    Config config;
    Tables tables;
    MemoryStore store;
    FrontEndKind front_end = FrontEndKind::android;
    StartParams params;
    OutsideServices services = Sandbox();
    /// Every request gets this reply, unless a network of its own is given.
    std::string reply;
    Http* network = nullptr;

    Trial();
    void play(const std::function<void(HeadlessGame&)>& opening);
};

/// Random input of the kind that a player gives. A spoilt input may well say that the player is in debt, or give a
/// board that never rests, so a broken rule ends the prodding quietly unless it is said to be a fault.
void prod(HeadlessGame& game, int inputs, bool rules_are_faults = false);

/// A player's record with every key in use.
Json full_record(int levels_passed);

}  // namespace pendrake
