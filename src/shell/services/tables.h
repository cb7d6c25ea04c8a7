#pragma once

#include "shell/services/level.h"
#include "shell/services/texts.h"

namespace pendrake {

/// What the three data files say. Copies share the records, which never change, so any number of games on any number
/// of threads can start from one reading.
struct Tables {
    Levels levels;
    LanguageTable language;
    TutorialTable tutorial;
};

}  // namespace pendrake
