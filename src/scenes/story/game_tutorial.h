#pragma once

#include <deque>

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class Config;
class TutorialTable;
class UserData;

/// The story overlay: a character comes up over the scene and tells a tutorial phrase by phrase. Clicks move it on or,
/// while it is interactive, the board does. It ends with FINISH_TUTORIAL.
class GameTutorial : public Widget {
public:
    GameTutorial(const UiKit& ui, const TutorialTable& stories, const UserData& record, const Config& config);

    /// Takes the place of a tutorial that is running.
    void start_tutorial(const ShowParams& params);
    void update_tutorial(const TutorialUpdate& update);
    void finish_tutorial();
    /// Ends it without a word.
    void destroy();

private:
    void enter();
    void click();
    void show_next_phrase();
    void keep_clear(const std::vector<Rect>& areas);
    void allow_skip(bool allowed);
    void leave();

    TutorialParams running_;
    /// Null while no tutorial runs.
    ClipPtr tutorial_;
    /// The phrases still to come.
    std::deque<std::string> tutorial_texts_;
    int current_frame_ = 0;
    bool allow_skip_ = false;
    const UiKit ui_;
    const TutorialTable& stories_;
    const UserData& record_;
    const Config& config_;
    Scope story_scope_;
    Scope scope_;
};

}  // namespace pendrake
