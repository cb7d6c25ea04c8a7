#include <algorithm>

#include "server/actions.h"
#include "server/payments.h"

namespace pendrake::server::actions {
namespace {

/// They travel with a save, but are no keys of the record.
constexpr const char* NOTICES[] = {"save", "preroll_ads", "reward_ads"};

void check_types(const Json& changes, JsonView new_record) {
    for (const auto& [key, usual] : new_record.members()) {
        const bool fits =
            !changes.contains(key) || std::string_view(changes[key].type_name()) == usual.json().type_name();
        if (!fits) throw Refusal(key + " has the wrong type");
    }
}

void move_lives_to_server_clock(Json& changes, std::chrono::seconds time_delta) {
    const Time on_device = read_time(JsonView(changes)["hearts_info"]["timestamp"]);
    if (on_device > Time()) changes["hearts_info"]["timestamp"] = unix_seconds(on_device + time_delta);
}

/// The reply that lists, best first, those of the players of whom `score_of` knows a score.
template <class Score>
Json rating(const Visit& visit, const std::vector<std::string>& user_ids, Score score_of) {
    std::map<std::string, std::int64_t> scores;
    for (const std::string& id : user_ids) {
        const std::optional<Player> player = visit.look_up(id);
        if (const auto score = player ? score_of(*player) : std::nullopt) scores[id] = *score;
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
    check_types(changes, visit.config["init_user_data"]);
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
    return rating(visit, read_ids(action, "user_ids"), [](const Player& player) {
        std::int64_t total = 0;
        for (const JsonView result : player["levels_passed"].items()) total += result["score"].integer();
        return std::optional(total);
    });
}

Json get_level_rating(Visit& visit, JsonView action) {
    const int level_id = read_count(action, "level_id");
    const int own_score = read_count(action, "score");
    std::vector<std::string> user_ids = read_ids(action, "user_ids");
    user_ids.push_back(visit.user_id);

    return rating(visit, user_ids, [&](const Player& player) -> std::optional<int> {
        const JsonView best = player["levels_passed"].at(level_id)["score"];
        // The result that the player has just made may not be saved yet.
        if (player.user_id == visit.user_id) return std::max(own_score, best.integer());
        return best.optional([](JsonView score) { return score.integer(); });
    });
}

}  // namespace pendrake::server::actions
