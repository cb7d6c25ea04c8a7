#pragma once

#include "scenes/hidden/hint_manager.h"
#include "scenes/hidden/hint_recharge.h"
#include "shell/services/widget.h"

namespace pendrake {

class Config;
class Lives;
class UserData;

/// A level that is a room to be searched. It sends SHOW_SCENE for its story, SHOW_WINDOW and SOUND_EVENT.
class GameHidden : public Widget {
public:
    GameHidden(const UiKit& ui, const Config& config, Random& random, Lives& lives, const UserData& record);

    /// The room for the next `show_level`.
    void update_level_content(ClipPtr room);
    void show_level(int level_id);
    /// The story ends with a free hint.
    void finish_tutorial();
    /// One hint, which flies from that stage point if there is one.
    void bonus_click(std::optional<Point> pt) { hint_manager_.show_hints(pt); }
    /// Does nothing unless a room is being searched.
    void destroy();

    std::span<const RoomElem> room_elems() const { return level_data_.room_elems; }

private:
    void update_language();
    void search(Point pt);
    void remove_item(const ClipPtr& object, Point pt, Scope::Action on_complete);
    void fly_to_collector(const ClipPtr& object, Scope::Action on_complete);
    void collect(RoomElem& elem);
    void update_counter();
    void display_hint();
    void win();

    const UiKit ui_;
    const Config& config_;
    Lives& lives_;
    const UserData& record_;
    ClipPtr next_room_;
    LevelData level_data_;
    int level_id_ = 0;
    bool level_active_ = false;
    HintManager hint_manager_;
    HintRecharge recharge_;
    EffectsLayer moving_;
    Scope scope_;
};

}  // namespace pendrake
