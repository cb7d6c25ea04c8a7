#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pendrake {

/// One layer of a field: `matrix[row][column]`, with row 0 on top. "-" is the code for nothing.
using CodeMatrix = std::vector<std::vector<std::string>>;

/// Seven layers of the same size.
struct Field {
    /// The editor's grid, and so the largest field that a level may have.
    static constexpr int MOST_ROWS = 11;
    static constexpr int MOST_COLUMNS = 17;

    /// "0" a cell, "1" to "5" a cell of that lock area, "E" no cell but inside the frame.
    CodeMatrix cells;
    /// A letter and an id: N normal, M marked, Q special, B bottom item, F fireball, P passive; "C" a coin.
    CodeMatrix items;
    /// A kind from A to F and a strength.
    CodeMatrix blocks;
    CodeMatrix tiles;
    CodeMatrix locks;
    CodeMatrix tutorial1;
    CodeMatrix tutorial2;

    friend bool operator==(const Field&, const Field&) = default;
};

struct Level {
    struct Target {
        int id = 0;
        int amount = 0;

        friend bool operator==(const Target&, const Target&) = default;
    };

    struct AppearMoney {
        int frequency = 0;
        int money_id = 0;
        int bonus = 0;

        friend bool operator==(const AppearMoney&, const AppearMoney&) = default;
    };

    /// "match3", "hidden", or any other text for a place that holds no level.
    std::string type = "undefined";

    std::string swf;
    int hidden_id = 0;

    /// In seconds.
    int time = 0;
    int moves = 0;
    std::vector<int> possible_normal;
    std::vector<int> possible_mark;
    std::vector<int> possible_bonus;
    std::vector<Target> target_normal;
    std::vector<Target> target_mark;
    std::vector<Target> target_bonus;
    /// The moves between two spreadings, by the block's letter: 'D', 'E' or 'F'.
    std::optional<std::map<char, int>> reproductivity;
    std::vector<Field> fields;

    /// These two are older forms, which are read but never written. The first field already holds the tutorial's marks.
    std::optional<AppearMoney> appear_money;
    std::vector<CodeMatrix> tutorial;

    bool is_match3() const { return type == "match3"; }
    bool is_hidden() const { return type == "hidden"; }

    friend bool operator==(const Level&, const Level&) = default;
};

/// Whoever plays a level holds a share in it, so the editor may replace the table's entry at any time.
using LevelPtr = std::shared_ptr<const Level>;
/// By level id. The reader leaves no entry null.
using Levels = std::vector<LevelPtr>;

/// Whether every code is "-" or "0".
bool check_matrix_empty(const CodeMatrix& matrix);
/// Whether it has no cell at all.
bool check_field_empty(const Field& field);

}  // namespace pendrake
