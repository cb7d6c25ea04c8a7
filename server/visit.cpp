/*
 * Loads the players whom a request touches and stores them again. The constructor takes the
 * network and the player from the form. `player` then fills a cache from the database, or with a
 * newcomer made from the configuration, and callers change that copy in place. The changes reach
 * the table in `write_back`; until then `look_up` and `results_of`, which read the table itself,
 * do not see them.
 */
#include "server/visit.h"

namespace pendrake::server {
namespace {

// An existing table is left as it is, so a column added here does not reach a database that
// already has the table.
constexpr const char* TABLES[] = {
    "CREATE TABLE IF NOT EXISTS players (net_id TEXT, user_id TEXT, record TEXT NOT NULL, notes TEXT NOT NULL,"
    " PRIMARY KEY (net_id, user_id))",
    "CREATE TABLE IF NOT EXISTS payments (net_id TEXT, payment_id TEXT, user_id TEXT, item_id TEXT, time INTEGER,"
    " PRIMARY KEY (net_id, payment_id))",
    "CREATE TABLE IF NOT EXISTS invitations (net_id TEXT, request_id TEXT, sender_id TEXT,"
    " PRIMARY KEY (net_id, request_id))",
    "CREATE TABLE IF NOT EXISTS stats (net_id TEXT, user_id TEXT, time INTEGER, bonus_id TEXT, level_id INTEGER,"
    " money INTEGER, amount INTEGER)",
};

std::string read_network(const Form& form) {
    std::string net_id = field(form, "net_id");
    if (net_id != "ok" && net_id != "vk" && net_id != "fb") throw Refusal("net_id names no network");
    return net_id;
}

}  // namespace

void create_tables(Database& database) {
    for (const char* table : TABLES) database.run(table);
}

Visit::Visit(Database& store, const Config& configuration, const Form& form, Time moment)
    : database(store),
      config(configuration),
      net_id(read_network(form)),
      user_id(read_id(form, "user_id")),
      now(moment),
      time_delta(JsonView(field(form, "time_delta")).large()) {
    if (user_id == "0") throw Refusal("a guest has no record here");
}

Player& Visit::player(const std::string& id) {
    if (!players_.contains(id)) players_.emplace(id, look_up(id).value_or(new_player(id)));
    // A map does not move its elements when it grows, so a reference given out earlier outlasts
    // the loading of another player.
    return players_.at(id);
}

std::optional<Player> Visit::look_up(const std::string& id) const {
    // One JSON array carries both columns in a single text, and `json()` keeps them from being
    // quoted as strings inside it.
    const auto row = database.run(
        "SELECT json_array(json(record), json(notes)) FROM players WHERE net_id = ? AND user_id = ?", {net_id, id});
    if (!row) return std::nullopt;
    Json columns = Json::parse(*row);
    return Player{.user_id = id, .record = std::move(columns[0]), .notes = std::move(columns[1])};
}

std::optional<Json> Visit::results_of(const std::string& id) const {
    // A record without `levels_passed` gives the text `[null]`, so the result is then a JSON null,
    // and `nullopt` is kept for a missing row.
    const auto row = database.run(
        "SELECT json_array(json_extract(record, '$.levels_passed')) FROM players WHERE net_id = ? AND user_id = ?",
        {net_id, id});
    if (!row) return std::nullopt;
    return std::move(Json::parse(*row)[0]);
}

Player Visit::new_player(const std::string& id) const {
    Player newcomer{.user_id = id, .record = config["init_user_data"].json()};
    // `emplace` keeps a `timestamp` that the configuration already gives.
    as_record(newcomer.record["hearts_info"]).emplace("timestamp", unix_seconds(now));
    return newcomer;
}

// A refusal may come after other players' rows are written, so it needs the surrounding
// transaction to undo them.
void Visit::write_back() {
    for (const auto& [id, changed] : players_) {
        const std::string record = json_text(changed.record);
        // Every request that reads the record would carry it, under the lock that the others wait for.
        if (record.size() > LARGEST_RECORD) throw Refusal("the record would be too large");
        database.run("INSERT OR REPLACE INTO players VALUES (?, ?, ?, ?)",
                     {net_id, id, record, json_text(changed.notes)});
    }
}

}  // namespace pendrake::server
