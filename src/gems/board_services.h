#pragma once

#include "shell/services/ui_kit.h"

namespace pendrake {

class Boosters;
class ClipPool;
class Config;
class Random;
class Stage;
class TutorialTable;
class UserData;

/// What the board uses of the game. The level screen hands it over once, and the board holds it for all its parts.
struct BoardServices {
    UiKit ui;
    /// Where a gem's clips go when it is done with them, and where new gems take theirs from.
    ClipPool& clip_pool;
    const Config& config;
    Random& random;
    /// Whose pointer a dragged booster or gem follows.
    Stage& stage;
    /// What the player has: the boosters in stock, and the lessons seen.
    const UserData& record;
    /// Pays for the boosters used, and notes the lessons seen.
    Boosters& boosters;
    const TutorialTable& lessons;
};

}  // namespace pendrake
