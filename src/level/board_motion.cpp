/*
 * Fits the board into the box its placeholder took up, and animates it or the whole scene around
 * that place. Placement and the quake run as tweens on the real clips, while the pulse hides the
 * board and scales a picture of it. All of them run in the level's scope, so when that is
 * cancelled midway, rest() must follow to restore the scene's position and the board's visibility.
 */
#include "level/board_motion.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "engine/random.h"
#include "engine/scope.h"
#include "gems/rules/codes.h"

namespace pendrake {
namespace {

/// Room for the frame, and for what sticks out of the outer cells.
constexpr double FIELD_MARGIN = 40;

}  // namespace

Placement fit_field(const Field& field, const std::set<int>& unlocked_cells, Point cell_size, const Rect& box) {
    Rect shown;
    grid_of<bool>(field.cells).for_each_position([&](Pos pos) {
        const std::string_view code = code_at(field.cells, pos);
        // Cells coded "E" always count. Others count only if their area is unlocked; a code
        // without an area reads as -1.
        if (code != "E" && !unlocked_cells.contains(read_area(code).value_or(-1))) return;
        shown = shown | Rect::around({pos.pos_x * cell_size.x, pos.pos_y * cell_size.y}, cell_size.x, cell_size.y);
    });
    // With no cell shown there is no size to divide by. Otherwise, a part 500 wide centred on 200,
    // in a box 400 wide centred on 200 and high enough, gets scale 0.8 and x = 200 - 200 * 0.8 =
    // 40.
    const double scale = shown.empty() ? 1 : std::min({box.w / shown.w, box.h / shown.h, 1.0});
    return {box.centre() - shown.centre() * scale, scale};
}

BoardMotion::BoardMotion(const LevelContext& context, Clip& scene, ClipPtr board)
    : context_(context),
      scene_(scene),
      scene_rest_(scene.position()),
      holder_(scene.clip("playing_field_holder")),
      field_box_(holder_.local_bounds()),
      board_(std::move(board)) {
    // The box has been measured by now; without the placeholder it could not be.
    holder_.remove_children();
    holder_.add(board_);
}

void BoardMotion::place(const Field& field, const std::set<int>& unlocked_cells, bool is_smooth) {
    const Settings::Dim& dim = context_.config->dim;
    const auto [position, scale] = fit_field(field, unlocked_cells, {dim.item_width, dim.item_height}, field_box_);
    // Holds the final scale at once, even while the board is still on its way there.
    field_scale_ = scale;
    board_->cancel_tweens();
    if (is_smooth) {
        context_.level_scope.tween(*board_, 1s).to(position).scale(scale);
    } else {
        board_->set_position(position);
        board_->set_scale(scale);
    }
}

void BoardMotion::make_quake() {
    Random& random = context_.random;
    const auto jolt = [&random] {
        const double size = random.between(5, 8);
        return random.chance(0.5) ? size : -size;
    };
    const Point offset{jolt(), jolt()};
    // A quake may begin during another; starting from rest keeps the offsets from adding up.
    scene_.cancel_tweens();
    scene_.set_position(scene_rest_);
    context_.level_scope.tween(scene_, 100ms).to(scene_rest_ + offset).ease(Ease::expo_in_out).repeat(2);
    context_.level_scope.tween(scene_, 100ms).delay(400ms).to(scene_rest_).ease(Ease::expo_in_out);
}

void BoardMotion::make_dracula_resize() {
    // A hidden board means that a pulse is still running, and a second picture would lack the
    // board.
    if (!board_->visible()) return;
    const Point centre = field_box_.centre();
    const ClipPtr pivot = Clip::create();
    // Gems that were thrown far off would make the picture many times as large.
    pivot->add(Sprite::snapshot(holder_, field_box_.grown(FIELD_MARGIN)), centre * -1);
    // The picture hangs at minus the centre, so the pivot scales it about the middle of the box.
    Node& snapshot = context_.launch(pivot, holder_.to_stage(centre));
    board_->set_visible(false);
    context_.level_scope.tween(snapshot, 75ms).scale(1.1).repeat(9).yoyo().then([this, &snapshot] {
        board_->set_visible(true);
        snapshot.remove();
    });
}

void BoardMotion::rest() {
    scene_.set_position(scene_rest_);
    board_->set_visible(true);
}

}  // namespace pendrake
