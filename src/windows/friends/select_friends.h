#pragma once

#include <deque>

#include "windows/friends/user_invite_small.h"
#include "windows/game_window.h"

namespace pendrake {

/// The friend picker: pages of friends to check, who are then sent a gift of coins or an invitation.
class SelectFriends : public GameWindow {
public:
    explicit SelectFriends(GameData& game_data) : GameWindow(game_data, "SelectFriends") {}

    void update_page();
    void notification_reply(FriendsReply& reply) override;

private:
    void open() override;
    void handler_window_close() override;
    bool awaits_reply() const override { return gift_sent_; }

    bool is_gift() const { return params_.type == PickerType::gift_money; }
    int page_count() const;
    std::vector<std::string> checked_ids() const;

    void build_rows();
    void turn_page(int step);
    void toggle_all();
    void update_progress();
    void send_to_checked();
    void report_gifts(const std::vector<std::string>& user_ids);

    std::deque<UserInviteSmall> rows_;
    int page_ = 0;
    double first_page_x_ = 0;
    bool gift_sent_ = false;
};

}  // namespace pendrake
