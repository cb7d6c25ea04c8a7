/*
 * Tests the level editor from its grid upwards: painting the cells of a Draft, turning drafts into
 * fields and back, refusing levels that break a rule, and driving the editor's screen by clicks
 * and keys in a running game. EditorTest supplies the steps for opening the editor, filling in
 * numbers, painting and reading the message box. PlayTest adds a set of small levels and compares
 * the player's record before and after a try-out. Within a driven test the order of steps matters,
 * as each acts on the screen that the former one left.
 */
#include "editor/draft.h"
#include "editor/palette.h"
#include "editor/validation.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "level/game_play.h"
#include "level/level_fixture.h"
#include "shell/services/levels_file.h"
#include "support/driven_game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string shipped_file() { return read_file(test_bundle().root() / "embedded_content/levels.xml"); }

TEST(Draft, PaintingTwiceErasesAndACellTakesItsLayersWithIt) {
    DevFieldItem cell;
    // There is no cell here yet, so the item finds nothing to lie on and is not kept.
    cell.update(Layer::item, "N6");
    EXPECT_EQ(cell[Layer::item], "-");
    for (const auto& [layer, code] : {std::pair{Layer::cell, "1"},
                                      {Layer::item, "N6"},
                                      {Layer::item, "N10"},
                                      {Layer::cell, "2"},
                                      {Layer::tile, "1"},
                                      {Layer::tile, "1"}}) {
        // N10 takes the place of N6, since only the same code painted again erases. Changing the
        // cell from 1 to 2 keeps the item, and the second tile 1 removes the first.
        cell.update(layer, code);
    }
    EXPECT_EQ(cell[Layer::item], "N10");
    EXPECT_EQ(cell[Layer::tile], "-");
    cell.update(Layer::cell, "2");
    // The cell was 2, so painting 2 again has just erased it together with N10. The new cell must
    // start empty and not find the old item again.
    cell.update(Layer::cell, "0");
    EXPECT_EQ(cell[Layer::item], "-");
}

TEST(Draft, FieldsShareOneBoxAndAnUnpaintedGridGivesNone) {
    Draft draft;
    // The two painted cells span columns 15 to 16 and rows 0 to 2, so both fields come out two
    // wide and three high, each cell keeping its place in the common box. The untouched draft[0]
    // yields no field, which is why draft[1] becomes fields[0].
    draft[1][{15, 0}].update(Layer::cell, "0");
    draft[2][{16, 2}].update(Layer::cell, "E");
    const std::vector<Field> fields = fields_of(draft);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].cells, (CodeMatrix{{"0", "-"}, {"-", "-"}, {"-", "-"}}));
    EXPECT_EQ(fields[1].cells, (CodeMatrix{{"-", "-"}, {"-", "-"}, {"-", "E"}}));
    EXPECT_TRUE((draft_of({.fields = fields})[0][{7, 4}].is_visible())) << "centred when it comes back";
}

/// A field drawn as rows of cell codes, with the items of those rows if given.
Field field_of(const std::vector<std::string>& cells, const std::vector<std::string>& items = {}) {
    Field field;
    for (const std::string& row : cells) field.cells.push_back(split(row, ','));
    for (const std::string& row : items) field.items.push_back(split(row, ','));
    // Rows without items are filled with "-" to the width of the first row, so that items and
    // cells have the same shape. At least one row of cells is needed, as front() is read here.
    field.items.resize(field.cells.size(), std::vector<std::string>(field.cells.front().size(), "-"));
    return field;
}

TEST(Validation, ALevelThatCanNeverEndIsRefused) {
    struct Case {
        const char* name;
        std::vector<Field> fields;
        bool refused;
    };
    // A move must be able to line up three gems. In a row of four, 1,1,2,1 becomes 1,1,1,2 by one
    // swap. In a row of three a swap only reorders the same gems, and a two by two square has no
    // room for a line of three. The hole in 0,0,E,0 leaves runs of two and one.
    const Case cases[] = {
        {"one cell", {field_of({"0"})}, true},
        {"a row of three", {field_of({"0,0,0"})}, true},
        {"a row of four", {field_of({"0,0,0,0"})}, false},
        {"a square of two by two", {field_of({"0,0", "0,0"})}, true},
        {"a hole splits the row", {field_of({"0,0,E,0"})}, true},
        {"a lock area opens only after a move", {field_of({"0,0,1,1"})}, true},
        {"gems placed by the level are reshuffled too", {field_of({"0,0,0,0"}, {"N1,N2,N3,N2"})}, false},
        {"the second field is checked as well", {field_of({"0,0,0,0"}), field_of({"0"})}, true},
        {"an empty field is not saved, and not checked", {field_of({"E"}), field_of({"0,0,0,0"})}, false},
    };
    for (const auto& [name, fields, refused] : cases) {
        // Limit, gem kinds and target are the same in each case, so the fields alone decide the
        // outcome.
        const Level level{
            .type = "match3", .moves = 10, .possible_normal = {1, 2, 3}, .target_normal = {{1, 5}}, .fields = fields};
        const auto message = check_level_correctness(level);
        EXPECT_EQ(message.has_value(), refused) << name;
        // An accepted level has no message and stands in with the expected words, so this fails
        // only when a level is refused for some other reason.
        EXPECT_THAT(message.value_or("никогда не закончится"), HasSubstr("никогда не закончится")) << name;
    }
}

TEST(ShippedLevels, PassTheChecksAndComeThroughTheEditorAndTheWriterUnchanged) {
    const Levels levels = parse_levels(shipped_file());
    // The whole text is compared, so order and formatting must survive too. EXPECT_TRUE keeps a
    // failure from printing both files in full.
    EXPECT_TRUE(write_levels(levels) == shipped_file());
    for (std::size_t id = 0; id < levels.size(); ++id) {
        if (levels[id]->is_hidden()) continue;
        EXPECT_EQ(check_level_correctness(*levels[id]), std::nullopt) << id;
        // Ends the test here if a level is too large, before draft_of has to place it on the grid.
        ASSERT_TRUE(fits_the_grid(*levels[id])) << id;
        EXPECT_TRUE(fields_of(draft_of(*levels[id])) == levels[id]->fields) << id;
    }
}

// Runs the whole game with debug on, which the editor's key needs. Settings and options are to be
// changed before enter() or open_editor(), which start the game.
struct EditorTest : testing::Test, DrivenGame {
    void SetUp() override {
        set("debug", true);
        set_levels_passed(1);
    }
    void enter(int level_id) {
        start();
        show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", level_id}});
        wait(4s);
    }
    void open_editor(int level_id = 0) {
        enter(level_id);
        run("key Q");
    }
    // Tests fill the same field several times, so what is typed has to take the place of the
    // number already there.
    void fill(std::string_view field, int number) {
        run("click {}", field);
        run("type {}", number);
    }
    void paint(std::string_view tab, std::string_view icon, const Box& cells) {
        run("click {}", tab);
        run("click panel_holder/{}", icon);
        const Node& area = session->stage.root().part("dev_field");
        // Cells are clicked row by row, each in its middle, on a grid of 70 units a cell. For {2,
        // 1, 6, 4}, i = 7 gives column 1 and row 1, so the click falls on (3.5, 2.5) * 70 = (245,
        // 175). A cell painted twice with one code is erased, so areas of the same icon should not
        // overlap.
        for (int i = 0; i < cells.w * cells.h; ++i) {
            const int column = i % cells.w, row = i / cells.w;
            session->click(area.to_stage(Point{cells.x + column + 0.5, cells.y + row + 0.5} * 70));
        }
    }
    /// Presses a button, and gives the message of the box that comes up, which it closes.
    std::string message_after(std::string_view button) {
        run("click {}", button);
        // An empty text means that no box came up. An open box is closed at once, so that the next
        // click reaches the editor beneath it.
        const std::string message = shows("DevWindow") ? text("info_txt") : "";
        if (!message.empty()) run("click button_left");
        return message;
    }
    std::filesystem::path saved_file() const { return data_dir.path() / "levels.xml"; }
    /// A new level after the last, which passes every check once it has a field that can be played.
    void begin_new_level() {
        open_editor();
        fill("level_id_txt", 252);
        run("click button_load");
        run("click normal_panel");
        for (const char* gem : {"gem2_txt", "gem3_txt"}) fill(gem, 0);
        fill("gem1_txt", 5);
        fill("moves_limit_txt", 20);
    }
    const GameWindow* dialog() { return session->game().windows().game_window(); }
};

TEST_F(EditorTest, ALevelIsPaintedCheckedTriedSavedAndPlayedFromItsFile) {
    open_editor();
    fill("level_id_txt", 252);
    run("click button_load");
    // From here each step mends just the fault last reported, so every message comes from the next
    // check. Changing the order of the checks changes which message is seen.
    EXPECT_THAT(message_after("button_play"), HasSubstr("НЕ меньше 3"));
    run("click normal_panel");
    // A count of 0 lets a gem appear without making it a target: the saved level lists 1, 2, 3 and
    // 23 as possible.
    for (const char* gem : {"gem1_txt", "gem2_txt", "gem3_txt", "gem23_txt"}) fill(gem, 0);
    EXPECT_THAT(message_after("button_play"), HasSubstr("Укажите ограничение"));
    fill("moves_limit_txt", 60);
    // Tab leads from the limit of moves to that of time, so 30 makes the level have both.
    run("key Tab");
    run("type 30");
    EXPECT_THAT(message_after("button_save"), HasSubstr("одновременно"));
    // -1 switches the limit off again.
    fill("time_limit_txt", -1);
    for (const char* gem : {"gem1_txt", "gem2_txt", "gem3_txt", "gem23_txt"}) fill(gem, 5);
    EXPECT_THAT(message_after("button_play"), HasSubstr("не больше трёх"));
    for (const char* gem : {"gem1_txt", "gem2_txt", "gem3_txt", "gem23_txt"}) fill(gem, 0);
    EXPECT_THAT(message_after("button_play"), HasSubstr("больше 0"));
    fill("gem23_txt", 6);
    EXPECT_THAT(message_after("button_play"), HasSubstr("ни одной клетки"));
    EXPECT_FALSE(std::filesystem::exists(saved_file()));

    paint("cells_panel", "cell", {2, 1, 6, 4});
    // The box of both fields begins at column 2, row 1, so the fireball at column 4, row 2 is
    // found at items[1][2] when the level is played.
    paint("fireball_panel", "fireball2", {4, 2, 1, 1});
    paint("blocks_panel", "ghost", {2, 4, 1, 1});
    fill("ghost_txt", 9);
    run("click field2");
    paint("cells_panel", "cell", {3, 1, 5, 5});
    paint("fireball_panel", "fireball2", {5, 3, 1, 1});

    click("button_play", 4s);
    EXPECT_EQ(state()["level"]["level_id"], 252);
    EXPECT_EQ(state()["level"]["items"][1][2], "F2");
    // The level being tried is not added to the game's own list, which ends at 249.
    EXPECT_EQ(game_data().levels.size(), 250);
    // The draft must outlast the try-out: nothing is painted again before it is saved.
    run("key Q");
    EXPECT_THAT(message_after("button_save"), HasSubstr(saved_file().string()));

    // enter() starts the game afresh, and this time the levels come from the file just saved.
    options.levels = saved_file();
    enter(252);
    const Level& level = *game_data().levels.at(252);
    // The list ended at 249, so saving level 252 leaves a gap, and 251 is read back as a level of
    // type "undefined".
    EXPECT_EQ(game_data().levels.at(251)->type, "undefined");
    EXPECT_THAT(level.possible_normal, ElementsAre(1, 2, 3, 23));
    EXPECT_EQ(level.reproductivity, (std::map<char, int>{{'F', 9}}));
    EXPECT_EQ(level.fields.size(), 2);
    EXPECT_EQ(run("play")["won"], true);
}

TEST_F(EditorTest, ARefusedLevelLeavesEverythingAsItWas) {
    open_editor(2);
    const std::pair<int, const char*> refused[] = {
        {9, "HIDDEN"}, {-1, "отрицательным"}, {1251, "слишком далеко"}, {3, "сетку"}};
    // A copy is given twelve rows, more than the grid holds. The level itself stays untouched and
    // is put back below, since the saved file is compared with the shipped one at the end.
    auto wide = std::make_shared<Level>(*game_data().levels[3]);
    wide->fields[0].cells.resize(12, wide->fields[0].cells.back());
    const LevelPtr original = std::exchange(game_data().levels[3], wide);
    for (const auto& [id, reason] : refused) {
        fill("level_id_txt", id);
        EXPECT_THAT(message_after("button_load"), HasSubstr(reason));
        // After a refusal the number shown goes back to that of the level still being edited.
        EXPECT_EQ(text("level_id_txt"), "2");
    }
    game_data().levels[3] = original;

    paint("cells_panel", "cell", {0, 0, 1, 1});
    // This must drop the cell just painted; had it been kept, the saved file would differ from the
    // shipped one.
    run("click button_update");
    message_after("button_save");
    EXPECT_TRUE(read_file(saved_file()) == shipped_file());
}

TEST_F(EditorTest, AFileThatCannotBeWrittenIsReported) {
    open_editor();
    // A directory that is not empty stands under the file's name, so a file can neither be written
    // there nor renamed over it.
    std::filesystem::create_directories(saved_file() / "in the way");
    EXPECT_THAT(message_after("button_save"), HasSubstr("Не удалось"));
}

TEST_F(EditorTest, EveryPaletteEntryIsOnTheStageAndEveryTextLegible) {
    open_editor();
    // The loop only sees entries that are in the table, so the count is what notices a lost one.
    // It has to be changed along with the palette.
    EXPECT_EQ(all_items().size(), 82);
    for (const PaletteEntry& entry : all_items()) {
        // The palette's value serves as an index, so all_panels() must keep the order of that
        // enum.
        run("click {}", all_panels()[static_cast<std::size_t>(entry.palette)].tab);
        EXPECT_TRUE(shows("panel_holder/" + entry.icon)) << entry.icon;
        const Json texts = run("texts")["texts"];
        for (const Json& field : texts) EXPECT_TRUE(field["fits"] == true && field["size"] >= 14) << field;
    }
}

TEST_F(EditorTest, TheDebugKeysWinOnceAndLoseOnceButOnlyWithDebugOn) {
    enter(1);
    // The second press comes while the first loss is under way and must not be stored up for
    // later.
    for (int i = 0; i < 2; ++i) run("key 2");
    EXPECT_EQ(state()["window"], "level_failed");
    click("button_add", 5s);
    EXPECT_EQ(state()["window"], nullptr) << "a second loss would ask again after the moves were bought";
    EXPECT_FALSE(shows("DevBar")) << "the level goes on";
    for (int i = 0; i < 2; ++i) run("key 1");
    wait(30s);
    EXPECT_EQ(record()["hearts_info"]["delta"], 1);

    enter(18);
    run("key 2");
    EXPECT_EQ(dialog()->params().fail_id, FailId::time) << "a level of seconds runs out of time";

    set("debug", false);
    enter(1);
    // The long wait gives a win or loss time to show its window, should one of the keys still
    // work.
    for (const char* key : {"1", "2", "Q"}) run("key {}", key);
    wait(30s);
    EXPECT_EQ(state()["window"], nullptr);
    EXPECT_FALSE(shows("AdminPanel"));
}

TEST_F(EditorTest, TheBarUnderTheDialogOfALossRestartsTheLevelOrOpensTheEditor) {
    enter(18);
    run("key 2");
    wait(500ms);
    EXPECT_TRUE(shows_text("No time left"));
    click("DevBar/button_left", 4s);
    EXPECT_EQ(state()["window"], nullptr);
    EXPECT_FALSE(shows("DevBar"));
    // The restarted clock may have lost at most the four seconds waited after the click.
    EXPECT_TRUE(state()["level"]["time"] >= game_data().levels[18]->time - 4);

    run("key 2");
    wait(500ms);
    click("DevBar/button_right");
    EXPECT_EQ(state()["window"], nullptr);
    EXPECT_TRUE(shows("AdminPanel"));
}

TEST_F(EditorTest, APlayTestLeavesThePlayersRecordAsItWas) {
    open_editor();
    const Json before = record();
    fill("level_id_txt", 252);
    // Only the number was changed and nothing loaded, so the content of level 0 is tried under the
    // number 252.
    click("button_play", 4s);
    ASSERT_EQ(state()["level"]["level_id"], 252);
    run("key 1");
    wait(30s);
    EXPECT_EQ(state()["window"], "level_complete");
    EXPECT_EQ(record()["levels_passed"], before["levels_passed"]);
    EXPECT_EQ(record()["hearts_info"], before["hearts_info"]);
    click("button_continue", 3s);
    EXPECT_EQ(state()["scene"], "MAP");
}

/// A play-test of the fourth of a few small levels, with a coin at the foot of the board. Four levels passed is a count
/// at which the town square gains a piece.
struct PlayTest : LevelFixture {
    // With no brooms in stock, a click on the broom offers to buy one. Tutorial 3 counts as shown,
    // so that it does not break into the play-test. The five levels are alike, with ids 0 to 4.
    void SetUp() override {
        set("debug", true);
        set("all_bonuses_show", true);
        set("init_user_data.bonuses.broom", 0);
        set("init_user_data.tutorials_shown.3", true);
        set_levels_passed(4);
        std::string levels;
        for (int id = 0; id < 5; ++id) levels += coin_level.xml();
        set_levels(levels);
    }
    /// Starts the game on the record as it is stored, and a play-test of the fourth level.
    void begin() {
        start();
        show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", 3}});
        wait(3s);
        run("key Q");
        // Taken after the game has started and before the try-out, so whatever the start itself
        // changes does not count as a difference.
        before = record();
        click("button_play", 3s);
        dismiss_popup();
    }

    const TestLevel coin_level{.bottom_row = "C,N3,N4,N5,N3,N4,N5"};
    Json before;
};

TEST_F(PlayTest, LeavesThePlayersRecordAsItWasWhateverWasCollectedBoughtOrUsed) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        begin();
        // C comes first in the bottom row, so the coin lies in column 0, row 2.
        const Json coin = run("where 0 2");
        click(fmt::format("{} {}", coin["x"].get<double>(), coin["y"].get<double>()));
        click("button_reshuffle", 3s);
        click("button_broom");
        ASSERT_EQ(window(), "buy_boosters");
        click("button_add");
        run("key 2");
        await_window("level_failed");
        click("button_add", 3s);
        const auto price = [&](BonusId id) { return game_data().config->bonus(id).price; };
        // One coin collected, one broom bought and one loss bought off. These checks show that the
        // record really did change during play; without them, finding it restored would prove
        // nothing.
        ASSERT_EQ(record()["money"],
                  before["money"].get<int>() + 1 - price(BonusId::broom) - price(BonusId::extra_time_moves));
        ASSERT_EQ(record()["bonuses"]["reshuffle"], 2);
        run("leave");
        EXPECT_EQ(stored(), before) << "a program sent away is written at once";
        run("back");

        run("key {}", won ? 1 : 2);
        await_window(won ? "level_complete" : "level_failed");
        click(won ? "button_continue" : "button_exit", 3s);
        EXPECT_FALSE(sounded("remove_heart")) << "no life was taken";
        EXPECT_EQ(state()["scene"], "MAP");
        EXPECT_EQ(record(), before);
        EXPECT_EQ(stored_at_exit(), before);
    }
}

TEST_F(EditorTest, AFirstFieldOfHolesIsNotPlayedButTheLevelIsSavedWithoutIt) {
    begin_new_level();
    paint("cells_panel", "cell_empty", {2, 2, 3, 1});
    run("click field2");
    paint("cells_panel", "cell", {2, 2, 5, 3});
    // Play begins on the first field, which has holes only, so it is refused. Saving leaves that
    // field out, and the second becomes the only one.
    EXPECT_THAT(message_after("button_play"), HasSubstr("первом поле"));
    EXPECT_THAT(message_after("button_save"), HasSubstr(saved_file().string()));
    const LevelPtr saved = parse_levels(read_file(saved_file())).at(252);
    ASSERT_EQ(saved->fields.size(), 1);
    EXPECT_EQ(saved->fields[0].cells, CodeMatrix(3, std::vector<std::string>(5, "0")));
}

TEST_F(EditorTest, ALevelThatCanNeverEndIsNeitherPlayedNorSaved) {
    begin_new_level();
    paint("cells_panel", "cell", {2, 2, 1, 1});
    for (const char* button : {"button_play", "button_save"}) {
        EXPECT_THAT(message_after(button), HasSubstr("никогда не закончится"));
    }
    EXPECT_FALSE(std::filesystem::exists(saved_file()));
    EXPECT_EQ(state()["level"], nullptr);
}

TEST_F(EditorTest, ALessonIsToldWithoutStepsAndNotRecorded) {
    enter(0);
    click("button_play", 2s);
    ASSERT_EQ(state()["tutorial"], true);
    EXPECT_TRUE(shows_text(game_data().tutorial.phrases(TutorialType::game_play, 1, "en").front()));
    // The limit of ten clicks makes a lesson that does not end fail the test instead of hanging
    // it.
    for (int click = 0; click < 10 && state()["tutorial"] == true; ++click) {
        run("click 512 700");
        wait(1500ms);
    }
    EXPECT_EQ(state()["tutorial"], false);
    EXPECT_FALSE(record()["tutorials_shown"].contains("0"));
    const Swap move = session->game().game_play().playing_field().valid_swaps().at(0);
    run("swap {} {} {} {}", move.from.pos_x, move.from.pos_y, move.to.pos_x, move.to.pos_y);
    wait(2s);
    // A move that counts shows that the lesson has given the board back to the player.
    EXPECT_EQ(state()["level"]["moves"], game_data().levels[0]->moves - 1);
}

}  // namespace
}  // namespace pendrake
