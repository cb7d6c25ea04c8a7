/*
 * Applies and takes back friends' entries in the record and in its unseen copy, which is merged in
 * again after a save has replaced whole keys.
 */
#include "server/player.h"

namespace pendrake::server {

void Player::deliver(const Json& mail) {
    record.merge_patch(mail);
    notes["unseen_mail"].merge_patch(mail);
}

void Player::restore_unseen_mail() {
    if (notes.contains("unseen_mail")) record.merge_patch(notes["unseen_mail"]);
}

void Player::mark_mail_seen() { notes.erase("unseen_mail"); }

bool Player::take(const std::string& table, const std::string& friend_id) {
    if (!(*this)[table][friend_id].exists()) return false;
    record[table].erase(friend_id);
    // Were the unseen copy left, the next restore would bring the entry back.
    if (note("unseen_mail")[table].is_record()) notes["unseen_mail"][table].erase(friend_id);
    return true;
}

}  // namespace pendrake::server
