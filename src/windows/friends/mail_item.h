#pragma once

#include "shell/services/game_events.h"
#include "shell/services/platform_events.h"
#include "shell/services/widget.h"
#include "utils/photo_loader.h"

namespace pendrake {

class Config;
class DataManager;
class PlatformApi;
struct Roster;

struct MailItemId {
    int id = 0;
};

/// A row has done its work, and asks the mailbox to take it away.
inline constexpr EventType<MailItemId> REMOVE_ITEM{"REMOVE_ITEM"};

/// One row of the mailbox: a picture, the friend's name, a message and a button. It also sends WINDOW_CLOSE,
/// SHOW_WINDOW and UPDATE_MONEY.
class MailItem : public Widget {
public:
    /// The machine is for the friend's picture.
    MailItem(const UiKit& ui, const Machine& machine, const Roster& roster, UserData& record, DataManager& server,
             PlatformApi& front_end, const Config& config, MailboxEntry entry, int id);

    int get_id() const { return id_; }
    const MailboxEntry& entry() const { return entry_; }
    bool notification_sent() const { return notification_sent_; }

    void notification_reply(const FriendsReply& reply);
    /// Ends its button and its wait for the friend's profile. It still takes the answer to its notification.
    void close_window() { scope_.cancel(); }

private:
    void show_icon(std::string_view clip_name);
    void show_friend();
    void add_action(const char* message, const char* label, void (MailItem::*action)(), std::optional<int> coins = {});

    void send_unlock();
    void take_unlock();
    void take_gift();
    void take_invite_reward();
    void send_money();
    void invite();

    void report_unlock();
    void add_money(Coins coins);
    /// The network has its own boxes for picking friends.
    bool network_picks_friends() const;
    std::string raw_text(const char* group, const char* phrase_id) const;

    const UiKit ui_;
    const Roster& roster_;
    UserData& record_;
    DataManager& server_;
    PlatformApi& front_end_;
    const Config& config_;
    MailboxEntry entry_;
    int id_;
    bool notification_sent_ = false;
    PhotoLoader photo_loader_;
    Scope scope_;
};

}  // namespace pendrake
