#include <algorithm>
#include <cmath>

#include "config/record_keys.h"
#include "engine/json_view.h"
#include "server/actions.h"
#include "server/payments.h"

namespace pendrake::server::actions {
namespace {

/// They travel with a save, but are no keys of the record.
constexpr const char* NOTICES[] = {"save", "preroll_ads", "reward_ads"};

/// A key that this server does not know is kept, but no larger than this as JSON text.
constexpr std::size_t LARGEST_UNKNOWN_KEY = 16 * 1024;
constexpr double MOST_LEVELS = 1000;
/// Of seconds since 1970, or of hours.
constexpr double MOST_OF_ANYTHING = 1e12;
constexpr auto most(std::int64_t bound) { return static_cast<double>(bound); }

bool whole(const Json& value, double least, double most) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return number == std::trunc(number) && number >= least && number <= most;
}

/// An absent member passes, so that an older record's value stays readable.
bool whole_member(const Json& record, const char* key, double least, double most) {
    return !record.contains(key) || whole(record[key], least, most);
}

bool is_coins(const Json& value) { return whole(value, 0, most(MOST_COINS)); }
bool is_lang(const Json& value) { return value.get_ref<const std::string&>().size() <= 16; }

/// The game's own rules: a booster is never negative, nor are lives.
bool is_stock(const Json& value) {
    return std::ranges::all_of(value, [](const Json& count) { return whole(count, 0, most(MOST_BOOSTERS)); });
}

bool is_lives(const Json& value) {
    if (!whole_member(value, "hearts", 0, most(MOST_LIVES)) ||
        !whole_member(value, "delta", -most(MOST_LIVES), most(MOST_LIVES)) ||
        !whole_member(value, "timestamp", 0, MOST_OF_ANYTHING) ||
        !whole_member(value, "timeout", 0, MOST_OF_ANYTHING)) {
        return false;
    }
    if (value.value("hearts", 0.0) + value.value("delta", 0.0) < 0) return false;
    if (!value.contains("unlimit") || value["unlimit"].is_null()) return true;
    const Json& unlimit = value["unlimit"];
    return unlimit.is_object() && whole_member(unlimit, "timestamp", 0, MOST_OF_ANYTHING) &&
           whole_member(unlimit, "duration", 0, MOST_OF_ANYTHING) &&
           whole_member(unlimit, "timeout", 0, MOST_OF_ANYTHING);
}

bool is_results(const Json& value) {
    return value.size() <= MOST_LEVELS && std::ranges::all_of(value, [](const Json& result) {
               return result.is_object() && whole_member(result, "level_id", 0, MOST_LEVELS) &&
                      whole_member(result, "stars", 0, most(MOST_STARS)) &&
                      whole_member(result, "score", 0, most(MOST_COINS));
           });
}

/// Beyond its shape, which the game and the server share, what a key must hold.
struct Range {
    const char* key;
    bool (*holds)(const Json&);
};

constexpr Range RANGES[] = {
    {"lang", is_lang},         {"money", is_coins},   {"score", is_coins},
    {"hearts_info", is_lives}, {"bonuses", is_stock}, {"levels_passed", is_results},
};

bool fits_record(const std::string& key, const Json& value) {
    const RecordKey* known = find_record_key(key);
    if (!fits(value, known->shape)) return false;
    const auto* range = std::ranges::find(RANGES, key, &Range::key);
    return range == std::end(RANGES) || range->holds(value);
}

/// The game finds its record in the reply to `init`, so a key of the record stands two levels down, and its reader
/// goes no deeper than `DEEPEST_JSON`. The save itself came through the same reader, so nothing else in it could
/// be refused at the next start.
constexpr int RECORD_DEPTH_IN_REPLY = 2;

/// A save is checked before it is applied, so that what it plants cannot break the game's rules later, nor keep the
/// game from reading the record back.
void check_changes(const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        if (RECORD_DEPTH_IN_REPLY + nesting(value) > DEEPEST_JSON) throw Refusal(key + " is nested too deeply");
        const bool known = find_record_key(key) != nullptr;
        if (known && !fits_record(key, value)) throw Refusal(key + " has the wrong type or range");
        if (!known && json_text(value).size() > LARGEST_UNKNOWN_KEY) {
            throw Refusal(key + " is too large");
        }
    }
}

void move_lives_to_server_clock(Json& changes, std::chrono::seconds time_delta) {
    const Time on_device = read_time(JsonView(changes)["hearts_info"]["timestamp"]);
    if (on_device > Time()) changes["hearts_info"]["timestamp"] = unix_seconds(on_device + time_delta);
}

/// The reply that lists, best first, those of the players of whom `score_of` knows a score from their results.
template <class Score>
Json rating(const Visit& visit, const std::vector<std::string>& user_ids, Score score_of) {
    std::map<std::string, std::int64_t> scores;
    for (const std::string& id : user_ids) {
        const std::optional<Json> results = visit.results_of(id);
        if (const auto score = results ? score_of(id, JsonView(*results)) : std::nullopt) scores[id] = *score;
    }
    Json::array_t rows;
    for (const auto& [id, score] : scores) rows.push_back({{"user_id", id}, {"score", score}});
    std::ranges::stable_sort(rows, [](const Json& a, const Json& b) { return a["score"] > b["score"]; });
    return {{"success", true}, {"rating", rows}};
}

}  // namespace

Json init(Visit& visit, JsonView /*action*/) {
    Player& me = visit.me();
    me.mark_mail_seen();
    forget_purchase_in_progress(me);
    return {{"success", true},
            {"user_data", me.record},
            {"platform_data", {{"server_init_timestamp", unix_seconds(visit.now)}}}};
}

Json save(Visit& visit, JsonView action) {
    Json changes = action.json();
    for (const char* notice : NOTICES) changes.erase(notice);
    check_changes(changes);
    move_lives_to_server_clock(changes, visit.time_delta);

    Player& me = visit.me();
    note_saved_purchase(visit, changes);
    me.notes["time_delta"] = visit.time_delta.count();
    me.record.update(changes);
    me.restore_unseen_mail();
    return success();
}

Json stat(Visit& visit, JsonView action) {
    const auto count = [action](const char* key) { return std::to_string(read_count(action, key)); };
    visit.database.run("INSERT INTO stats VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {visit.net_id, visit.user_id, std::to_string(unix_seconds(visit.now)),
                        read_id(action, "bonus_id"), count("level_id"), count("money"), count("amount")});
    return success();
}

Json get_rating(Visit& visit, JsonView action) {
    return rating(visit, read_ids(action, "user_ids"), [](const std::string& /*id*/, JsonView results) {
        std::int64_t total = 0;
        for (const JsonView result : results.items()) total += result["score"].integer();
        return std::optional(total);
    });
}

Json get_level_rating(Visit& visit, JsonView action) {
    const int level_id = read_count(action, "level_id");
    const int own_score = read_count(action, "score");
    std::vector<std::string> user_ids = read_ids(action, "user_ids");
    user_ids.push_back(visit.user_id);

    return rating(visit, user_ids, [&](const std::string& id, JsonView results) -> std::optional<int> {
        const JsonView best = results.at(level_id)["score"];
        // The result that the player has just made may not be saved yet.
        if (id == visit.user_id) return std::max(own_score, best.integer());
        return best.optional([](JsonView score) { return score.integer(); });
    });
}

}  // namespace pendrake::server::actions
