/*
 * Shows a pageable list of friends with check boxes and hands the checked ones to the network as a
 * gift or an invitation. `open` builds the rows once; after that, clicks change only the check
 * marks or the page number, and the counter, the bar and the visible page are worked out again
 * from those. A gift is reported to the server when the network's reply names the users, which can
 * be after the dialog has left the screen. An invitation's reply leads on to another dialog
 * instead.
 */
#include "windows/friends/select_friends.h"

#include <fmt/core.h>

#include <utility>

#include "config/config.h"
#include "engine/display/text_field.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "shell/services/data_manager.h"
#include "shell/services/friends.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

constexpr int COLUMN_ROWS = 5;
constexpr int PAGE_COLUMNS = 3;
constexpr int PAGE_ROWS = COLUMN_ROWS * PAGE_COLUMNS;
constexpr double COLUMN_STEP = 190;
constexpr double ROW_STEP = 60;
constexpr Duration BAR_TIME = 500ms;

// Rows fill a column downwards before the next one starts. Index 17 gives column 3 and row 2, so x
// = 570 and y = 120, which is on the second page.
Point row_position(int index) {
    const int column = index / COLUMN_ROWS;
    return {column * COLUMN_STEP, index % COLUMN_ROWS * ROW_STEP};
}

// This changes only the look and the cursor. The click listener stays, so `turn_page` has to clamp
// for itself.
void show_usable(Node& button, bool usable) {
    button.set_look({.grey = !usable});
    button.set_hand_cursor(usable);
}

}  // namespace

void SelectFriends::open() {
    clip_->clip("emblem").go_to_and_stop(PICKER_TYPES[params_.type]);
    set_text("title_txt", is_gift() ? "1" : "2");
    set_text("check_box_all/txt", "7");
    set_text("empty_txt", is_gift() ? "no_gifts" : "no_invitations");

    sound_on_hover(clip_->part("button_close"));
    add_button("button_action", is_gift() ? "5" : "6", LIVELY_BUTTON, [this] { send_to_checked(); });
    on_click("button_left", [this] { turn_page(-1); });
    on_click("button_right", [this] { turn_page(1); });
    on_click("check_box_all", [this] { toggle_all(); });
    clip_->part("check_box_all").set_hand_cursor(true);

    // Read before the first `update_page`, which moves the holder. The rows must exist by then
    // too, since the page count and the visibility come from them.
    first_page_x_ = clip_->part("users_holder").x();
    build_rows();
    update_page();
    update_progress();
}

void SelectFriends::handler_window_close() {
    close();
    send(SOUND_EVENT, sound_effect("button_click"));
}

int SelectFriends::page_count() const {
    // Rounds up: 31 rows give 45 / 15 = 3 pages. An empty list still counts as one page, so the
    // label reads "1 / 1" and the clamp in `turn_page` has a valid range.
    return std::max(1, (static_cast<int>(rows_.size()) + PAGE_ROWS - 1) / PAGE_ROWS);
}

// Covers the rows of every page, not just the visible one, in list order.
std::vector<std::string> SelectFriends::checked_ids() const {
    std::vector<std::string> ids;
    for (const auto& row : rows_) {
        if (row->is_checked()) ids.push_back(row->get_user_id());
    }
    return ids;
}

void SelectFriends::build_rows() {
    Clip& holder = clip_->clip("users_holder");
    // Friends who were invited already would bring no coins, so the picker neither lists nor counts them.
    const std::vector<std::string> friends = is_gift() ? record_.gift_friends() : friends_.get_invitable_friends();
    for (const std::string& id : friends) {
        // The size before the row is added is the new row's index.
        const Point position = row_position(static_cast<int>(rows_.size()));
        UserInviteSmall& row = *rows_.emplace_back(make_row_(id));
        scope_.listen(row, CHECKBOX_CHECKED, [this] { update_progress(); });
        holder.add(share(row.clip()), position);
        row.photo_load();
    }
    clip_->part("nobody").set_visible(rows_.empty());
    clip_->part("vacancies").set_visible(!rows_.empty());
}

void SelectFriends::update_page() {
    // Pages lie side by side in one holder. The offset is taken from the first page's x rather
    // than from the current one, so repeated turns do not add up: page 2 is at 2 * 3 * 190 = 1140
    // to the left.
    clip_->part("users_holder").set_x(first_page_x_ - page_ * PAGE_COLUMNS * COLUMN_STEP);
    int index = 0;
    for (const auto& row : rows_) row->clip().set_visible(index++ / PAGE_ROWS == page_);

    clip_->text("page_txt").set_text(fmt::format("{} / {}", page_ + 1, page_count()));
    show_usable(clip_->part("button_left"), page_ > 0);
    show_usable(clip_->part("button_right"), page_ < page_count() - 1);
}

void SelectFriends::turn_page(int step) {
    page_ = std::clamp(page_ + step, 0, page_count() - 1);
    update_page();
}

void SelectFriends::toggle_all() {
    Clip& box = clip_->clip("check_box_all");
    // The box's own label decides, whatever mix of rows is checked. `update_check_box` sends no
    // event, so the progress is updated once at the end and not for each row.
    const bool checked = box.label() == "off";
    box.go_to_and_stop(checked ? "on" : "off");
    for (const auto& row : rows_) row->update_check_box(checked);
    update_progress();
}

void SelectFriends::update_progress() {
    const auto count = std::ssize(checked_ids());
    set_text("info_txt", is_gift() ? "3" : "4", {count * config_->money_invite});

    Node& mask = clip_->part("invite_mask");
    // The mask slides in from the left: with 3 of 12 rows checked, `filled` is 0.25 and x goes to
    // -0.75 of the width; with all checked it is 0. An empty list would divide by zero.
    const double filled = rows_.empty() ? 0 : static_cast<double>(count) / static_cast<double>(rows_.size());
    // Without this, quick clicks would leave several animations pulling at the same x.
    mask.cancel_tweens();
    scope_.tween(mask, BAR_TIME).x(mask.width() * (filled - 1)).ease(Ease::cubic_out);
}

void SelectFriends::send_to_checked() {
    const std::string message = ui_.phrases.get_phrase(phrase(is_gift() ? "8" : "9")).text;
    if (is_gift()) {
        // Set before the call, so that even an immediate reply is accepted. It also keeps the
        // dialog alive after closing, through `awaits_reply`.
        gift_sent_ = true;
        front_end_.send_notification({.call_id = "send_gift", .message = message, .users = checked_ids()});
    } else {
        front_end_.show_invite({.message = message, .users = checked_ids()});
    }
    send(SOUND_EVENT, sound_effect("button_click"));
}

void SelectFriends::notification_reply(FriendsReply& reply) {
    if (!is_gift()) {
        if (is_open() && reply.users && !reply.users->empty()) close_and_show({.window_id = "money_invite_pending"});
        return;
    }
    // A cancelled box is an answer too: whatever comes after it belongs to another dialog.
    if (!std::exchange(gift_sent_, false)) return;
    // Taken out of the reply, so that no later dialog reports the same friends.
    if (reply.users) report_gifts(std::exchange(*reply.users, {}));
}

// Sends the ids as one string, such as "12,34", and takes them off the list of friends who can
// still get a gift. An id that is not on the list changes nothing there. It touches neither the
// clip nor `scope_`, so it also works after the dialog has left.
void SelectFriends::report_gifts(const std::vector<std::string>& user_ids) {
    server_.server_request({{"gift_money", true}, {"user_ids", join(user_ids, ",")}});
    std::vector<std::string> remaining = record_.gift_friends();
    for (const std::string& id : user_ids) std::erase(remaining, id);
    record_.set_gift_friends(remaining);
}

}  // namespace pendrake
