#pragma once

#include "editor/dev_field.h"
#include "editor/dev_window.h"
#include "editor/palettes.h"

namespace pendrake {

class System;
struct SaveOutcome;

struct AdminLevel {
    int level_id = 0;
    LevelPtr level;
};

/// The developer wants to play-test the level.
inline constexpr EventType<AdminLevel> SHOW_ADMIN_GAME{"SHOW_ADMIN_GAME"};

/// The level editor. It works on a copy of one level, which reaches the table only when it is saved.
class AdminPanel : public Widget {
public:
    AdminPanel(const UiKit& ui, const Config& config, Levels& levels, System& system);

    /// A level that it cannot edit is refused, and everything stays as it was.
    void start_admin(const Level& level, int level_id);

private:
    int typed(std::string_view field) const;
    void load();
    /// Fills the texts and the grids from the working record.
    void display_level();
    void update_field_txt();
    /// Builds the working record from what is on the screen, and returns whether it passes the checks.
    bool update_level();
    void play();
    void save();
    /// The text of the whole levels file, once the working record has taken its place in the table.
    std::string get_xml_data();
    void report(const SaveOutcome& outcome);
    void show_message(std::string title, std::string_view info);

    Levels& levels_;
    System& system_;
    Palettes palettes_;
    DevField dev_field_;
    DevWindow box_;
    Level level_;
    int level_id_ = 0;
    Scope scope_;
};

}  // namespace pendrake
