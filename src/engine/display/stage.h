#pragma once

#include <optional>
#include <string_view>

#include "engine/display/clip.h"
#include "engine/scope.h"

namespace pendrake {

/// The root of the display tree. It plays the clips in it, and hands the host's input to the nodes; as an emitter it
/// sends every pointer event, wherever it happened, and the keys.
class Stage : public Emitter {
public:
    /// Create it before anything else that runs on frame ticks, so that clips have moved on by the time they are
    /// watched.
    explicit Stage(Scheduler& scheduler);
    ~Stage() override;

    Clip& root() const { return *root_; }

    void pointer_move(Point point);
    void pointer_down(Point point);
    void pointer_up(Point point);
    /// The pointer has left the window, or the finger the glass.
    void pointer_leave();
    /// Gives up the press in progress, as when the player turns to another window with the button down: no click
    /// follows, nor does a release that comes later complete it. The pressed nodes hear POINTER_UP, and the stage
    /// sends POINTER_CANCEL.
    void cancel_press();
    void key_down(Key key);
    void type(std::string_view text);

    /// Where the pointer was last seen.
    Point pointer() const { return pointer_; }
    bool pointer_is_down() const { return pointer_is_down_; }
    bool shows_hand() const;
    /// What would take the pointer there; null when nothing would.
    Node* node_at(Point point) const;

    /// The text field that takes the keys; null gives them back to the stage.
    void set_focus(TextField* field);
    TextField* focus() const;

private:
    friend class Clip;

    /// A node and the clips around it, from the inside out.
    using Chain = std::vector<std::weak_ptr<Node>>;

    void list_playing(Clip& clip);
    void tick();
    void update_hover();
    void deliver(const Chain& chain, const EventType<PointerEvent>& type);
    void focus_next();

    ClipPtr root_ = Clip::create();
    std::vector<std::weak_ptr<Clip>> playing_;
    Point pointer_;
    bool pointer_is_present_ = false;
    bool pointer_is_down_ = false;
    Chain hovered_;
    Chain pressed_;
    std::weak_ptr<TextField> focus_;
    Scope scope_;
};

}  // namespace pendrake
