/*
 * Clicks and drags the booster buttons of a running level and checks when they appear, when one is
 * taken from the stock and how an empty one is bought. The tests hold the stock in the user data
 * against what the button shows: its number, label or icon. The numbers count on a player who
 * starts with 3 of a booster, unless the test sets another stock.
 */
#include "engine/display/text_field.h"
#include "level/level_fixture.h"

namespace pendrake {
namespace {

struct BoostersTest : LevelFixture {
    void open_with_all() {
        set("all_bonuses_show", true);
        // So many pumpkins are wanted that the level does not end while a booster is tried.
        open({.targets = "<TARGET_NORMAL>1 99</TARGET_NORMAL>", .possible_bonus = "1"});
    }

    int stock(BonusId id) { return game_data().user_data.bonuses(id); }
    Clip& button(BonusId id) { return scene().clip().clip("button_" + std::string(BONUS_IDS[id])); }
    Point cell(int column, int row) { return *scene().playing_field().get_field_item_pt({column, row}); }
};

TEST_F(BoostersTest, AppearAndUnlockAsLevelsArePassed) {
    // A '+' is a button that shows with its label, a '-' one that shows without it.
    const std::pair<int, std::string> cases[]{{13, ""}, {14, "+--"}, {29, "+++"}, {39, "++++--"}, {60, "++++++"}};
    open({});
    for (const auto& [passed, expected] : cases) {
        for (int id = 0; id < passed; ++id) game_data().user_data.set_level_result({id, 3, 0});
        scene().start_level(scene().level(), 0);
        dismiss_popup();
        std::string shown;
        Rect row;
        for (const BonusId id : BOOSTERS) {
            if (!button(id).shown()) continue;
            shown += button(id).part("booster_label").shown() ? '+' : '-';
            row = row | Rect::around(button(id).position(), 1, 1);
        }
        EXPECT_EQ(shown, expected) << passed;
        EXPECT_EQ(row.centre().x, 0) << passed;
        // Of the cases, +-- and ++++-- end so, and their length, 3 or 6, picks the button. The
        // click must use up nothing: 3 and 3 stay in stock.
        if (expected.ends_with("+--")) {
            run("click {}", expected.size() == 3 ? "button_reshuffle" : "button_dracula");
            EXPECT_EQ(stock(BonusId::reshuffle) + stock(BonusId::dracula), 6);
        }
    }
}

TEST_F(BoostersTest, AHammerIsPaidForOnlyWhenItStrikes) {
    open_with_all();
    const Node& icon = button(BonusId::hammer).part("icon");
    const Point home = icon.to_stage();
    session->drag(home, {950, 300});
    EXPECT_NE(icon.to_stage(), home);
    wait(400ms);
    EXPECT_EQ(icon.to_stage(), home);
    EXPECT_EQ(stock(BonusId::hammer), 3);

    // The top left gem is a pumpkin, so the strike counts: 99 - 1 = 98 are left, and all 10 moves
    // remain.
    session->drag(home, cell(0, 0));
    EXPECT_FALSE(icon.visible());
    wait(2s);
    EXPECT_TRUE(icon.visible());
    EXPECT_EQ(button(BonusId::hammer).text("txt").text(), "2");
    EXPECT_EQ(level()["targets"][0]["left"], 98);
    EXPECT_EQ(level()["moves"], 10);
}

TEST_F(BoostersTest, AHammerThatIsHeldWhenTheLevelIsWonGoesBackUnpaid) {
    set("all_bonuses_show", true);
    open({.targets = "<TARGET_NORMAL>1 3</TARGET_NORMAL>"});
    match_left(100ms);
    // Three pumpkins are wanted, so the match under way wins the level while the hammer is in
    // hand.
    session->stage.pointer_down(button(BonusId::hammer).to_stage());
    ASSERT_FALSE(button(BonusId::hammer).part("icon").visible());
    await([this] { return scene().left_panel().level_complete(); });
    wait(100ms);
    session->stage.pointer_up(cell(3, 2));
    EXPECT_EQ(stock(BonusId::hammer), 3);
}

TEST_F(BoostersTest, OnlyTheReshuffleWaitsForAQuietBoard) {
    open_with_all();
    click("button_reshuffle", 100ms);
    // The second click on the reshuffle comes 100 ms after the first and costs nothing, so each
    // stock goes from 3 to 2.
    for (const char* name : {"button_reshuffle", "button_candies", "button_dracula"}) click(name, 0ms);
    for (const BonusId id : {BonusId::reshuffle, BonusId::candies, BonusId::dracula}) EXPECT_EQ(stock(id), 2);
}

TEST_F(BoostersTest, AnEmptyOneIsBoughtOnTheSpot) {
    set("init_user_data.bonuses.broom", 0);
    open_with_all();
    click("button_broom");
    ASSERT_EQ(window(), "buy_boosters");
    click("button_add");
    EXPECT_GT(stock(BonusId::broom), 0);
    EXPECT_EQ(button(BonusId::broom).text("txt").text(), std::to_string(stock(BonusId::broom)));
}

}  // namespace
}  // namespace pendrake
