/*
 * Checks which ornaments are placed round a board's outline, and where and how they are turned.
 * Each drawing becomes a board state, its borders are found from which cells exist, and the
 * manager turns these into nodes on an empty holder. The nodes are read back as strings, so a
 * failure prints readable positions.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drawing.h"
#include "engine/display/clip.h"
#include "gems/monograms_manager.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

using testing::UnorderedElementsAreArray;

struct Monograms : testing::Test, ServicesFixture {
    /// What lands on the holder, as "Monogram2 at 0,70 turned 90". Cells are 70 apart and the top left one is at 0,0.
    std::vector<std::string> ornaments_of(const Drawing& drawing) {
        const BoardState cells = draw_state(drawing);
        const ClipPtr holder = Clip::create();
        // Only the presence of a cell matters to the borders, so a hole inside the drawing counts
        // as outside just like the space around it.
        MonogramsManager(game_data.bundle, {70, 70}, *holder)
            .create_monograms(find_borders(
                {cells.width(), cells.height(), {70, 70}, [&](Pos pos) { return cells.at(pos) != nullptr; }}));
        std::vector<std::string> placed;
        for (const NodePtr& child : holder->children()) {
            placed.push_back(
                fmt::format("{} at {:g},{:g} turned {:g}", child->name(), child->x(), child->y(), child->rotation()));
        }
        return placed;
    }
};

struct Case {
    const char* name;
    // Here "_" is a cell and "#" a hole.
    Drawing drawing;
    // Listed in no particular order, as the comparison ignores it.
    std::vector<std::string> ornaments;
};

// clang-format off
const Case CASES[] = {
    {"a long straight edge, with its middle between two cells",
     {"_ _ _ _ _ _ _ _"},
     {"Monogram1 at 245,-35 turned 180", "Monogram1 at 245,35 turned 0",
      "Monogram2 at 0,0 turned 90", "Monogram2 at 490,0 turned -90"}},
    {"an edge one cell too short",
     {"_", "_", "_", "_", "_", "_"},
     {"Monogram2 at 0,0 turned 180", "Monogram2 at 0,350 turned 0"}},
    {"U cells, at both ends of a pair",
     {"_",
      "_"},
     {"Monogram2 at 0,0 turned 180", "Monogram2 at 0,70 turned 0"}},
    {"a corner in each cell of a square",
     {"_ _",
      "_ _"},
     {"Monogram3 at 0,0 turned 180", "Monogram3 at 70,0 turned -90",
      "Monogram3 at 0,70 turned 90", "Monogram3 at 70,70 turned 0"}},
    {"a notch two cells long, which opens upwards",
     {"_ # _",
      "_ # _",
      "_ _ _"},
     {"Monogram4 at 70,70 turned 0",
      "Monogram2 at 0,0 turned 180", "Monogram2 at 140,0 turned 180",
      "Monogram3 at 0,140 turned 90", "Monogram3 at 140,140 turned 0"}},
    {"a notch one cell long",
     {"_ # _",
      "_ _ _"},
     {"Monogram2 at 0,0 turned 180", "Monogram2 at 140,0 turned 180",
      "Monogram3 at 0,70 turned 90", "Monogram3 at 140,70 turned 0"}},
    {"an inner corner whose walls go on",
     {"_ # #",
      "_ # #",
      "_ _ _"},
     {"Monogram5 at 70,70 turned 90",
      "Monogram2 at 0,0 turned 180", "Monogram3 at 0,140 turned 90", "Monogram2 at 140,140 turned -90"}},
    {"an inner corner whose walls stop at once",
     {"# _",
      "_ _"},
     {"Monogram2 at 70,0 turned 180", "Monogram2 at 0,70 turned 90", "Monogram3 at 70,70 turned 0"}},
};
// clang-format on

TEST_F(Monograms, AdornLongEdgesClosedEndsCornersNotchesAndInnerCorners) {
    // Eight cells are 560 long with their middle at 280, so the cell-wide Monogram1 starts at 280
    // - 35 = 245, half a cell off the edge. Six cells get none. Monogram5 needs walls of more than
    // one cell: the hole at {1, 1} of the larger L gets it, the hole at {0, 0} of the smaller one
    // does not.
    for (const auto& [name, drawing, ornaments] : CASES) {
        EXPECT_THAT(ornaments_of(drawing), UnorderedElementsAreArray(ornaments)) << name;
    }
}

}  // namespace
}  // namespace pendrake
