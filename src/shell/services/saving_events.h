#pragma once

#include <string>

#include "engine/event.h"
#include "engine/store.h"

namespace pendrake {

/// Progress cannot be written to the device. The game keeps trying.
struct SaveFailure {
    StoreFault fault = StoreFault::other;
    /// Where it should have gone.
    std::string folder;
};
inline constexpr EventType<SaveFailure> SAVE_FAILED{"SAVE_FAILED"};
/// Logged in, the game server has not taken the saves for a while. They are kept on the device and sent again.
inline constexpr EventType<> SAVES_HELD{"SAVES_HELD"};
/// After SAVE_FAILED or SAVES_HELD, all of it has been written or taken.
inline constexpr EventType<> SAVED_AGAIN{"SAVED_AGAIN"};

/// The stored record was damaged, and is kept under another name.
struct SetAside {
    std::string copy;
    /// Nothing of it could be read, so the player starts anew.
    bool whole = false;
};
inline constexpr EventType<SetAside> RECORD_SET_ASIDE{"RECORD_SET_ASIDE"};

}  // namespace pendrake
