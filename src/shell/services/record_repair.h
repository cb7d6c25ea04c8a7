#pragma once

#include <string>
#include <vector>

#include "config/settings.h"
#include "shell/services/user_data.h"

namespace pendrake {

/// A stored record made fit to play on.
struct RepairedRecord {
    UserData record;
    /// The keys whose value had to be dropped, replaced by its default, or brought into range.
    std::vector<std::string> mended;
};

/// Each value that makes no sense costs only itself: one of the wrong type falls back to its default, or goes when
/// there is none, and a number, a language or a level's result that cannot be is brought to the nearest one that can.
/// Keys that the record lacks stay missing, and keys that this version does not know stay as they are.
RepairedRecord repair_record(Json record, JsonView defaults, const Settings::HeartsData& lives,
                             const std::vector<std::string>& langs, UnixTime now);

}  // namespace pendrake
