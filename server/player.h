#pragma once

#include "engine/json.h"
#include "server/request.h"

namespace pendrake::server {

struct Player {
    std::string user_id;
    /// The game's `user_data`. The `timestamp` of its lives is on the server's clock.
    Json record;
    /// What only the server knows of the player: whom they have gifted, what they have not seen yet.
    Json notes = Json::object();

    JsonView operator[](std::string_view key) const { return JsonView(record)[key]; }
    JsonView note(std::string_view key) const { return JsonView(notes)[key]; }

    /// Applies a friend's doing to the record, as a JSON merge patch. A game that is running knows nothing of it and
    /// saves whole keys, so it is also kept as unseen mail, which outlasts saves until the next `init`.
    void deliver(const Json& mail);
    void restore_unseen_mail();
    void mark_mail_seen();
    /// Takes a friend's entry out of a table of the record for good. Returns whether there was one.
    bool take(const std::string& table, const std::string& friend_id);
};

inline std::int64_t unix_seconds(Time time) { return time.time_since_epoch().count(); }
inline Time read_time(JsonView seconds) { return Time(std::chrono::seconds(seconds.large())); }

}  // namespace pendrake::server
