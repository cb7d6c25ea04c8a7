#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "config/records.h"
#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "gems/rules/pos.h"

namespace pendrake {

class Board;

/// The boosters that are dragged onto the board. While one follows the pointer, the gems that it would hit shake. It is
/// paid for when it is dropped on them, and hits them at the end of its clip. Every drag ends with one UNSET_CURSOR,
/// then.
class BoosterCursor {
public:
    /// Where a booster may land, when not wherever it hits something.
    using Allowed = std::function<bool(BonusId, Pos)>;

    BoosterCursor(Board& board, Allowed allowed);

    /// `pt` is on the stage.
    void set_cursor(BonusId bonus_id, Point pt);
    /// Ends a drag as a drop beside the board would.
    void cancel_drag();
    /// The same, and gives up the boosters that have been dropped but have not hit yet.
    void abort();

    bool active() const { return dragged_ || applying(); }
    bool applying() const { return !dropped_.empty(); }
    bool previews(Pos pos) const;

private:
    struct Use {
        BonusId bonus_id;
        ClipPtr cursor;
        std::optional<Pos> current_item;
        /// The cells that it would hit, as of the moment at which the pointer entered the current one.
        std::vector<Pos> anim_items;
    };

    void follow(Point pt);
    std::optional<Pos> cell_under(Point pt) const;
    void set_shaking(bool shaking);
    Use end_drag();
    void drop();
    std::vector<Use>::iterator dropped(const Clip& cursor);
    void apply_cursor_bonus(const Clip& cursor);
    void strike(const Use& use);
    void finish(const Use& use, bool success);

    Board& board_;
    Allowed allowed_;
    std::optional<Use> dragged_;
    std::vector<Use> dropped_;
    /// Listens to the stage during a drag.
    Scope drag_;
    Scope scope_;
};

}  // namespace pendrake
