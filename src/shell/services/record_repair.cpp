#include "shell/services/record_repair.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "config/record_keys.h"
#include "engine/json.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

/// A lives clock before this, or further ahead than a year, was never set by a device that told the time.
constexpr std::int64_t EARLIEST_CLOCK = 946'684'800;
constexpr std::chrono::seconds LATEST_AHEAD = std::chrono::days(366);

class Mender {
public:
    /// A value of the wrong shape becomes its default, or goes when it has none.
    void shape(const Json& defaults, Json& record, const std::string& key, RecordShape shape, const std::string& name) {
        const auto found = record.find(key);
        // A number too large to be read is null by now.
        if (found == record.end() || fits(*found, shape)) return;
        if (defaults.is_object() && defaults.contains(key)) {
            *found = defaults[key];
        } else {
            record.erase(key);
        }
        mend(name);
    }

    /// A number brought to the nearest whole one in [lowest, highest]: every number that the record counts is whole.
    void clamp(Json& record, const std::string& key, std::int64_t lowest, std::int64_t highest,
               const std::string& name) {
        const auto found = record.find(key);
        if (found == record.end() || !found->is_number()) return;
        const double value = found->get<double>();
        const bool whole = value == std::round(value);
        if (whole && value >= static_cast<double>(lowest) && value <= static_cast<double>(highest)) return;
        *found = std::clamp(static_cast<std::int64_t>(std::clamp(std::round(value), static_cast<double>(lowest),
                                                                 static_cast<double>(highest))),
                            lowest, highest);
        mend(name);
    }

    /// Each member of a record, or each element of a list, that is not a record becomes null or goes.
    template <class Each>
    void each_record(Json& container, const std::string& name, Each each) {
        if (container.is_array()) {
            for (Json& item : container) {
                if (!item.is_null() && !item.is_object()) {
                    item = nullptr;
                    mend(name);
                }
                if (item.is_object()) each(item);
            }
            return;
        }
        if (!container.is_object()) return;
        for (auto member = container.begin(); member != container.end();) {
            if (member->is_object()) {
                each(*member);
                ++member;
            } else {
                member = container.erase(member);
                mend(name);
            }
        }
    }

    void mend(const std::string& name) {
        if (std::ranges::find(mended, name) == mended.end()) mended.push_back(name);
    }

    std::vector<std::string> mended;
};

void mend_lives(Mender& mender, Json& hearts, const Json& defaults, const Settings::HeartsData& lives, UnixTime now) {
    const std::string name = "hearts_info";
    for (const char* key : {"hearts", "delta", "timestamp", "timeout"})
        mender.shape(defaults, hearts, key, RecordShape::number, name);
    mender.clamp(hearts, "hearts", 0, MOST_LIVES, name);
    // A life that is taken is one that was held.
    const std::int64_t held = JsonView(hearts)["hearts"].large();
    mender.clamp(hearts, "delta", -held, MOST_LIVES, name);

    const std::int64_t now_seconds = now.time_since_epoch().count();
    const std::int64_t latest = (now + LATEST_AHEAD).time_since_epoch().count();
    const std::int64_t regrowth = std::int64_t{lives.max} * std::max<std::int64_t>(lives.wait_time.count(), 1);
    const auto clock = [&](Json& record, const char* key, std::int64_t far_past) {
        const auto found = record.find(key);
        if (found == record.end() || !found->is_number()) return;
        const double value = found->get<double>();
        if (value >= static_cast<double>(EARLIEST_CLOCK) && value <= static_cast<double>(latest)) return;
        *found = value < static_cast<double>(EARLIEST_CLOCK) ? far_past : now_seconds;
        mender.mend(name);
    };
    // So long ago that every life has regrown, which is what so old a clock means.
    clock(hearts, "timestamp", now_seconds - regrowth - 1);

    if (hearts.contains("unlimit") && !hearts["unlimit"].is_null()) {
        if (!hearts["unlimit"].is_object()) {
            hearts.erase("unlimit");
            return mender.mend(name);
        }
        Json& unlimit = hearts["unlimit"];
        for (const char* key : {"timestamp", "duration", "timeout"})
            mender.shape({}, unlimit, key, RecordShape::number, name);
        mender.clamp(unlimit, "duration", 0, MOST_LIVES * 24, name);
        mender.clamp(unlimit, "timeout", 0, MOST_LIVES * 24 * 3600, name);
        // A period that began before the clock was set is long over.
        clock(unlimit, "timestamp", EARLIEST_CLOCK);
    }
}

/// The list is indexed by level, so each entry is the result of the level at its place: one that says another level
/// is mended to say its own, and one that is no result at all is a level passed without stars. So the player keeps
/// every level counted as passed.
void mend_results(Mender& mender, Json& results) {
    const std::string name = "levels_passed";
    std::int64_t level_id = 0;
    for (Json& result : results) {
        if (!result.is_object()) {
            result = {{"level_id", level_id}, {"stars", 0}, {"score", 0}};
            mender.mend(name);
        }
        for (const char* key : {"level_id", "stars", "score"}) mender.shape({}, result, key, RecordShape::number, name);
        mender.clamp(result, "level_id", level_id, level_id, name);
        mender.clamp(result, "stars", 0, MOST_STARS, name);
        mender.clamp(result, "score", 0, MOST_COINS, name);
        ++level_id;
    }
}

/// A language that the game does not have becomes the new player's.
void mend_lang(Mender& mender, Json& record, const Json& defaults, const std::vector<std::string>& langs) {
    const auto found = record.find("lang");
    if (found == record.end() || !found->is_string()) return;
    const std::string lang = upper_case(found->get_ref<const std::string&>());
    if (std::ranges::any_of(langs, [&](const std::string& known) { return upper_case(known) == lang; })) return;
    const JsonView fallback = JsonView(defaults)["lang"];
    *found = fallback.json().is_string() ? fallback.text() : (langs.empty() ? std::string("en") : langs.front());
    mender.mend("lang");
}

}  // namespace

RepairedRecord repair_record(Json record, JsonView defaults, const Settings::HeartsData& lives,
                             const std::vector<std::string>& langs, UnixTime now) {
    Mender mender;
    const Json& top_defaults = defaults.json();
    for (const auto& [key, shape] : record_keys()) {
        const std::string name(key);
        mender.shape(top_defaults, record, name, shape, name);
    }

    mend_lang(mender, record, top_defaults, langs);
    mender.clamp(record, "money", 0, MOST_COINS, "money");
    mender.clamp(record, "score", 0, MOST_COINS, "score");

    if (record.contains("hearts_info") && record["hearts_info"].is_object())
        mend_lives(mender, record["hearts_info"], defaults["hearts_info"].json(), lives, now);

    if (record.contains("bonuses") && record["bonuses"].is_object()) {
        Json& bonuses = record["bonuses"];
        for (const std::string& id : JsonView(bonuses).keys()) {
            mender.shape(defaults["bonuses"].json(), bonuses, id, RecordShape::number, "bonuses");
            mender.clamp(bonuses, id, 0, MOST_BOOSTERS, "bonuses");
        }
    }

    if (record.contains("levels_passed") && record["levels_passed"].is_array())
        mend_results(mender, record["levels_passed"]);

    if (record.contains("stars_info")) {
        mender.each_record(record["stars_info"], "stars_info", [&](Json& level) {
            mender.shape({}, level, "stars_paid", RecordShape::number, "stars_info");
            mender.clamp(level, "stars_paid", 0, 1'000'000, "stars_info");
            mender.shape({}, level, "users_gift", RecordShape::record, "stars_info");
            if (level.contains("users_gift")) {
                mender.each_record(level["users_gift"], "stars_info", [&](Json& gift) {
                    mender.shape({}, gift, "stars_collected", RecordShape::number, "stars_info");
                    mender.clamp(gift, "stars_collected", 0, 1'000'000, "stars_info");
                });
            }
        });
    }
    return {UserData(std::move(record)), std::move(mender.mended)};
}

}  // namespace pendrake
