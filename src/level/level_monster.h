#pragma once

#include "engine/event.h"
#include "level/level_context.h"

namespace pendrake {

struct Level;

/// The monster has taken a hit, and has had the time to show it.
inline constexpr EventType<> MONSTER_REELED{"MONSTER_REELED"};

/// The monster of a level with fireballs, which goes through a stage with each of them. Sends the event above, and
/// SOUND_EVENT.
class LevelMonster : public Emitter {
public:
    LevelMonster(const LevelContext& context, Clip& holder) : context_(context), holder_(holder) {}

    /// Shows the monster of the level's first fireball, if it has one.
    void start_level(const Level& level);
    /// A hit that comes while it reels from another waits its turn.
    void hurt();
    void destroy();

private:
    void show_stage();
    void reel();
    void recover();

    LevelContext context_;
    Clip& holder_;
    int monster_id_ = -1;
    /// A frame for each stage.
    ClipPtr monster_;
    ClipPtr monster_stage_;
    int monster_stage_id_ = 1;
    int hits_to_show_ = 0;
};

}  // namespace pendrake
