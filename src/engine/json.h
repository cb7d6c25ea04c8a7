#pragma once

#include <nlohmann/json.hpp>

#include "engine/json_fwd.h"
