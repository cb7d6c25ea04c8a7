/*
 * Fills four small notices about friends with text and buttons; the one for newly invited friends
 * also pays the player when it closes.
 */
#include "windows/friends/friend_notices.h"

#include "config/config.h"
#include "shell/services/data_manager.h"
#include "shell/services/friends.h"

namespace pendrake {

void FriendsInvited::open() {
    // The list and the sum are fixed here, so that the close pays exactly what the text announced:
    // three friends at 100 coins make 300.
    users_ = friends_.get_new_invite_users(params_.users);
    coins_ = std::ssize(users_) * config_->money_invite;
    set_text("title_txt", "1");
    set_text("info_txt", "2", {users_.size(), coins_});
    add_button("button_continue", "3", [this] { handler_window_close(); });
}

void FriendsInvited::handler_window_close() {
    // Marking the friends as invited goes with the payment, and both are saved together, so that
    // the same friends are not paid for again.
    for (const std::string& user_id : users_) record_.set_invited(user_id);
    record_.add_money(coins_);
    server_.save_user_data({UserKey::invited_friends, UserKey::money});
    send(UPDATE_MONEY);
    close();
}

void MoneyInvitePending::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    add_button("button_continue", "2", [this] { close(); });
}

void NoGiftFriends::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    add_button("button_invite", "2",
               [this] { close_and_show({.window_id = "select_friends", .type = PickerType::invite}); });
}

void GiftReceived::open() {
    set_text("title_txt", "1");
    set_text("info_txt", "2");
    add_button("button_yes", "3", [this] { close(); });
    add_button("button_no", "4", [this] { close(); });
}

}  // namespace pendrake
