/*
 * Keeps everything that lives as long as one level in a Play, and passes the level screen's calls
 * on to it. start_level replaces the Play, relays its board's events outwards, shows the first
 * field and reports when the gems have come to rest. Without a Play the forwarding calls do
 * nothing and the queries give neutral answers.
 */
#include "gems/playing_field.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "gems/control/invariants.h"
#include "gems/field/board.h"
#include "gems/field/field_items_manager.h"
#include "gems/gems_manager.h"

namespace pendrake {
namespace {

/// From a swap to the start of the wait after which the obstacles spread.
constexpr Duration SPREAD_DELAY = 500ms;

}  // namespace

/// One level on the board.
struct PlayingField::Play {
    Play(PlayingField& view, LevelPtr level, int level_id)
        : board(view.services_, *view.clip_, view.surroundings_, std::move(level), level_id, view.forced_mark_) {
        board.scope.listen(board, UPDATE_MOVES, [this] { schedule_spreading(); });
    }

    void show_field(std::size_t index) {
        field_id = index;
        const Field& field = board.level->fields.at(index);
        // The gems manager must know the field before its cells ask for gems, so both updates
        // precede unlock_field. The index must exist, or at() throws; both callers test it first.
        field_items_manager.update_field(field);
        gems_manager.update_field(field);
        field_items_manager.unlock_field(0);
    }

    void schedule_spreading() {
        // Every move books its own spreading and cancels none, so two quick moves bring two calls
        // of update_reproduction. Each comes 700 ms after its move at the earliest: this delay,
        // then one poll of the quiet board.
        board.scope.after(SPREAD_DELAY, [this] {
            gems_manager.wait_for_quiet([this] { field_items_manager.update_reproduction(); });
        });
    }

    // Declared before the managers, which take a reference to it when they are built, and so
    // destroyed after them.
    Board board;
    FieldItemsManager field_items_manager{board};
    GemsManager gems_manager{board};
    std::size_t field_id = 0;
    /// The first field has appeared.
    bool game_active = false;
};

PlayingField::PlayingField(const BoardServices& services, const BoardSurroundings& surroundings)
    : services_(services), surroundings_(surroundings), clip_(services.ui.bundle.make("PlayingField")) {}

PlayingField::~PlayingField() = default;

void PlayingField::start_level(LevelPtr level, int level_id) {
    destroy_field();
    play_ = std::make_unique<Play>(*this, std::move(level), level_id);
    // Set up before the first field is shown, so that events sent while it is built get out too.
    relay(play_->board, UPDATE_MOVES, BOARD_STUCK, UPDATE_SCORE, MOVE_GEM_MONEY, MAKE_QUAKE, UPDATE_FIELD_LOCATION,
          MAKE_DRACULA_RESIZE, UNSET_CURSOR, UPDATE_MONEY, SHOW_SCENE, UPDATE_TUTORIAL, SOUND_EVENT);

    if (!play_->board.level->fields.empty()) play_->show_field(0);
    play_->field_items_manager.start_level();
    play_->gems_manager.start_level();
    // The wait belongs to this Play's gems manager and ends with it. The callback can therefore
    // use play_ untested, and a level destroyed early sends no FIELD_APPEARED.
    wait_for_quiet([this] {
        play_->game_active = true;
        send(FIELD_APPEARED);
    });
}

void PlayingField::destroy_field() {
    // Has to come before the reset, while the board and its relay can still carry the last events
    // to the level screen.
    if (play_) play_->gems_manager.destroy();
    play_.reset();
}

void PlayingField::monster_hurt() {
    // Adding on the left keeps a level without fields out: 0 + 1 < 0 is false, whereas size() - 1
    // would wrap round.
    if (play_ && play_->field_id + 1 < play_->board.level->fields.size()) play_->show_field(play_->field_id + 1);
}

void PlayingField::block_moves() {
    if (play_) play_->gems_manager.block_moves();
}

void PlayingField::unblock_moves() {
    if (play_) play_->gems_manager.unblock_moves();
}

void PlayingField::game_pause() {
    if (play_) play_->gems_manager.game_pause();
}

void PlayingField::game_resume() {
    // Until the first field has come to rest there is no hint to arm.
    if (play_ && play_->game_active) play_->gems_manager.reset_hint();
}

void PlayingField::start_tutorial(double field_scale) {
    if (play_) play_->gems_manager.start_tutorial(field_scale);
}

void PlayingField::finish_tutorial() {
    if (play_) play_->gems_manager.finish_tutorial();
}

void PlayingField::set_cursor(BonusId bonus_id, Point pt) {
    if (play_) play_->gems_manager.set_cursor(bonus_id, pt);
}

void PlayingField::apply_candies() {
    if (play_) play_->gems_manager.apply_candies();
}

void PlayingField::apply_dracula() {
    if (play_) play_->gems_manager.apply_dracula();
}

void PlayingField::apply_reshuffle() {
    if (play_) play_->gems_manager.apply_reshuffle();
}

void PlayingField::apply_post_level_candies(Callback callback) {
    if (play_) play_->gems_manager.apply_post_level_candies(std::move(callback));
}

void PlayingField::set_score(int index) {
    const std::vector<int> table = services_.config["gems_score"].integers();
    // With four entries, index 9 gives the last and -2 the first. An empty table has to be kept
    // out, because clamp would get an upper bound of -1 below its lower bound of 0.
    if (!table.empty()) send(UPDATE_SCORE, {table[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(table) - 1)]});
}

bool PlayingField::check_no_activity() const { return !play_ || play_->gems_manager.check_no_activity(); }

void PlayingField::wait_for_quiet(Callback callback) {
    // Without a level the callback is dropped, not run, although check_no_activity answers true
    // then.
    if (play_) play_->gems_manager.wait_for_quiet(std::move(callback));
}

std::optional<Point> PlayingField::get_field_item_pt(Pos pos) const {
    if (!play_ || !play_->board.field_items.at(pos)) return std::nullopt;
    return play_->board.stage_point_of(pos);
}

BoardState PlayingField::state() const { return play_ ? play_->board.state() : BoardState(); }

bool PlayingField::takes_moves() const { return play_ && play_->gems_manager.takes_moves(); }

std::vector<Swap> PlayingField::valid_swaps() const {
    std::vector<Swap> swaps = find_moves(state());
    // Uses play_ untested, relying on find_moves to return nothing for the empty state that stands
    // for no level.
    std::erase_if(swaps, [this](Swap swap) { return !play_->gems_manager.tutorial().allow_swap(swap); });
    return swaps;
}

const TutorialStep* PlayingField::tutorial_step() const {
    return play_ ? play_->gems_manager.tutorial().shown_step() : nullptr;
}

std::optional<std::string> PlayingField::broken_invariant() const {
    if (!play_) return std::nullopt;
    // restless_for is none exactly when the board is quiet, so this one argument tells both
    // whether it rests and how long it has not.
    return find_broken_invariant(play_->board, play_->gems_manager.restless_for());
}

}  // namespace pendrake
