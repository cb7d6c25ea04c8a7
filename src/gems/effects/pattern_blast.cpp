/*
 * Runs a pattern as a chain of delayed steps: the clip starts, the cells are held, the clip
 * reaches its cue if the effect has one, the groups are hit in turn, and the held cells are
 * released. The chain is a Blast object, kept alive by the callbacks that wait in the effect's
 * scope. The riders are only for show and move in the board's scope instead.
 */
#include "gems/effects/pattern_blast.h"

#include <fmt/core.h>

#include "engine/display/clip.h"
#include "engine/random.h"
#include "gems/effects/strikes.h"
#include "gems/field/board.h"

namespace pendrake {
namespace {

constexpr Duration DYNAMITE_DELAY = 100ms;
constexpr Duration DYNAMITE_FLIGHT = 200ms;
constexpr Duration DYNAMITE_FUSE = 100ms;
constexpr Point DYNAMITE_SAG{0, 100};

/// Each rider fades away over the last step of its way.
void send_riders(Board& board, const ClipPtr& clip, const PatternEffect& effect, std::array<int, 2> reach) {
    const Duration step = effect.iter_delay;
    for (const std::size_t way : {0, 1}) {
        Node& rider = clip->part(effect.riders[way]);
        const Point end = board.point_of(effect.heading * (way == 0 ? -reach[way] : reach[way]));
        // With a reach of 3, a rider moves for 4 steps and fades during the fourth. Way 0 runs
        // against the heading and way 1 along it.
        board.scope.tween(rider, step * (reach[way] + 1)).to(end).ease(Ease::linear);
        board.scope.tween(rider, step).delay(step * reach[way]).alpha(0).ease(Ease::quad_in);
    }
    // The longer way decides: with reaches of 2 and 5 the clip goes after 6 steps.
    board.scope.after(step * (std::ranges::max(reach) + 1), [clip] { clip->remove(); });
}

/// One firing. Its pending steps keep it alive.
class Blast : public std::enable_shared_from_this<Blast> {
public:
    // The pattern is taken once, before anything is hit, so the cells that are held are the same
    // ones that are hit and released later. The effect is kept by reference and must outlive the
    // blast.
    Blast(Board& board, Scope& scope, const PatternEffect& effect, Pos origin)
        : board_(board),
          scope_(scope),
          effect_(effect),
          origin_(origin),
          pattern_(effect.pattern(board.state(), origin)) {}

    void fire() {
        const ClipPtr clip = show_pattern(board_, effect_, origin_);
        hold();
        if (effect_.dynamites > 0) throw_dynamites();

        const auto self = shared_from_this();
        if (effect_.cue.empty()) return go_off();
        scope_.when([self, clip] { return clip->label() == self->effect_.cue; }, [self] { self->go_off(); });
    }

private:
    void hold() {
        if (effect_.hold == Hold::gems) hold_cells(board_, pattern_.cells());
        if (effect_.hold != Hold::all_cells) return;
        // Unlike hold_cells, this freezes each cell whatever it holds, and relies on the pattern
        // naming only existing cells.
        for (const Pos pos : pattern_.cells()) board_.field_items.at(pos)->freeze();
    }

    void throw_dynamites() {
        std::vector<Pos> ring = dynamite_ring(board_.state(), origin_);
        board_.random.shuffle(ring);
        ring.resize(std::min<std::size_t>(ring.size(), effect_.dynamites));
        hold_cells(board_, ring);
        // The first dynamite goes off 400 ms after the throw begins (100 of delay, 200 of flight,
        // 100 of fuse), the next at 500.
        for (int i = 0; i < std::ssize(ring); ++i) throw_dynamite(ring[i], DYNAMITE_DELAY * (i + 1));
    }

    void throw_dynamite(Pos target, Duration delay) {
        const Point start = board_.point_of(origin_);
        const Point end = board_.point_of(target);
        const ClipPtr dynamite = board_.layers.moving_holder.add(board_.make("Dynamite"), start);
        scope_.tween(*dynamite, DYNAMITE_FLIGHT)
            .delay(delay)
            .through({mix(start, end, 0.5) + DYNAMITE_SAG, end})
            .rotation(360);
        scope_.after(delay + DYNAMITE_FLIGHT + DYNAMITE_FUSE, [&board = board_, dynamite, target] {
            dynamite->remove();
            board.play_clip("DynamiteBlast", target);
            soft_hit(board, std::array{target});
            release_cells(board, std::array{target});
        });
    }

    void go_off() {
        board_.play_sound(fmt::format("bonus_use{}", effect_.id));
        now_or_after(effect_.start_delay, [](Blast& blast) { blast.hit_next_group(); });
    }

    // Needs at least one group. Three groups 100 ms apart, with no start delay, are hit at 0, 100
    // and 200 ms after going off, and the release follows unfreeze_delay after the last.
    void hit_next_group() {
        soft_hit(board_, pattern_.groups[next_group_++]);
        if (next_group_ < pattern_.groups.size()) {
            now_or_after(effect_.iter_delay, [](Blast& blast) { blast.hit_next_group(); });
        } else if (effect_.hold != Hold::none) {
            now_or_after(effect_.unfreeze_delay,
                         [](Blast& blast) { release_cells(blast.board_, blast.pattern_.cells()); });
        }
    }

    void now_or_after(Duration delay, void (*step)(Blast&)) {
        // A zero delay runs the step within the same call, so groups with no delay between them
        // are hit at once.
        if (delay == 0ms) return step(*this);
        scope_.after(delay, [self = shared_from_this(), step] { step(*self); });
    }

    Board& board_;
    Scope& scope_;
    const PatternEffect& effect_;
    Pos origin_;
    Pattern pattern_;
    std::size_t next_group_ = 0;
};

}  // namespace

ClipPtr show_pattern(Board& board, const PatternEffect& effect, Pos origin) {
    ClipPtr clip = board.make(fmt::format("Bonus{}Anim", effect.id));
    if (effect.riders.front().empty()) {
        board.play_clip(clip, origin, board.layers.moving_holder);
    } else {
        board.layers.moving_holder.add(clip, board.point_of(origin));
        send_riders(board, clip, effect, effect.pattern(board.state(), origin).reach);
    }
    return clip;
}

void fire_pattern(Board& board, Scope& scope, const PatternEffect& effect, Pos origin) {
    std::make_shared<Blast>(board, scope, effect, origin)->fire();
}

}  // namespace pendrake
