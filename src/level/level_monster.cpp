/*
 * Takes a monster through its stages, one for each hit. A hit plays the stage's "hurt" animation
 * in the flying layer, and when that has ended the stage is removed, MONSTER_REELED is sent and
 * the next stage appears. Hits that come meanwhile are counted and played one after another.
 */
#include "level/level_monster.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/scope.h"
#include "shell/services/game_events.h"

namespace pendrake {
namespace {

// Searches field by field and row by row, and the first code with an F decides: "F3" gives 3.
// Without one the result is -1, and no monster is shown.
int find_monster_id(const Level& level) {
    for (const Field& field : level.fields) {
        for (const auto& row : field.items) {
            for (const std::string& code : row) {
                if (code.starts_with('F')) return std::atoi(code.c_str() + 1);
            }
        }
    }
    return -1;
}

}  // namespace

void LevelMonster::start_level(const Level& level) {
    monster_id_ = find_monster_id(level);
    if (monster_id_ < 0) return;
    const ClipPtr monsters = context_.ui.bundle.make("Monsters");
    monsters->go_to_and_stop(monster_id_);
    monster_ = share(monsters->clip("monster"));
    monster_stage_id_ = 1;
    show_stage();
}

void LevelMonster::hurt() {
    // Only the hit that finds the count at 0 starts the animation; recover() goes on with the
    // others.
    if (++hits_to_show_ == 1) reel();
}

void LevelMonster::destroy() {
    holder_.remove_children();
    monster_ = monster_stage_ = nullptr;
    hits_to_show_ = 0;
}

void LevelMonster::show_stage() {
    // Past the last frame there is no stage left. monster_stage_ stays null, and further hits go
    // straight to recover(), which still sends MONSTER_REELED.
    if (monster_stage_id_ > monster_->frame_count()) return;
    monster_->go_to_and_stop(monster_stage_id_);
    monster_stage_ = share(monster_->clip("monster_stage"));
    holder_.add(monster_stage_, monster_stage_->position() + monster_->position());
    monster_stage_->go_to_and_play("appear");
}

void LevelMonster::reel() {
    if (!monster_stage_) return recover();
    move_to(context_.moving_holder, *monster_stage_);
    monster_stage_->go_to_and_play("hurt");
    send(SOUND_EVENT, sound_effect("monster_hurt" + std::to_string(monster_id_)));
    // The wait reads monster_stage_, which destroy() clears, so it must not outlive the level's
    // scope.
    context_.level_scope.when([this] { return monster_stage_->at_last_frame(); }, [this] { recover(); });
}

void LevelMonster::recover() {
    send(MONSTER_REELED);
    if (monster_stage_) {
        std::exchange(monster_stage_, nullptr)->remove();
        ++monster_stage_id_;
        show_stage();
    }
    // The count includes the hit just shown: of two, one is left, and it starts now.
    if (--hits_to_show_ > 0) reel();
}

}  // namespace pendrake
