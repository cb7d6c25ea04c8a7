/*
 * A lesson is a queue of steps read from the first field's two tutorial matrices. start_tutorial
 * fills the queue and opens the overlay, and each update_tutorial then takes down the last step
 * and puts up the next: a dark cover with holes over what may be used, and a moving hand. The
 * current step also answers whether a swap, click or booster is allowed. Once the queue is empty
 * the overlay is told so, and finish_tutorial lifts the limits.
 */
#include "gems/control/tutorial_manager.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "engine/log.h"
#include "gems/field/board.h"
#include "shell/services/boosters.h"
#include "shell/services/game_events.h"
#include "shell/services/texts.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

/// How far the cover reaches past the stage, for screens that are wider.
constexpr double COVER_MARGIN = 500;
constexpr double COVER_OPACITY = 0.8;
constexpr Duration COVER_FADE = 1s;

constexpr Point HAND_APPROACH{-70, 70};
constexpr Duration HAND_GLIDE = 500ms;
constexpr Duration HAND_LINGER = 200ms;
constexpr Duration HAND_PAUSE = 2s;

Rect square_around(Point centre, double side) { return Rect::around(centre, side, side); }

}  // namespace

TutorialManager::TutorialManager(Board& board)
    : board_(board),
      cover_holder_(share(board.surroundings.tutorial_holder)),
      hand_holder_(share(board.surroundings.tutorial_hand_holder)),
      scope_(board.scope.scheduler()) {
    // The hand is drawn over the very cells that the player has to press, so it must not catch the
    // pointer.
    hand_holder_->set_mouse_enabled(false);
}

TutorialManager::~TutorialManager() { clear_layers(); }

void TutorialManager::start_tutorial(double field_scale) {
    // Lessons and scenes go by the level's number counted from 1, while the player's record goes
    // by level_id itself: level_id 4 is lesson 5.
    const int id = board_.level_id + 1;
    if (!board_.lessons.has(TutorialType::game_play, id)) return;
    // A level without fields is turned away here, because the first field is read below.
    if (board_.record.tutorial_shown(board_.level_id) || board_.level->fields.empty()) return;
    // Without holes the cover holds back all input on the stage until the first update_tutorial
    // replaces it.
    put_up_cover({});
    // The developer reads the lesson's texts but plays the level freely, and it is not recorded as seen.
    if (board_.config->debug) {
        lesson_only_ = true;
    } else {
        field_scale_ = field_scale;
        const Field& field = board_.level->fields.front();
        for (const CodeMatrix* codes : {&field.tutorial1, &field.tutorial2}) {
            // An empty matrix is no step, so a lesson may have two steps, one or none. The queue
            // keeps pointers into the level and must not outlive it.
            if (!check_matrix_empty(*codes)) steps_left_.push_back(codes);
        }
        active_ = true;
        // The lesson is noted when it starts, not when it ends, so one that is left halfway is not
        // shown again.
        board_.boosters.tutorial_shown(board_.level_id);
    }
    board_.send(SHOW_SCENE,
                {.scene_id = SceneId::TUTORIAL, .type = TutorialType::game_play, .id = id, .interactive = true});
}

void TutorialManager::update_tutorial() {
    // Told that no step is left, the overlay lets its phrases be clicked through, and then ends.
    if (std::exchange(lesson_only_, false)) return board_.send(UPDATE_TUTORIAL, {.interactive = false});
    if (!active_) return;
    clear_layers();
    // The cover would let the player do nothing else, not even leave. Its phrase is still told.
    if (!steps_left_.empty() && !can_be_followed(read_tutorial_step(*steps_left_.front(), board_.state()))) {
        log::warning("the lesson of level {} is cut short: its step cannot be followed", board_.level_id);
        steps_left_.clear();
    }
    if (steps_left_.empty()) return board_.send(UPDATE_TUTORIAL, {.interactive = false});

    step_ = read_tutorial_step(*steps_left_.front(), board_.state());
    steps_left_.pop_front();
    step_shown_ = true;
    // The same holes are cut into the cover and sent to the overlay as the places to keep clear.
    const std::vector<Rect> holes = find_holes();
    scope_.tween(put_up_cover(holes), COVER_FADE).alpha(COVER_OPACITY);
    show_tutorial_hand();
    // Last, because an overlay that has run out of phrases answers by finishing the tutorial.
    board_.send(UPDATE_TUTORIAL, {.interactive = true, .keep_clear = holes});
}

void TutorialManager::hide_interactive() {
    // The step itself is kept. Only its cover and hand go, and a cover without holes takes their
    // place.
    clear_layers();
    put_up_cover({});
    board_.send(UPDATE_TUTORIAL, {.hide = true});
}

void TutorialManager::finish_tutorial() {
    clear_layers();
    active_ = false;
    lesson_only_ = false;
    // The limits of the last step outlast its cover and end here, since without a step everything
    // is allowed.
    step_.reset();
}

bool TutorialManager::allow_swap(Swap swap) const { return !step_ || step_->allows(swap); }

bool TutorialManager::allow_click(Pos pos) const { return !step_ || step_->clickable.contains(pos); }

bool TutorialManager::allow_booster(BonusId booster, Pos pos) const { return !step_ || step_->allows(booster, pos); }

bool TutorialManager::can_be_followed(const TutorialStep& step) const {
    const BoardState board = board_.state();
    const auto is_shown = [&](Swap move) { return step.allows(move); };
    const auto holds_coin = [&](Pos pos) { return board.at(pos)->holds(GemType::money); };
    const auto in_stock = [this](BonusId booster) { return board_.record.bonuses(booster) > 0; };
    // One way forward is enough: a real move that the step allows, a coin in a lit cell, or a
    // booster in stock. The lit cells must exist on the board, as they are looked up without a
    // check.
    return std::ranges::any_of(find_moves(board), is_shown) || std::ranges::any_of(step.lit_cells, holds_coin) ||
           std::ranges::any_of(step.boosters, in_stock);
}

std::vector<Rect> TutorialManager::find_holes() const {
    std::vector<Rect> holes;
    for (const Pos pos : step_->lit_cells) {
        // The centre is on the stage but cell_size is in board units, hence the scale: a cell 60
        // wide at a scale of 1.5 gets a hole of 90.
        holes.push_back(square_around(board_.stage_point_of(pos), board_.cell_size.x * field_scale_));
    }
    for (const BonusId booster : step_->boosters) {
        const BoosterInfo button = board_.surroundings.boosters_panel.get_booster_info(booster);
        holes.push_back(square_around(button.pt, button.size));
    }
    return holes;
}

/// The cover starts out unseen, but takes the pointer at once wherever it has no hole.
Node& TutorialManager::put_up_cover(const std::vector<Rect>& holes) {
    const auto& dim = board_.config->dim;
    std::vector<Polygon> cut;
    // On whole points, so that no hairline is left between two cells.
    for (const Rect& hole : holes) cut.push_back(rectangle(Box::nearest(hole).rect()));
    // Only the width is extended: for a stage 800 wide the cover runs from -500 to 1300.
    const Rect screen{-COVER_MARGIN, 0, dim.W + 2 * COVER_MARGIN, dim.H};
    Node& cover = *cover_holder_->add(Sprite::shape(Color::rgb(0), rectangle(screen), std::move(cut)));
    cover.set_alpha(0);
    return cover;
}

void TutorialManager::show_tutorial_hand() {
    if (!step_->hand_start || !step_->hand_end) return;
    const auto& start = *step_->hand_start;
    const Pos* cell = std::get_if<Pos>(&start);
    // The hand starts either at a cell or at a booster's button, whose place the panel knows.
    const Point from = cell ? board_.stage_point_of(*cell)
                            : board_.surroundings.boosters_panel.get_booster_info(std::get<BonusId>(start)).pt;
    display_tutorial_hand(from, board_.stage_point_of(*step_->hand_end));
}

void TutorialManager::display_tutorial_hand(Point start, Point end) {
    Clip& hand = *hand_holder_->add(board_.make("TutorialHand"), start + HAND_APPROACH);
    hand.set_alpha(0);
    scope_.tween(hand, HAND_GLIDE).to(start).alpha(1);
    // The second glide waits for the first, so the hand arrives after 1 s. It vanishes 200 ms
    // later and sets out again 2 s after its arrival, a round of 3 s that goes on until
    // clear_layers cancels the scope.
    scope_.tween(hand, HAND_GLIDE).delay(HAND_GLIDE).to(end).then([this, start, end] {
        scope_.after(HAND_LINGER, [this] { hand_holder_->remove_children(); });
        scope_.after(HAND_PAUSE, [this, start, end] { display_tutorial_hand(start, end); });
    });
}

void TutorialManager::clear_layers() {
    // Cancelling comes first, so that no fade still runs on a removed node and no waiting round
    // brings the hand back.
    scope_.cancel();
    cover_holder_->remove_children();
    hand_holder_->remove_children();
    step_shown_ = false;
}

}  // namespace pendrake
