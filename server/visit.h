#pragma once

#include "config/config.h"
#include "server/database.h"
#include "server/player.h"

namespace pendrake::server {

void create_tables(Database& database);

/// The most that a player's record may hold, as JSON text.
constexpr std::size_t LARGEST_RECORD = 256 * 1024;

/// One request of one player, inside its transaction. Each network has players of its own.
class Visit {
public:
    /// Throws a Refusal unless the form names a network and a player.
    Visit(Database& store, const Config& configuration, const Form& form, Time moment);

    Player& me() { return player(user_id); }
    /// To change. Somebody who has never played gets the new player's record.
    Player& player(const std::string& id);
    /// Only to read; nothing for somebody who has never played.
    std::optional<Player> look_up(const std::string& id) const;
    /// Only the `levels_passed` of somebody who has played. A rating reads many records, and needs no more of them.
    std::optional<Json> results_of(const std::string& id) const;
    /// Stores every player who was asked for.
    void write_back();

    Database& database;
    const Config& config;
    const std::string net_id;
    const std::string user_id;
    const Time now;
    /// How far the server's clock is ahead of the device's.
    const std::chrono::seconds time_delta;

private:
    Player new_player(const std::string& id) const;

    std::map<std::string, Player> players_;
};

/// The reply that has nothing more to say.
inline Json success() { return {{"success", true}}; }

}  // namespace pendrake::server
