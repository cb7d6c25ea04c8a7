#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"

/// Most changes to a document's bytes only spoil its syntax. These keep it well-formed, and change one thing in it.
/// They give nothing for a text that is not well-formed to begin with.
namespace pendrake {

std::optional<std::string> mutate_json(std::string_view text, Random& random);
std::optional<std::string> mutate_xml(std::string_view text, Random& random);

}  // namespace pendrake
