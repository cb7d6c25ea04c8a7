/*
 * Declares the friend picker, which owns its rows and borrows its services. The base class drives
 * it: `init` stores the request and calls `open`, and replies come in through
 * `notification_reply`. The borrowed objects must outlive the dialog, which can live on after it
 * is closed.
 */
#pragma once

#include <functional>

#include "windows/friends/user_invite_small.h"
#include "windows/game_window.h"

namespace pendrake {

class Config;
class DataManager;
class Friends;
class PlatformApi;

/// The friend picker: pages of friends to check, who are then sent a gift of coins or an invitation.
class SelectFriends : public GameWindow {
public:
    /// Makes a friend's row, with the services that the rows use.
    using MakeRow = std::function<std::unique_ptr<UserInviteSmall>(std::string user_id)>;

    SelectFriends(const UiKit& ui, const Friends& friends, UserData& record, DataManager& server,
                  PlatformApi& front_end, const Config& config, MakeRow make_row)
        : GameWindow(ui, "SelectFriends"),
          friends_(friends),
          record_(record),
          server_(server),
          front_end_(front_end),
          config_(config),
          make_row_(std::move(make_row)) {}

    void update_page();
    void notification_reply(FriendsReply& reply) override;

private:
    void open() override;
    void handler_window_close() override;
    // Holds back the release of a closed dialog until the gift is answered or the base class's
    // time limit has passed.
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

    const Friends& friends_;
    UserData& record_;
    DataManager& server_;
    PlatformApi& front_end_;
    const Config& config_;
    MakeRow make_row_;
    // In list order: the index alone decides a row's page and place.
    std::vector<std::unique_ptr<UserInviteSmall>> rows_;
    // Counted from 0 and kept below `page_count()` by `turn_page`.
    int page_ = 0;
    double first_page_x_ = 0;
    // True from sending a gift until the next reply, so one sending takes one reply.
    bool gift_sent_ = false;
};

}  // namespace pendrake
