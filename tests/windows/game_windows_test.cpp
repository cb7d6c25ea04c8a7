#include "windows/game_windows.h"

#include "support/driven_game.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

/// Closes like the real dialogs do: first the close, then what follows, some of it later.
class Notice : public GameWindow {
public:
    explicit Notice(const UiKit& ui) : GameWindow(ui, "DialogFrame") {}

private:
    void open() override {
        scope_.every(1s, [] {});
    }
    void handler_window_close() override {
        close_and_return();
        afterwards_.after(3s, [this] { send(UPDATE_LOCK, {params_.level_id}); });
    }
};

std::unique_ptr<GameWindow> make_notice(GameData& game_data) { return std::make_unique<Notice>(game_data.ui()); }

constexpr WindowKind KINDS[] = {
    {"first", make_notice}, {"second", make_notice}, {"menu", make_notice, {}, WindowKind::Placement::top_right}};

struct GameWindowsTest : testing::Test, DrivenGame {
    void SetUp() override {
        set_levels_passed(1);
        start();
        manager.emplace(game_data(), KINDS);
        session->stage.root().add(share(manager->clip()));
        scope.emplace(session->scheduler);
        scope->listen(*manager, WINDOW_DISPLAYED, [this] { heard.push_back(manager->game_window()->window_id()); });
        scope->listen(*manager, WINDOW_CLOSED, [this] { heard.emplace_back("closed"); });
        scope->listen(*manager, UPDATE_LOCK, [this](LevelIdParams& p) { heard.push_back(std::to_string(p.level_id)); });
    }

    std::optional<GameWindows> manager;
    std::optional<Scope> scope;
    std::vector<std::string> heard;
};

TEST_F(GameWindowsTest, RequestsTakeTurnsAndAnUnknownOneHoldsNobodyUp) {
    manager->show_window({.window_id = "first", .prev_params = std::make_shared<WindowParams>(WindowParams{"menu"})});
    manager->show_window({.window_id = "unknown"});
    manager->show_window({.window_id = "second"});
    wait(500ms);
    click("button_close");
    click("button_close");
    EXPECT_THAT(heard, ElementsAre("first", "second", "closed", "menu", "closed"));
    EXPECT_EQ(manager->game_window()->clip().position(), (Point{1024, 0}));
}

TEST_F(GameWindowsTest, ADialogGrowsFromTheMiddleOverAnOverlayThatTakesThePointer) {
    manager->show_window({.window_id = "first"});
    const Clip& dialog = manager->game_window()->clip();
    EXPECT_EQ(dialog.scale_x(), 0.1);
    EXPECT_EQ(session->stage.node_at({-170, 5})->parent(), manager->game_window()->get_overlay().get());
    wait(400ms);
    EXPECT_EQ(dialog.scale_x(), 1);
    EXPECT_EQ(dialog.position(), (Point{512, 384}));
}

TEST_F(GameWindowsTest, AClosedDialogIsHeardUntilItIsDoneAndThenReleased) {
    manager->show_window({.window_id = "first", .level_id = 7});
    wait(500ms);
    click("button_close", 2s);
    EXPECT_EQ(manager->living_dialogs(), 1);
    wait(3s);
    EXPECT_THAT(heard, ElementsAre("first", "closed", "7"));
    EXPECT_EQ(manager->living_dialogs(), 0);
}

TEST_F(GameWindowsTest, CleaningSkipsTheClosingSteps) {
    manager->show_window({.window_id = "first", .prev_params = std::make_shared<WindowParams>(WindowParams{"menu"})});
    manager->clean_windows();
    wait(5s);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_EQ(manager->living_dialogs(), 0);
}

}  // namespace
}  // namespace pendrake
