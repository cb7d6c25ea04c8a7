/*
 * Reads and edits what the player's record holds about friends. Requests, gifts of money and
 * invites are records keyed by user id, so a friend occurs once in each and removal is one erase.
 * Help with a lock is keyed by level first, with the user ids below it. The gift list and the
 * mailbox are lists, and their setters replace them whole.
 */
#include "engine/json.h"
#include "engine/strings.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

MailboxEntry read_entry(JsonView entry) {
    // An unknown name falls back to a default, so the entry is still listed.
    return {.type = MailboxEntry::TYPES.find(entry["type"].text()).value_or(MailboxEntry::Type::money_invite),
            .kind = MailboxEntry::KINDS.find(entry["kind"].text()).value_or(MailboxEntry::Kind::receive),
            .user_id = entry["user_id"].text(),
            .level_id = entry["level_id"].integer()};
}

Json entry_record(const MailboxEntry& entry) {
    using enum MailboxEntry::Type;
    Json record{{"type", MailboxEntry::TYPES[entry.type]}, {"kind", MailboxEntry::KINDS[entry.kind]}};
    if (!entry.user_id.empty()) record["user_id"] = entry.user_id;
    // For other types the level id is not stored, so it reads back as 0.
    if (entry.type == send_unlock || entry.type == received_unlock) record["level_id"] = entry.level_id;
    return record;
}

}  // namespace

std::vector<FriendUnlock> UserData::asked_unlock() const {
    std::vector<FriendUnlock> requests;
    for (const auto& [user_id, level] : get("asked_unlock").members()) requests.push_back({user_id, level.integer()});
    return requests;
}

void UserData::remove_asked_unlock(const std::string& user_id) { table("asked_unlock").erase(user_id); }

std::vector<FriendUnlock> UserData::received_unlock() const {
    std::vector<FriendUnlock> unlocks;
    for (const auto& [level, friends] : get("received_unlock").members()) {
        // The level is a key and therefore text: {"12": {"u1": true, "u2": true}} gives u1 and u2,
        // each with level 12.
        for (const std::string& user_id : friends.keys()) unlocks.push_back({user_id, to_integer(level)});
    }
    return unlocks;
}

void UserData::accept_unlock(const FriendUnlock& unlock) {
    const std::string level = std::to_string(unlock.level_id);
    // The taken help sits one step deeper, under "users", where `unlock_levels` looks for it.
    // Accepting the same help twice leaves the same record.
    as_record(as_record(table("unlock_levels")[level])["users"])[unlock.user_id] = true;
    // The level's own key stays, and once its record is empty `received_unlock` yields nothing for
    // it.
    as_record(table("received_unlock")[level]).erase(unlock.user_id);
}

std::vector<std::string> UserData::unlock_levels(int level_id) const {
    return get("unlock_levels")[std::to_string(level_id)]["users"].keys();
}

std::vector<std::string> UserData::received_money() const { return get("received_money").keys(); }
void UserData::remove_received_money(const std::string& user_id) { table("received_money").erase(user_id); }
std::vector<std::string> UserData::accepted_invites() const { return get("accepted_invites").keys(); }
void UserData::remove_accepted_invite(const std::string& user_id) { table("accepted_invites").erase(user_id); }
bool UserData::invited(const std::string& user_id) const { return get("invited_friends")[user_id].exists(); }
void UserData::set_invited(const std::string& user_id) { table("invited_friends")[user_id] = true; }
std::vector<std::string> UserData::gift_friends() const { return get("gift_friends").texts(); }
void UserData::set_gift_friends(const std::vector<std::string>& user_ids) { slot("gift_friends") = user_ids; }

std::vector<MailboxEntry> UserData::mailbox() const { return get("mailbox").list(read_entry); }

void UserData::set_mailbox(const std::vector<MailboxEntry>& entries) {
    // Cleared first, so an empty `entries` empties the mailbox.
    Json& list = slot("mailbox") = Json::array();
    for (const MailboxEntry& entry : entries) list.push_back(entry_record(entry));
}

}  // namespace pendrake
