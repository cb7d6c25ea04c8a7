#pragma once

#include <functional>

#include "windows/friends/mail_item.h"
#include "windows/game_window.h"

namespace pendrake {

/// The player's mail on two tabs: what there is to take, and what there is to send.
class MailBox : public GameWindow {
public:
    /// Makes an entry's row, with the services that the rows use.
    using MakeRow = std::function<std::unique_ptr<MailItem>(MailboxEntry entry, int id)>;

    MailBox(const UiKit& ui, UserData& record, MakeRow make_row);

    void notification_reply(FriendsReply& reply) override;

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }
    void on_leave() override;
    bool awaits_reply() const override;

    void add_row(const MailboxEntry& entry);
    void remove_row(int id);
    void show_tab(MailboxEntry::Kind tab);
    void show_empty_notice();

    UserData& record_;
    MakeRow make_row_;
    Clip& holder_;
    double list_height_;
    MailboxEntry::Kind tab_ = MailboxEntry::Kind::receive;
    /// By id. A row that was removed stays here, since it asks for that in the middle of its action.
    std::vector<std::unique_ptr<MailItem>> rows_;
    /// The rows of both tabs that were not removed.
    std::vector<MailItem*> listed_;
    /// Outlasts the close, after which a row may still get its answer.
    Scope rows_scope_;
};

}  // namespace pendrake
