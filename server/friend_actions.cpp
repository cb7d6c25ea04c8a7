/*
 * Handles what players do for one another: gifts of coins, help with levels, invitations and
 * stars. A request for help goes into a table of the friend's record; the friend's answer takes it
 * out of there and leaves the help in a table of the asker's. Stars that arrive this way wait
 * until collect_stars turns them into counts. Times of gifts and friends who joined are kept in
 * the notes, apart from the record.
 */
#include "server/actions.h"

namespace pendrake::server::actions {
namespace {

constexpr std::chrono::hours GIFT_INTERVAL{24};

/// OK lists the player among their own friends.
std::vector<std::string> read_friends(const Visit& visit, JsonView action, const std::string& key) {
    std::vector<std::string> ids = read_ids(action, key);
    std::erase(ids, visit.user_id);
    return ids;
}

std::string read_friend(const Visit& visit, JsonView action) {
    std::string id = read_id(action, "user_id");
    if (id == visit.user_id) throw Refusal("user_id is the player's own");
    return id;
}

std::string read_level_key(JsonView action) { return std::to_string(read_count(action, "level_id")); }

bool may_gift(Visit& visit, const std::string& friend_id) {
    // A gift at noon bars another to the same friend until noon the next day, when the difference
    // is exactly 24 hours and passes.
    return visit.now - read_time(visit.me().note("gifted")[friend_id]) >= GIFT_INTERVAL;
}

/// Leaves the player's request for help with a level in a table of each friend's record.
Json ask(Visit& visit, const std::vector<std::string>& friend_ids, const char* table, int level_id) {
    // When player 7 asks friend 9 about level 12, friend 9 is sent {"asked_unlock": {"7": 12}}.
    for (const std::string& id : friend_ids) visit.player(id).deliver({{table, {{visit.user_id, level_id}}}});
    return success();
}

/// Takes the request out of the player's table, and leaves the help in the friend's.
Json help(Visit& visit, JsonView action, const char* asked_table, const char* received_table) {
    const std::string friend_id = read_friend(visit, action);
    visit.me().take(asked_table, friend_id);
    // Keyed by level and then by helper, so that two helpers on one level do not collide: player 7
    // helping on level 12 sends {"received_unlock": {"12": {"7": true}}}.
    visit.player(friend_id).deliver({{received_table, {{read_level_key(action), {{visit.user_id, true}}}}}});
    return success();
}

}  // namespace

Json gift_friends(Visit& visit, JsonView action) {
    std::vector<std::string> ids = read_friends(visit, action, "user_ids");
    // Only a forecast: nothing is noted here, and the interval starts when gift_money runs.
    std::erase_if(ids, [&](const std::string& id) { return !may_gift(visit, id); });
    return {{"success", true}, {"gift_friends", ids}};
}

Json gift_money(Visit& visit, JsonView action) {
    for (const std::string& id : read_friends(visit, action, "user_ids")) {
        // Skipped rather than refused, so one friend who is too early does not cost the others
        // their gift. The time noted below also makes an id that is listed twice count once.
        if (!may_gift(visit, id)) continue;
        visit.me().notes["gifted"][id] = unix_seconds(visit.now);
        visit.player(id).deliver({{"received_money", {{visit.user_id, true}}}});
    }
    return success();
}

/// The game adds these coins without saving them.
Json received_money(Visit& visit, JsonView action) {
    Player& me = visit.me();
    // Taking the mark is also the test for it, so a gift that has been paid out cannot be claimed
    // again.
    if (!me.take("received_money", read_friend(visit, action))) throw Refusal("no gift of that friend is waiting");
    me.record["money"] = me["money"].large() + visit.config->money_gift;
    return success();
}

Json unlock_asked(Visit& visit, JsonView action) {
    return ask(visit, read_friends(visit, action, "user_ids"), "asked_unlock", read_count(action, "level_id"));
}

Json send_unlock(Visit& visit, JsonView action) { return help(visit, action, "asked_unlock", "received_unlock"); }

Json invitations_sent(Visit& visit, JsonView action) {
    // OR IGNORE keeps a row that is already there when the new one would break a uniqueness rule,
    // so a repeated report neither fails nor replaces the sender.
    visit.database.run("INSERT OR IGNORE INTO invitations VALUES (?, ?, ?)",
                       {visit.net_id, read_id(action, "request_object_id"), visit.user_id});
    return success();
}

/// The invitation itself says who sent it. A friend joins only once, however often they are invited.
Json request_accepted(Visit& visit, JsonView action) {
    const auto sender_id = visit.database.run("SELECT sender_id FROM invitations WHERE net_id = ? AND request_id = ?",
                                              {visit.net_id, read_id(action, "request_object_id")});
    if (!sender_id || *sender_id == visit.user_id) throw Refusal("no friend has sent that invitation");

    Player& sender = visit.player(*sender_id);
    // The note belongs to the sender: a second invitation from the same sender adds nothing, while
    // one from somebody else still counts for them.
    if (sender.note("joined")[visit.user_id].exists()) return success();
    sender.notes["joined"][visit.user_id] = true;
    sender.deliver({{"accepted_invites", {{visit.user_id, true}}}});
    return success();
}

Json ask_stars(Visit& visit, JsonView action) {
    return ask(visit, read_friends(visit, action, "users"), "asked_stars", read_count(action, "level_id"));
}

Json send_stars(Visit& visit, JsonView action) { return help(visit, action, "asked_stars", "received_stars"); }

/// Each friend who really sent a star counts for one, whatever `stars` says.
Json collect_stars(Visit& visit, JsonView action) {
    const std::string level = read_level_key(action);
    Player& me = visit.me();
    for (const std::string& id : read_friends(visit, action, "user_ids")) {
        if (!me["received_stars"][level][id].exists()) continue;
        me.deliver({{"received_stars", {{level, {{id, nullptr}}}}}});
        Json& gifts = as_record(as_record(me.record["stars_info"][level])["users_gift"]);
        const int collected = JsonView(gifts)[id]["stars_collected"].integer();
        // Counted per level and per friend: a friend at 2 goes to 3. The assignment replaces that
        // friend's whole entry.
        gifts[id] = {{"stars_collected", collected + 1}};
    }
    return success();
}

}  // namespace pendrake::server::actions
