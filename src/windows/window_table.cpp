#include "windows/window_table.h"

#include "windows/friends/friend_notices.h"
#include "windows/friends/mail_box.h"
#include "windows/friends/select_friends.h"
#include "windows/friends/share_friends.h"
#include "windows/level/level_complete.h"
#include "windows/level/level_failed.h"
#include "windows/level/level_help.h"
#include "windows/level/level_menu.h"
#include "windows/progress/game_finished.h"
#include "windows/progress/unexpected_present.h"
#include "windows/progress/warning_reset.h"
#include "windows/settings/options.h"
#include "windows/settings/select_language.h"
#include "windows/shop/ask_unlock.h"
#include "windows/shop/buy_boosters.h"
#include "windows/shop/buy_hearts.h"
#include "windows/shop/buy_money.h"
#include "windows/shop/notices.h"
#include "windows/shop/super_deal.h"

namespace pendrake {

std::span<const WindowKind> window_table() {
    using enum WindowKind::Occasion;
    static const std::vector<WindowKind> table{
        // Levels.
        {"level_complete", create_window<LevelComplete>},
        {"level_failed", create_window<LevelFailed>, running_level},
        {"hidden_complete", create_window<HiddenComplete>},
        {"level_menu", create_window<LevelMenu>, running_level, WindowKind::Placement::top_right},
        {"level_help", create_window<LevelHelp>, running_level},
        {"game_exit", create_window<GameExit>, running_level},

        // Presents and the end of the game.
        {"unexpected_present", create_window<UnexpectedPresent>},
        {"game_finished", create_window<GameFinished>},
        {"warning_reset", create_window<WarningReset>},

        // Shops and offers.
        {"buy_money", create_window<BuyMoney>},
        {"buy_hearts", create_window<BuyHearts>},
        {"no_hearts", create_window<NoHearts>},
        {"super_deal", create_window<SuperDeal>},
        {"buy_boosters", create_window<BuyBoosters>, running_level},
        {"ask_unlock", create_window<AskUnlock>},
        {"level_locked", create_window<LevelLocked>},
        {"purchase_complete", create_window<PurchaseComplete>},
        {"purchase_failed", create_window<PurchaseFailed>},
        {"no_coins", create_window<NoCoins>},
        {"no_coins2", create_window<NoCoins2>},

        // Settings.
        {"options", dialogs::create_options},
        {"select_language", create_window<SelectLanguage>},

        // Friends.
        // The map asks for the mailbox again after every letter that is taken.
        {.window_id = "mailbox", .create = create_window<MailBox>, .single = true},
        {"share_friends", create_window<ShareFriends>},
        {"friends_invited", create_window<FriendsInvited>},
        {"money_invite_pending", create_window<MoneyInvitePending>},
        {"no_gift_friends", create_window<NoGiftFriends>},
        {"gift_received", create_window<GiftReceived>},
        {"select_friends", create_window<SelectFriends>},
    };
    return table;
}

}  // namespace pendrake
