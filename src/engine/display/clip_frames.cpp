/*
 * Plays a clip's timeline. `show_frame` brings the children in line with a frame, making, moving
 * or detaching them, and both the go_to methods and `advance` work through it. `placed_` runs
 * parallel to the timeline's placements, one entry for each. A clip without a timeline counts as a
 * single frame with no labels.
 */
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/display/timeline.h"

namespace pendrake {

ClipPtr Clip::create(TimelinePtr timeline) {
    auto clip = std::make_shared<Clip>();
    // Has to come before `show_frame`, which loops over these entries.
    clip->placed_.resize(timeline->placements.size());
    clip->playing_ = timeline->play != Timeline::Play::no;
    clip->set_mouse_enabled(timeline->takes_pointer);
    clip->set_flatten(timeline->flatten);
    clip->timeline_ = std::move(timeline);
    clip->show_frame(clip->timeline_->start);
    // This ends in `go_to_and_stop(1)`, so a button stands still on frame 1 whatever the
    // timeline's start and play say.
    if (clip->timeline_->is_button) clip->make_button();
    return clip;
}

std::string_view Clip::class_name() const { return timeline_ ? timeline_->name : std::string_view(); }

int Clip::frame_count() const { return timeline_ ? timeline_->frames : 1; }

std::string_view Clip::label() const {
    if (!timeline_) return {};
    // Starts from frame 0, so a label on frame 1 counts. With labels on 1 and 10, frame 12 gives
    // the one on 10.
    std::pair<int, std::string_view> latest;
    for (const auto& [name, frame] : timeline_->labels) {
        if (frame <= frame_ && frame > latest.first) latest = {frame, name};
    }
    return latest.second;
}

bool Clip::has_label(std::string_view label) const { return timeline_ && timeline_->labels.contains(label); }

int Clip::frame_of(std::string_view label) const {
    if (!has_label(label)) fail("label", label);
    return timeline_->labels.find(label)->second;
}

void Clip::go_to_and_stop(int frame) {
    stop();
    // Going to the current frame leaves the children alone, so values the game has set on them are
    // not overwritten by tracks.
    if (frame != frame_) show_frame(frame);
}

void Clip::go_to_and_stop(std::string_view label) { go_to_and_stop(frame_of(label)); }

void Clip::go_to_and_play(int frame) {
    go_to_and_stop(frame);
    play();
}

void Clip::go_to_and_play(std::string_view label) { go_to_and_play(frame_of(label)); }

void Clip::play() {
    playing_ = true;
    // `listed_` keeps a clip that is stopped and started again from being listed twice.
    if (stage() && !listed_) stage()->list_playing(*this);
}

// A jump replaces the step to the next frame: with one from 20 to 5, the tick after 20 shows 5.
// The stop is judged on the frame just shown, and a last frame with a jump does not count as the
// end.
bool Clip::advance() {
    if (!timeline_) return true;
    const bool loops = timeline_->play == Timeline::Play::loop;
    const auto jump = timeline_->jumps.find(frame_);
    if (jump != timeline_->jumps.end()) {
        show_frame(jump->second);
    } else {
        show_frame(at_last_frame() && loops ? 1 : frame_ + 1);
    }
    return timeline_->stops.contains(frame_) || (at_last_frame() && !loops && !timeline_->jumps.contains(frame_));
}

void Clip::show_frame(int frame) {
    if (!timeline_) return;
    frame_ = std::clamp(frame, 1, timeline_->frames);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placement& placement = timeline_->placements[i];
        const bool exists = placement.exists_on(frame_);
        if (exists && !placed_[i].exists) place(i);
        placed_[i].exists = exists;

        Node* child = placed_[i].node;
        if (!child) continue;
        if (!exists) {
            detach(*child);
            continue;
        }
        // Set anew each time a frame is shown, so a tracked property overrides the game's changes,
        // while others keep them.
        for (const Track& track : placement.tracks) child->set(track.property, track.value_at(frame_));
        // A group follows this clip's frame number. The cast relies on its maker giving a Clip.
        if (placement.is_group) static_cast<Clip*>(child)->show_frame(frame_);
    }
}

/// Creates a placement's child directly above the nearest earlier one, and so beneath whatever the game has added.
void Clip::place(std::size_t index) {
    std::size_t depth = 0;
    // Ends at the first child found, as its depth is at least 1. If no earlier placement has a
    // child, 0 puts the new one at the bottom.
    for (std::size_t i = index; i-- > 0 && depth == 0;) {
        if (!placed_[i].node) continue;
        depth = std::ranges::find(children_, placed_[i].node, &NodePtr::get) - children_.begin() + 1;
    }
    NodePtr child = timeline_->placements[index].create();
    // Taken before the move below empties `child`; `children_` then keeps the node alive.
    placed_[index].node = child.get();
    insert(std::move(child), depth);
}

}  // namespace pendrake
