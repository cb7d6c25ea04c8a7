#pragma once

namespace pendrake {

class Audio;
class Bundle;
class Http;
class Random;
class Scheduler;
class Stage;
class Store;
class System;

/// Everything that a game is handed from outside. Each of them outlives the game.
struct Machine {
    Scheduler& scheduler;
    Stage& stage;
    Random& random;
    Bundle& bundle;
    Audio& audio;
    Store& store;
    Http& http;
    System& system;
};

}  // namespace pendrake
