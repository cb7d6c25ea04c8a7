#include "scenes/map/great_lantern.h"

#include "engine/time.h"

namespace pendrake {

GreatLantern::GreatLantern(Scheduler& scheduler, Clip& clip) : Widget(clip), scope_(scheduler) {}

void GreatLantern::show(bool lit) { clip_->go_to_and_stop(lit ? "lit" : "dark"); }

/// Goes by the clock, since a clip stands still off the stage and the map's celebration must end though the player has
/// left it.
void GreatLantern::light(Scope::Action on_complete) {
    if (lit()) return on_complete();
    // The light comes up over the frames up to the last, where it is lit.
    clip_->go_to_and_play("lighting");
    scope_.after(Duration(1s) * (clip_->frame_count() - clip_->frame()) / FRAME_RATE,
                 [this, on_complete = std::move(on_complete)] {
                     // A reset of the game in the meantime has put it out again.
                     if (clip_->label() == "lighting") show(true);
                     on_complete();
                 });
}

}  // namespace pendrake
