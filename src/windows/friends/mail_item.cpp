/*
 * Builds one row of the mailbox from its entry and carries out what its button offers. The entry's
 * type decides the text, the button's action and whether a friend or an icon is shown. Taking
 * something changes the record and tells the server at once, while an answer to a friend is
 * reported only when the notification's reply confirms it. The row never removes itself: it sends
 * REMOVE_ITEM with its id, and its owner must keep it alive, since the action goes on afterwards.
 */
#include "windows/friends/mail_item.h"

#include <algorithm>
#include <utility>

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/text_field.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "shell/services/data_manager.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"
#include "shell/services/roster.h"

namespace pendrake {
namespace {

constexpr Duration PROFILE_RETRY = 5s;

std::string full_name(const UserInfo& user) {
    // With one of the names missing, the other stands alone, without a space.
    if (user.first_name.empty() || user.last_name.empty()) return user.first_name + user.last_name;
    return user.first_name + " " + user.last_name;
}

}  // namespace

MailItem::MailItem(const UiKit& ui, const Machine& machine, const Roster& roster, UserData& record, DataManager& server,
                   PlatformApi& front_end, const Config& config, MailboxEntry entry, int id)
    : Widget(ui.bundle, "MailItem"),
      ui_(ui),
      roster_(roster),
      record_(record),
      server_(server),
      front_end_(front_end),
      config_(config),
      entry_(std::move(entry)),
      id_(id),
      photo_loader_(machine),
      scope_(ui.scheduler) {
    // This one name serves as the clip's name and as the emblem's frame, so the artwork needs a
    // frame for every type.
    const std::string_view type = MailboxEntry::TYPES[entry_.type];
    clip_->set_name(std::string(type));
    clip_->clip("emblem").go_to_and_stop(type);
    using enum MailboxEntry::Type;
    // These two types concern no particular friend, so they get the plain lines here and an icon
    // below in place of the portrait.
    const bool from_friend = entry_.type != send_money && entry_.type != money_invite;
    clip_->clip("lines").go_to_and_stop(from_friend ? "named" : "plain");

    switch (entry_.type) {
        case send_unlock: add_action("2", "3", &MailItem::send_unlock); break;
        case received_unlock: add_action("4", "5", &MailItem::take_unlock); break;
        case received_money: add_action("6", "5", &MailItem::take_gift, config_->money_gift); break;
        case accepted_invites: add_action("7", "5", &MailItem::take_invite_reward, config_->money_invite); break;
        case send_money: add_action("8", "3", &MailItem::send_money); break;
        case money_invite: add_action("9", "5", &MailItem::invite); break;
    }

    if (entry_.type == send_money) {
        show_icon("IconSendMoney");
    } else if (entry_.type == money_invite) {
        show_icon("IconMoneyInvite");
    } else {
        show_friend();
    }
}

void MailItem::show_icon(std::string_view clip_name) {
    clip_->part("portrait").set_visible(false);
    clip_->clip("icon_holder").add(ui_.bundle.make(clip_name));
}

/// The name and the picture come with the friend's profile, which may still be on its way.
void MailItem::show_friend() {
    const auto profile = roster_.users_info.find(entry_.user_id);
    if (profile == roster_.users_info.end()) {
        // Tries again until the profile is there. The scope holds the wait, and the row has
        // neither name nor picture until then.
        scope_.after(PROFILE_RETRY, [this] { show_friend(); });
        return;
    }
    clip_->text("name_txt").set_text(full_name(profile->second));
    const auto side = static_cast<int>(clip_->part("photo_mask").width());
    // init has to come first, because it sets the address and allows the one load that photo_load
    // then starts.
    photo_loader_.init(profile->second.pic_big, side, side);
    photo_loader_.photo_load();
    clip_->clip("image_holder").add(photo_loader_.clip());
}

// Sets the row's text and ties its button to one of the methods below. The coins, where given,
// become a value of the text, so the sum shown comes from the same setting that the action pays
// out.
void MailItem::add_action(const char* message, const char* label, void (MailItem::*action)(),
                          std::optional<int> coins) {
    TextKey text{"game_windows", "mailbox", message};
    if (coins) text.values.emplace_back(*coins);
    ui_.phrases.update_text(clip_->text("info_txt"), text);

    Clip& button = clip_->clip("button_action");
    button.make_button();
    ui_.phrases.update_text(button.text("txt"), {"game_windows", "mailbox", label});
    scope_.listen(button, CLICK, [this, action] { (this->*action)(); });
}

void MailItem::send_unlock() {
    // Set before the call, since a reply that came during it would otherwise be ignored. The row
    // stays listed until notification_reply sees that the friend was reached.
    notification_sent_ = true;
    front_end_.send_notification({.call_id = "send_unlock",
                                  .message = raw_text("mailbox", "4"),
                                  .users = std::vector{entry_.user_id},
                                  .user_id = entry_.user_id,
                                  .level_id = entry_.level_id});
}

void MailItem::take_unlock() {
    // The owner writes the mailbox back without this entry while this runs. The row itself lives
    // on, so id_ and entry_ can still be used below.
    send(REMOVE_ITEM, {id_});
    record_.accept_unlock({entry_.user_id, entry_.level_id});
    server_.save_user_data({UserKey::received_unlock, UserKey::unlock_levels});
}

void MailItem::take_gift() {
    add_money(config_->money_gift);
    send(REMOVE_ITEM, {id_});
    record_.remove_received_money(entry_.user_id);
    // The game server credits the gift itself, so there is nothing to save.
    server_.server_request({{"received_money", true}, {"user_id", entry_.user_id}});
}

// Unlike a gift of money, this reward is saved from here, so the money is among the saved keys
// together with the shortened list.
void MailItem::take_invite_reward() {
    send(REMOVE_ITEM, {id_});
    add_money(config_->money_invite);
    record_.remove_accepted_invite(entry_.user_id);
    server_.save_user_data({UserKey::money, UserKey::accepted_invites});
}

void MailItem::send_money() {
    // The window closes first, and then either the game's own picker opens or the network's box
    // does. The row must outlast the window to receive the reply from that box.
    send(WINDOW_CLOSE);
    if (!network_picks_friends())
        return send(SHOW_WINDOW, {.window_id = "select_friends", .type = PickerType::gift_money});
    notification_sent_ = true;
    front_end_.send_notification({.call_id = "gift_money", .message = raw_text("select_friends", "8")});
}

void MailItem::invite() {
    send(WINDOW_CLOSE);
    if (!network_picks_friends()) return send(SHOW_WINDOW, {.window_id = "select_friends", .type = PickerType::invite});
    // notification_sent_ stays false, as this row does nothing with an answer.
    front_end_.show_invite({.message = raw_text("mailbox", "13")});
}

// Each row is offered every reply, and the flag tells whether this one had asked. A gift goes to
// the server with all chosen friends in one list, such as "12,34". An unlock counts only if the
// entry's own friend is among those chosen; otherwise the row stays and can be used again.
void MailItem::notification_reply(const FriendsReply& reply) {
    // A cancelled box is an answer too, or the row would take the answer to some later notification for its own.
    if (!std::exchange(notification_sent_, false) || !reply.users || reply.users->empty()) return;

    if (entry_.type == MailboxEntry::Type::send_money) {
        server_.server_request({{"gift_money", true}, {"user_ids", join(*reply.users, ",")}});
    } else if (std::ranges::count(*reply.users, entry_.user_id) > 0) {
        report_unlock();
    }
}

// Comes only after a confirmed notification, so the request for help is not struck from the record
// while the friend has heard nothing.
void MailItem::report_unlock() {
    send(REMOVE_ITEM, {id_});
    server_.server_request({{"send_unlock", true}, {"user_id", entry_.user_id}, {"level_id", entry_.level_id}});
    record_.remove_asked_unlock(entry_.user_id);
}

void MailItem::add_money(Coins coins) {
    record_.add_money(coins);
    // Sent after the record has changed, so that a listener which reads the balance finds the new
    // one.
    send(UPDATE_MONEY);
}

bool MailItem::network_picks_friends() const { return front_end_.picks_friends(); }

std::string MailItem::raw_text(const char* group, const char* phrase_id) const {
    return ui_.phrases.get_phrase({"game_windows", group, phrase_id}).text;
}

}  // namespace pendrake
