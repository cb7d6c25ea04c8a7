#pragma once

#include <span>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "shell/services/targets.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

class Config;

/// A row of the targets popup.
class LevelTargetsItem {
public:
    LevelTargetsItem(const UiKit& ui, const Target& target);

    const ClipPtr& clip() const { return clip_; }
    /// The two parts that fly into the row's slot.
    Node& get_icon_mc() const;
    Node& get_amount_mc() const;
    /// Where they are on the stage.
    Point get_icon_pt() const;
    Point get_amount_pt() const;

private:
    ClipPtr clip_;
};

struct TargetItems {
    std::span<const LevelTargetsItem> target_items;
};

inline constexpr EventType<TargetItems> MOVE_LEVEL_TARGETS{"MOVE_LEVEL_TARGETS"};

/// The popup that lists a level's targets before it begins. The first click on it sends MOVE_LEVEL_TARGETS.
class LevelTargets : public Emitter {
public:
    LevelTargets(const UiKit& ui, const Config& config);

    const ClipPtr& clip() const { return clip_; }
    void update_targets(std::span<const Target> targets);
    /// Whether it is on the screen, and waits for its click.
    bool waiting() const;

private:
    void show_content(bool shown);
    void dismiss();

    const UiKit ui_;
    ClipPtr clip_;
    Clip& items_holder_;
    /// The height that the rows share.
    double area_height_;
    std::vector<LevelTargetsItem> target_items_;
    Scope scope_;
};

}  // namespace pendrake
