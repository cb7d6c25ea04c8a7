#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Pays for the friends who were newly invited, by whichever button it is closed.
class FriendsInvited : public GameWindow {
public:
    explicit FriendsInvited(GameData& game_data) : GameWindow(game_data, "FriendsInvited") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override;

    /// Those of the request who have not been paid for since it was made.
    std::vector<std::string> users_;
    Coins coins_ = 0;
};

/// Says that the invited friends will bring coins later.
class MoneyInvitePending : public GameWindow {
public:
    explicit MoneyInvitePending(GameData& game_data) : GameWindow(game_data, "MoneyInvitePending") {}

private:
    void open() override;
};

/// Says that there is nobody to send a gift to, and leads to the invitations.
class NoGiftFriends : public GameWindow {
public:
    explicit NoGiftFriends(GameData& game_data) : GameWindow(game_data, "NoGiftFriends") {}

private:
    void open() override;
};

/// Announces a gift. Either answer only closes it.
class GiftReceived : public GameWindow {
public:
    explicit GiftReceived(GameData& game_data) : GameWindow(game_data, "GiftReceived") {}

private:
    void open() override;
};

}  // namespace pendrake
