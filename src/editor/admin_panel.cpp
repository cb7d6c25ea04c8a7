/*
 * Drives the level editor's panel. `level_` and `level_id_` hold the level being edited:
 * `start_admin` puts one in after checking it, `display_level` shows it, and `update_level` reads
 * the board and the text fields back before a test game or a save. A save puts the level into the
 * shared `levels_` and writes the whole list out. Faults are told in `box_`.
 */
#include "editor/admin_panel.h"

#include "editor/validation.h"
#include "engine/display/text_field.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "shell/services/levels_file.h"

namespace pendrake {
namespace {

constexpr const char* ERROR_TITLE = "Error!!!";

Level create_sample_level() { return {.type = "match3", .fields = {Field{}}}; }

}  // namespace

AdminPanel::AdminPanel(const UiKit& ui, const Config& config, Levels& levels, System& system)
    : Widget(ui.bundle, "AdminPanel"),
      levels_(levels),
      system_(system),
      palettes_(ui, *clip_),
      dev_field_(ui, config, *clip_, palettes_),
      box_(ui, config),
      level_(create_sample_level()),
      scope_(ui.scheduler) {
    scope_.listen(clip_->part("button_load"), CLICK, [this] { load(); });
    scope_.listen(clip_->part("button_clear"), CLICK,
                  [this] { start_admin(create_sample_level(), typed("level_id_txt")); });
    // Redraws from `level_`, so limits typed since the last read are overwritten.
    scope_.listen(clip_->part("button_update"), CLICK, [this] { display_level(); });
    scope_.listen(clip_->part("button_play"), CLICK, [this] { play(); });
    scope_.listen(clip_->part("button_save"), CLICK, [this] { save(); });
    // `level_` is the sample already; this call checks it and draws it under id 0.
    start_admin(level_, 0);
}

int AdminPanel::typed(std::string_view field) const { return to_integer(clip_->text(field).text()); }

void AdminPanel::start_admin(const Level& level, int level_id) {
    // Each later check overwrites the refusal of an earlier one, so only the last fault found is
    // shown.
    auto refusal = check_level_id(level_id, levels_.size());
    if (level.is_hidden()) refusal = "Невозможно загрузить HIDDEN уровень!!!";
    if (!fits_the_grid(level)) refusal = "Поле уровня не помещается в сетку 11 на 17";
    if (refusal) {
        show_message(ERROR_TITLE, *refusal);
    } else {
        // Takes away a message left from an earlier refusal.
        box_.clip().remove();
        level_ = level;
        level_id_ = level_id;
        display_level();
    }
    // After a refusal too, or the next save would go where the refused level is.
    clip_->text("level_id_txt").set_text(std::to_string(level_id_));
}

void AdminPanel::load() {
    const int level_id = typed("level_id_txt");
    // The range is tested before the index is used; an id outside the list gives null, and
    // `start_admin` still judges that id.
    const LevelPtr stored = level_id >= 0 && level_id < std::ssize(levels_) ? levels_[level_id] : nullptr;
    // A hidden level is passed on even without fields, so that `start_admin` refuses it. Any other
    // level without fields, or a missing one, is replaced by the sample.
    start_admin(stored && (stored->is_hidden() || !stored->fields.empty()) ? *stored : create_sample_level(), level_id);
}

void AdminPanel::display_level() {
    update_field_txt();
    dev_field_.update_field_items(level_);
}

void AdminPanel::update_field_txt() {
    clip_->text("time_limit_txt").set_text(std::to_string(level_.time));
    clip_->text("moves_limit_txt").set_text(std::to_string(level_.moves));
    palettes_.update_field_txt(level_);
}

// Reads the panel into `level_` before anything is checked, so the edits stay there after a fault,
// and the tutorial is gone. `level_id_` changes only once the typed id has passed.
bool AdminPanel::update_level() {
    level_.fields = fields_of(dev_field_.field_items());
    level_.tutorial.clear();
    level_.time = typed("time_limit_txt");
    level_.moves = typed("moves_limit_txt");
    palettes_.read_into(level_);

    auto fault = check_level_id(typed("level_id_txt"), levels_.size());
    if (!fault) {
        level_id_ = typed("level_id_txt");
        fault = check_level_correctness(level_);
    }
    if (fault) show_message(ERROR_TITLE, *fault);
    return !fault;
}

void AdminPanel::play() {
    if (!update_level()) return;
    // This check is for the test game alone; `save` does without it.
    if (const auto fault = check_play_test(level_)) return show_message(ERROR_TITLE, *fault);
    // The game gets a copy, so further editing does not reach it.
    send(SHOW_ADMIN_GAME, {level_id_, std::make_shared<Level>(level_)});
}

void AdminPanel::save() {
    if (!update_level()) return;
    // `get_xml_data` runs before the file is written, so `levels_` has the new level even if the
    // writing fails.
    system_.save_file("levels.xml", get_xml_data(),
                      scope_.guard([this](const SaveOutcome& outcome) { report(outcome); }));
}

std::string AdminPanel::get_xml_data() {
    // The new slots share one empty level. With 3 levels and id 5, slots 3 to 5 are added, and
    // slot 5 is replaced at once.
    if (level_id_ >= std::ssize(levels_)) levels_.resize(level_id_ + 1, std::make_shared<Level>());
    // The slot gets a new object, so whoever holds the old pointer keeps the old level.
    levels_[level_id_] = std::make_shared<Level>(level_);
    return write_levels(levels_);
}

void AdminPanel::report(const SaveOutcome& outcome) {
    using enum SaveOutcome::Result;
    // A result other than these two shows no message.
    if (outcome.result == saved_unasked) show_message("Saved", "Уровни записаны в файл\n" + outcome.path);
    if (outcome.result == failed) show_message(ERROR_TITLE, "Не удалось записать файл\n" + outcome.path);
}

void AdminPanel::show_message(std::string title, std::string_view info) {
    box_.show(*clip_, {.title = std::move(title),
                       .info = std::string(info),
                       .button_left = {{"Назад"}},
                       .button_close = DevWindowParams::Button{}});
}

}  // namespace pendrake
