#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/json_fwd.h"

namespace pendrake {

/// A document that has been read though parts of it could not be.
struct MendedJson {
    Json value;
    /// Something was dropped or replaced.
    bool mended = false;
};

/// Reads what may be partly spoilt, so that each part that cannot be read costs only itself: a text that is not text
/// (a lone surrogate, bytes that are not UTF-8) and a number too large to be read are null; a member whose name is
/// not text goes; of a key given twice the first value counts. A value nested too deeply goes with the member of the
/// innermost record that holds it. Nothing only when the text is not JSON at all.
std::optional<MendedJson> parse_json_mending(std::string_view text);

}  // namespace pendrake
