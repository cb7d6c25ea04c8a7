#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pendrake {

using Json = nlohmann::json;

}  // namespace pendrake
