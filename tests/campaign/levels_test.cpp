/*
 * Checks the shipped levels as data, without running the game. The tests cover the file's written
 * form, the places of special levels, validity in the editor, whether targets can be reached, and
 * repeated colours or layouts. Most go through for_each_board, which skips levels that are not
 * match-3, and the helpers above them read single layers of a field.
 */
#include <set>

#include "campaign/campaign.h"
#include "editor/draft.h"
#include "editor/validation.h"
#include "engine/files.h"
#include "gems/rules/codes.h"
#include "shell/services/levels_file.h"
#include "shell/services/targets.h"

namespace pendrake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;

/// The places at which a layer's code begins so.
std::vector<Pos> find_codes(const CodeMatrix& layer, std::string_view start) {
    std::vector<Pos> found;
    // The grid serves only to walk the positions of the layer; its own values are not used.
    grid_of<int>(layer).for_each_position([&](Pos pos) {
        if (code_at(layer, pos).starts_with(start)) found.push_back(pos);
    });
    return found;
}

// An empty result means that the cell has no area, and each caller decides what that amounts to.
std::optional<int> area_at(const Field& field, Pos pos) { return read_area(code_at(field.cells, pos)); }

/// The lock areas that a player can open, one after another.
std::set<int> reachable_areas(const Field& field) {
    // Area 0 is open from the start.
    std::set<int> open{0};
    // Passes repeat until one adds nothing, because an area opened late may hold the lock of a
    // cell already visited. If area 0 holds the lock of 2, and area 2 that of 1, the set grows to
    // 0, 1 and 2, and one more pass confirms it.
    for (std::size_t known = 0; known < open.size();) {
        known = open.size();
        grid_of<int>(field.cells).for_each_position([&](Pos pos) {
            // A cell without an area becomes -1 rather than 0, so it is not mistaken for part of
            // the starting area.
            if (open.contains(area_at(field, pos).value_or(-1))) open.insert(read_obstacles(field, pos).lock_id);
        });
    }
    return open;
}

TEST(Campaign, IsWrittenInTheCanonicalForm) {
    // EXPECT_EQ would print both files.
    EXPECT_TRUE(write_levels(campaign().levels) == read_file(test_bundle().root() / "embedded_content/levels.xml"));
}

TEST(Campaign, HasItsRoomsAndMonstersWhereTheMapShowsThem) {
    std::map<int, int> rooms;
    std::map<int, int> monsters;
    // This loop counts every level itself, because for_each_board would leave out the hidden rooms
    // being looked for.
    for (int number = 1; const LevelPtr& level : campaign().levels) {
        if (level->is_hidden()) rooms[number] = level->hidden_id;
        for (const Target& target : list_targets(*level)) {
            if (target.type == TargetType::fireball) monsters[number] = target.id;
        }
        ++number;
    }
    EXPECT_EQ(campaign().levels.size(), 250U);
    // Each pair is a level number and a room id. The match is exact and in level order, so a room
    // that is added, lost or moved fails the test.
    EXPECT_THAT(rooms, ElementsAre(Pair(10, 0), Pair(23, 1), Pair(29, 6), Pair(59, 4), Pair(99, 5), Pair(113, 3),
                                   Pair(154, 2), Pair(213, 7)));
    EXPECT_THAT(monsters, ElementsAre(Pair(17, 1), Pair(35, 2), Pair(62, 3), Pair(108, 4), Pair(250, 5)));
}

TEST(Campaign, EveryLevelIsValidAndFitsTheEditor) {
    for_each_board([](const Level& level, int) {
        EXPECT_EQ(why_unplayable(level), std::nullopt);
        EXPECT_EQ(check_level_correctness(level), std::nullopt);
        // Both kinds count together: four normal and one mark make five, which passes, while three
        // and none do not.
        EXPECT_THAT(level.possible_normal.size() + level.possible_mark.size(), AllOf(Ge(4U), Le(6U)));
        // A level that does not fit stops here, before it is turned into a draft.
        ASSERT_TRUE(fits_the_grid(level));
        // The level goes into the editor's draft and back, and must come out unchanged.
        EXPECT_TRUE(fields_of(draft_of(level)) == level.fields) << "the editor would save it differently";
    });
}

TEST(Campaign, EverythingThatIsAskedForCanBeHad) {
    for_each_board([](const Level& level, int) {
        // A target whose piece is not among the level's possible ones could not be collected.
        for (const auto& target : level.target_normal) EXPECT_THAT(level.possible_normal, Contains(target.id));
        for (const auto& target : level.target_mark) EXPECT_THAT(level.possible_mark, Contains(target.id));
        for (const auto& target : level.target_bonus) EXPECT_THAT(level.possible_bonus, Contains(target.id));

        for (const Field& field : level.fields) {
            const std::set<int> open = reachable_areas(field);
            grid_of<int>(field.cells).for_each_position([&](Pos pos) {
                // Here a cell without an area reads as 0, which is always in the set, so only
                // cells behind a lock that cannot be opened fail.
                EXPECT_THAT(open, Contains(area_at(field, pos).value_or(0)));
            });
            // A field goes when its first fireball lands, and takes with it whatever else was still to be had.
            EXPECT_EQ(find_codes(field.items, "F").size(), level.fields.size() == 1 ? 0U : 1U);
            // A level of several fields may therefore have one target and no more.
            EXPECT_TRUE(level.fields.size() == 1 || list_targets(level).size() == 1);
            // No match and no blast reaches a cobweb that holds an item.
            for (const Pos item : find_codes(field.items, "B")) {
                EXPECT_THAT(code_at(field.blocks, item), testing::AnyOf("-", "A1", "A2"));
            }
        }
    });
}

TEST(Campaign, NoLevelMixesGemsOfOneColour) {
    // Each set holds the ids that count as one colour.
    const std::vector<std::set<int>> families{{1, 16}, {2, 13}, {3, 17}, {4, 12},  {5, 14}, {6, 15, 23},
                                              {7, 18}, {8, 19}, {9, 20}, {10, 21}, {11, 22}};
    for_each_board([&](const Level& level, int) {
        for (const std::set<int>& family : families) {
            // A level that allows both 1 and 16 counts two in the first family and fails.
            EXPECT_LE(std::ranges::count_if(level.possible_normal, [&](int id) { return family.contains(id); }), 1);
        }
    });
}

TEST(Campaign, NoTwoFieldsShareALayout) {
    // The key leaves out the items, so two fields that differ only in those still count as the
    // same layout.
    std::map<std::vector<CodeMatrix>, int> first_use;
    for_each_board([&](const Level& level, int number) {
        for (const Field& field : level.fields) {
            // try_emplace keeps the first entry, so if levels 12 and 40 share a layout, the
            // failure at 40 names 12. Fields within one level are compared as well.
            const auto [entry, is_new] = first_use.try_emplace({field.cells, field.blocks, field.tiles}, number);
            EXPECT_TRUE(is_new) << "it repeats level " << entry->second;
        }
    });
}

}  // namespace
}  // namespace pendrake
