#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Config;
class DataManager;
class Friends;

/// Pays for the friends who were newly invited, by whichever button it is closed.
class FriendsInvited : public GameWindow {
public:
    FriendsInvited(const UiKit& ui, const Friends& friends, UserData& record, DataManager& server, const Config& config)
        : GameWindow(ui, "FriendsInvited"), friends_(friends), record_(record), server_(server), config_(config) {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override;

    const Friends& friends_;
    UserData& record_;
    DataManager& server_;
    const Config& config_;
    /// Those of the request who have not been paid for since it was made.
    std::vector<std::string> users_;
    Coins coins_ = 0;
};

/// Says that the invited friends will bring coins later.
class MoneyInvitePending : public GameWindow {
public:
    explicit MoneyInvitePending(const UiKit& ui) : GameWindow(ui, "MoneyInvitePending") {}

private:
    void open() override;
};

/// Says that there is nobody to send a gift to, and leads to the invitations.
class NoGiftFriends : public GameWindow {
public:
    explicit NoGiftFriends(const UiKit& ui) : GameWindow(ui, "NoGiftFriends") {}

private:
    void open() override;
};

/// Announces a gift. Either answer only closes it.
class GiftReceived : public GameWindow {
public:
    explicit GiftReceived(const UiKit& ui) : GameWindow(ui, "GiftReceived") {}

private:
    void open() override;
};

}  // namespace pendrake
