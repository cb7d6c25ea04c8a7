#pragma once

#include <string>
#include <vector>

#include "surface.h"

namespace pendrake::art {

struct Exhibit {
    std::string caption;
    Surface surface;
};

/// Lays pictures out in rows, each above its caption, on the colour of the board.
Surface contact_sheet(const std::vector<Exhibit>& exhibits, bool grey);

}  // namespace pendrake::art
