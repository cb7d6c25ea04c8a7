#include "shell/services/level.h"

#include <algorithm>
#include <ranges>

namespace pendrake {
namespace {

/// Whether every code is "-" or the other one given.
bool blank_but_for(const CodeMatrix& matrix, std::string_view other) {
    return std::ranges::all_of(matrix | std::views::join,
                               [other](const std::string& code) { return code == "-" || code == other; });
}

}  // namespace

bool check_matrix_empty(const CodeMatrix& matrix) { return blank_but_for(matrix, "0"); }

bool check_field_empty(const Field& field) { return blank_but_for(field.cells, "E"); }

}  // namespace pendrake
