/*
 * Checks how level files are read, written and refused. Small XML fragments show how the parser
 * settles loose input: numbers get a fallback or a bound, and the layers of a field are fitted to
 * its cells. The writer is held to an exact text and then to a round trip over the whole campaign.
 * Files that can't be accepted go through DataFiles, which must name the file and the place in its
 * error.
 */
#include "shell/services/levels_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/strings.h"
#include "shell/services/data_files.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Wraps the children in a single match3 level and returns a copy, which outlives the parsed list.
// The level is found at index 0 although its level_id says 9: the position in the file counts, not
// the attribute.
Level match3(const std::string& children) {
    return *parse_levels(R"(<MAP><LEVEL level_id="9" type="match3">)" + children + "</LEVEL></MAP>").at(0);
}

TEST(LevelsFile, NumbersAreReadLeniently) {
    const Level level = match3(R"(
        <MOVES> 20.9 </MOVES> <TIME>soon</TIME>
        <POSSIBLE_NORMAL>1,-,x,99999999999</POSSIBLE_NORMAL> <POSSIBLE_MARK>0</POSSIBLE_MARK> <POSSIBLE_BONUS/>
        <TARGET_NORMAL>1 20,3</TARGET_NORMAL> <REPRODUCTIVITY><D>2</D><G>3</G></REPRODUCTIVITY>)");
    // The fraction is cut off, not rounded, and text that isn't a number gives 0.
    EXPECT_EQ(level.moves, 20);
    EXPECT_EQ(level.time, 0);
    // A dash stands for -1, unreadable text for 0, and a number that is too large is held at
    // 1,000,000,000.
    EXPECT_THAT(level.possible_normal, ElementsAre(1, -1, 0, 1'000'000'000));
    // A list of just "0" means the same as an empty one.
    EXPECT_THAT(level.possible_mark, IsEmpty());
    EXPECT_THAT(level.possible_bonus, IsEmpty());
    // A target without a count gets 0: "1 20,3" is item 1 with 20, then item 3 with 0.
    EXPECT_THAT(level.target_normal, ElementsAre(Level::Target{1, 20}, Level::Target{3, 0}));
    // G isn't a key that the parser accepts here, so its 3 is dropped.
    EXPECT_EQ(level.reproductivity, (std::map<char, int>{{'D', 2}}));
}

// CELLS sets the size, two rows by the widest row of two, even though TILES comes first in the
// file. Longer rows are cut, so "1,2,1" keeps "1,2". Short or absent rows are filled with "-", and
// so is the items layer, which the file doesn't have at all.
TEST(LevelsFile, EveryLayerGetsTheSizeOfTheCells) {
    const Field field = match3(R"(<FIELD>
        <TILES>1,2,1</TILES> <CELLS>0,0</CELLS> <CELLS>0</CELLS> <TUTORIAL1>0,1</TUTORIAL1>
    </FIELD>)")
                            .fields.at(0);
    EXPECT_EQ(field.cells, (CodeMatrix{{{"0"}, {"0"}}, {{"0"}, {"-"}}}));
    EXPECT_EQ(field.tiles, (CodeMatrix{{{"1"}, {"2"}}, {{"-"}, {"-"}}}));
    EXPECT_EQ(field.tutorial1, (CodeMatrix{{{"-"}, {"1"}}, {{"-"}, {"-"}}}));
    EXPECT_EQ(field.items, CodeMatrix(2, std::vector<std::string>(2, "-")));
}

TEST(LevelsFile, TheOlderTutorialMarksReplaceTheFirstFields) {
    const std::string marks = "<TUTORIAL><LINE>-,0</LINE></TUTORIAL><TUTORIAL><LINE>2,3</LINE></TUTORIAL>";
    const Field field = match3(marks + "<FIELD><CELLS>0,0</CELLS><TUTORIAL1>1,1</TUTORIAL1></FIELD>").fields.at(0);
    // The first TUTORIAL block of the level overrides the field's own TUTORIAL1, so "1,1" becomes
    // "-,0". The second block goes to tutorial2 of the same field.
    EXPECT_THAT(field.tutorial1, ElementsAre(ElementsAre("-", "0")));
    // Both "-" and "0" count as empty.
    EXPECT_TRUE(check_matrix_empty(field.tutorial1));
    EXPECT_FALSE(check_matrix_empty(field.tutorial2));
    // The marks only fill fields that exist and don't create one.
    EXPECT_THAT(match3(marks).fields, IsEmpty());
}

// The exact text is compared, down to the spaces at line ends. Time and moves are written even
// when they are 0, while an empty target list, an empty APPEAR_MONEY and a layer of nothing but
// dashes are left out. TILES has a single mark and is written with all its rows. The first field,
// with the cells "E,-", isn't written.
TEST(LevelsFile, IsWrittenInItsCanonicalForm) {
    const Level level = match3(R"(
        <MOVES>20</MOVES> <POSSIBLE_NORMAL>1,2,-</POSSIBLE_NORMAL> <TARGET_MARK>1 5,2 6</TARGET_MARK>
        <REPRODUCTIVITY><F>3</F></REPRODUCTIVITY> <APPEAR_MONEY/>
        <FIELD><CELLS>E,-</CELLS><ITEMS>N1,-</ITEMS></FIELD>
        <FIELD><CELLS>0,0</CELLS><CELLS>0,1</CELLS><TILES>-,-</TILES><TILES>-,2</TILES><LOCKS>-,-</LOCKS></FIELD>
        <FIELD><CELLS>0</CELLS><TUTORIAL2>B1</TUTORIAL2></FIELD>)");
    const Level room{.type = "hidden", .swf = "<a&b>", .hidden_id = 6};
    // The null level still takes its place as an undefined one, so the hidden room after it keeps
    // the id 2.
    EXPECT_EQ(write_levels({std::make_shared<Level>(level), nullptr, std::make_shared<Level>(room)}),
              "<?xml version=\"1.0\"  encoding=\"UTF-8\"?>\n"
              "<MAP>\n"
              "   <LEVEL level_id=\"0\" type=\"match3\">\n"
              "      <TIME>0</TIME>\n"
              "      <MOVES>20</MOVES>\n"
              "      <POSSIBLE_NORMAL>1,2,-1</POSSIBLE_NORMAL>\n"
              "      <POSSIBLE_MARK></POSSIBLE_MARK>\n"
              "      <POSSIBLE_BONUS></POSSIBLE_BONUS>\n"
              "      <TARGET_MARK>1 5,2 6</TARGET_MARK>\n"
              "      <REPRODUCTIVITY>\n"
              "        <F>3</F>\n"
              "      </REPRODUCTIVITY>\n"
              "      <FIELD>\n"
              "        <CELLS>0,0</CELLS> <TILES>-,-</TILES> \n"
              "        <CELLS>0,1</CELLS> <TILES>-,2</TILES> \n"
              "      </FIELD>\n"
              "      <FIELD>\n"
              "        <CELLS>0</CELLS> <TUTORIAL2>B1</TUTORIAL2>\n"
              "      </FIELD>\n"
              "   </LEVEL>\n\n"
              "   <LEVEL level_id=\"1\" type=\"undefined\">\n"
              "   </LEVEL>\n\n"
              "   <LEVEL level_id=\"2\" type=\"hidden\">\n"
              "      <SWF>&lt;a&amp;b&gt;</SWF>\n"
              "      <HIDDEN_ID>6</HIDDEN_ID>\n"
              "   </LEVEL>\n\n"
              "</MAP>\n");
}

TEST(LevelsFile, TheCampaignSurvivesBeingWrittenAndReadBack) {
    const Levels& campaign = test_tables().levels;
    const Levels read_back = parse_levels(write_levels(campaign));
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same id.
    ASSERT_EQ(read_back.size(), campaign.size());
    for (std::size_t id = 0; id < campaign.size(); ++id) EXPECT_TRUE(*read_back[id] == *campaign[id]) << id;
}

TEST(LevelsFile, OneThatIsNotWellFormedIsNamedWithItsLine) {
    const TempDir folder;
    // LEVEL is still open when MAP is closed on the third line, and that is the line the error has
    // to name.
    write_file(folder.path() / "broken.xml", "<MAP>\n<LEVEL>\n</MAP>\n");
    EXPECT_THAT([&] { DataFiles(test_bundle(), folder.path() / "broken.xml"); },
                ThrowsMessage<DataError>(HasSubstr("broken.xml, line 3")));
}

TEST(LevelsFile, AFieldLargerThanTheEditorsGridIsRefusedWithItsLevel) {
    // Puts a hidden level first, so that the field belongs to level 1 and the error must give the
    // right index, not just 0.
    const auto with_field = [](int rows, int columns) {
        std::string field;
        for (int row = 0; row < rows; ++row)
            field += "<CELLS>" + join(std::vector(columns, std::string("0")), ",") + "</CELLS>";
        return "<MAP><LEVEL type='hidden'/><LEVEL type='match3'><FIELD>" + field + "</FIELD></LEVEL></MAP>";
    };
    // The largest field that is accepted: 11 rows by 17 columns. The sizes below start with one
    // row too many and then one column too many.
    EXPECT_EQ(parse_levels(with_field(11, 17)).at(1)->fields.at(0).cells.size(), 11);
    for (const auto& [rows, columns] : {std::pair{12, 17}, {11, 18}, {1000, 1000}}) {
        const TempDir folder;
        write_file(folder.path() / "wide.xml", with_field(rows, columns));
        EXPECT_THAT([&] { DataFiles(test_bundle(), folder.path() / "wide.xml"); },
                    ThrowsMessage<DataError>(
                        HasSubstr(fmt::format("wide.xml: level 1 has a field of {} × {}", rows, columns))));
    }
}

}  // namespace
}  // namespace pendrake
