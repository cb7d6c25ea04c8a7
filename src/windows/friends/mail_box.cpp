/*
 * Shows the player's mail as rows on two tabs and keeps the stored mailbox in step with them.
 * Opening makes a row for each entry; a row then does its own work and asks by event to be
 * removed. Removal takes the row off the list and its entry out of the record, then draws the tab
 * again. Replies to notifications are offered to every row ever made, since a row may still wait
 * for one after the window has closed.
 */
#include "windows/friends/mail_box.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/bundle.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

using Kind = MailboxEntry::Kind;

constexpr int ROWS_IN_VIEW = 4;

}  // namespace

MailBox::MailBox(const UiKit& ui, UserData& record, MakeRow make_row)
    : GameWindow(ui, "MailBox"),
      record_(record),
      make_row_(std::move(make_row)),
      holder_(clip_->clip("mailbox_holder")),
      list_height_(holder_.height()),
      rows_scope_(ui.scheduler) {}

void MailBox::open() {
    set_text("title_txt", "1");
    add_button("button_receive_tab", "11", [this] { show_tab(Kind::receive); });
    add_button("button_send_tab", "12", [this] { show_tab(Kind::send); });
    for (const MailboxEntry& entry : record_.mailbox()) add_row(entry);
    show_tab(params_.tab.value_or(Kind::receive));
}

void MailBox::add_row(const MailboxEntry& entry) {
    // The id is the row's index in rows_, which remove_row relies on, so nothing may be erased
    // from rows_.
    const auto id = static_cast<int>(rows_.size());
    MailItem& row = *rows_.emplace_back(make_row_(entry, id));
    listed_.push_back(&row);
    relay(row, WINDOW_CLOSE, SHOW_WINDOW, UPDATE_MONEY);
    rows_scope_.listen(row, REMOVE_ITEM, [this](const MailItemId& item) { remove_row(item.id); });
}

void MailBox::remove_row(int id) {
    MailItem& row = *rows_.at(static_cast<std::size_t>(id));
    row.close_window();
    std::erase(listed_, &row);

    std::vector<MailboxEntry> mailbox = record_.mailbox();
    // Takes out every entry that equals the row's, not just one.
    std::erase(mailbox, row.entry());
    record_.set_mailbox(mailbox);

    // Drawing again moves the later rows up, and a fifth one comes into view.
    show_tab(tab_);
    send(UPDATE_MAILBOX);
}

void MailBox::show_tab(Kind tab) {
    tab_ = tab;
    clip_->clip("tabs_bg").go_to_and_stop(MailboxEntry::KINDS[tab]);
    holder_.remove_children();

    int place = 0;
    for (const MailItem* row : listed_) {
        if (row->entry().kind != tab || place == ROWS_IN_VIEW) continue;
        const double height = row->clip().part("card").height();
        // The gaps share what four cards leave of the height: with 430 and cards of 100, the gap
        // is 10 and the rows stand at 0, 110, 220 and 330.
        const double gap = std::floor((list_height_ - ROWS_IN_VIEW * height) / (ROWS_IN_VIEW - 1));
        holder_.add(share(row->clip()), {0, place++ * (height + gap)});
    }
    if (place == 0) show_empty_notice();
}

void MailBox::show_empty_notice() {
    const ClipPtr notice = holder_.add(ui_.bundle.make("MailboxEmpty"));
    ui_.phrases.update_text(notice->text("txt"), phrase("10"));
}

void MailBox::notification_reply(FriendsReply& reply) {
    for (const auto& row : rows_) row->notification_reply(reply);
}

void MailBox::on_leave() {
    for (const auto& row : rows_) row->close_window();
}

// Removed rows are not asked, because they are no longer in listed_.
bool MailBox::awaits_reply() const { return std::ranges::any_of(listed_, &MailItem::notification_sent); }

}  // namespace pendrake
