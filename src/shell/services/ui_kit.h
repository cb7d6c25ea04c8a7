#pragma once

namespace pendrake {

class Bundle;
class Phrases;
class Scheduler;

/// What every piece of the screen is made with: the clock that its scope runs on, the clips, and the texts.
struct UiKit {
    Scheduler& scheduler;
    Bundle& bundle;
    Phrases& phrases;
};

}  // namespace pendrake
