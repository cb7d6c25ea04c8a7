/*
 * Ties each window id to a function that builds its dialog out of the services in GameData.
 * Dialogs that take the same arguments share a function template, and the others have a function
 * or lambda of their own, all ending in make(). Services that GameData holds behind pointers are
 * dereferenced as the dialog is built, so they must be set before a window that uses them is
 * requested. window_table() builds the list on its first call and hands out a view of it.
 */
#include "windows/window_table.h"

#include "shell/services/boosters.h"
#include "shell/services/data_manager.h"
#include "shell/services/friends.h"
#include "shell/services/game_data.h"
#include "shell/services/lives.h"
#include "shell/services/loading.h"
#include "shell/services/platform_api.h"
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
namespace {

// The caller names the dialog and the compiler deduces the services. The result is a pointer to
// the base class, so that every creator has the one signature that WindowKind::create accepts.
template <class Dialog, class... Services>
std::unique_ptr<GameWindow> make(Services&&... services) {
    // Forwarding passes the services on as references where they came as such. BuyMoney and
    // BuyHearts, for example, store those references, so the services must outlive the window.
    return std::make_unique<Dialog>(std::forward<Services>(services)...);
}

/// A dialog that needs nothing but the kit.
template <class Dialog>
std::unique_ptr<GameWindow> plain(GameData& game_data) {
    return make<Dialog>(game_data.ui());
}

// For dialogs built from the kit, the boosters and the config, in that order. An instance such as
// unlocking<AskUnlock> is an ordinary function, so the table can hold its address directly.
template <class Dialog>
std::unique_ptr<GameWindow> unlocking(GameData& game_data) {
    return make<Dialog>(game_data.ui(), *game_data.boosters, game_data.config);
}

// Both option dialogs are built here, so their constructors have to accept the same arguments in
// the same order.
template <class Dialog>
std::unique_ptr<GameWindow> settings(GameData& game_data) {
    return make<Dialog>(game_data.ui(), game_data.user_data, *game_data.data_manager, game_data.system,
                        game_data.config);
}

/// The short dialog on OK and in the standalone edition, the full one elsewhere.
std::unique_ptr<GameWindow> create_options(GameData& game_data) {
    // Either condition is enough for the short dialog.
    if (game_data.platformApi->sets_language() || game_data.config->standalone.active)
        return settings<dialogs::Options2>(game_data);
    return settings<dialogs::Options>(game_data);
}

std::unique_ptr<GameWindow> create_mailbox(GameData& game_data) {
    // The mailbox receives a function that makes its letters, so it need not be given everything
    // that a MailItem uses. That function holds game_data by reference and runs later, whenever a
    // letter is needed, so game_data must outlive the mailbox.
    return make<MailBox>(game_data.ui(), game_data.user_data, [&game_data](MailboxEntry entry, int id) {
        return std::make_unique<MailItem>(game_data.ui(), game_data, game_data.roster, game_data.user_data,
                                          *game_data.data_manager, *game_data.platformApi, game_data.config,
                                          std::move(entry), id);
    });
}

std::unique_ptr<GameWindow> create_select_friends(GameData& game_data) {
    // As with the mailbox, the window is given a function that builds its entries, here one for
    // each user id it passes in. It too keeps a reference to game_data for as long as the window
    // holds it.
    return make<SelectFriends>(game_data.ui(), *game_data.friends, game_data.user_data, *game_data.data_manager,
                               *game_data.platformApi, game_data.config, [&game_data](std::string user_id) {
                                   return std::make_unique<UserInviteSmall>(game_data, game_data.roster,
                                                                            std::move(user_id));
                               });
}

}  // namespace

// The span points into a static vector, so it stays valid after the call and callers need not copy
// the table.
std::span<const WindowKind> window_table() {
    using enum WindowKind::Occasion;
    // Most entries are positional and follow the order of WindowKind's fields: id, creator,
    // occasion, placement, single. Reordering those fields means going through this list as well.
    // The lambdas must capture nothing, because create is a plain function pointer; whatever a
    // dialog needs has to come through GameData.
    static const std::vector<WindowKind> table{
        // Levels.
        {"level_complete",
         [](GameData& game_data) {
             // No occasion follows this creator, so the entry keeps any_time, unlike level_failed
             // below, which is tied to the running level.
             return make<LevelComplete>(game_data.ui(), game_data.user_data, game_data.config);
         }},
        {"level_failed",
         [](GameData& game_data) {
             return make<LevelFailed>(game_data.ui(), *game_data.boosters, *game_data.data_manager, game_data.config);
         },
         running_level},
        {"hidden_complete", plain<HiddenComplete>},
        {"level_menu", plain<LevelMenu>, running_level, WindowKind::Placement::top_right},
        {"level_help", plain<LevelHelp>, running_level},
        {"game_exit", plain<GameExit>, running_level},

        // Presents and the end of the game.
        {"unexpected_present",
         [](GameData& game_data) {
             return make<UnexpectedPresent>(game_data.ui(), *game_data.boosters, game_data.user_data, game_data.config);
         }},
        {"game_finished", plain<GameFinished>},
        {"warning_reset", [](GameData& game_data) { return make<WarningReset>(game_data.ui(), *game_data.boosters); }},

        // Shops and offers.
        {"buy_money",
         [](GameData& game_data) {
             // Only the platform is taken as mutable here; the shop reads friends, user data and
             // config through const references.
             return make<BuyMoney>(game_data.ui(), *game_data.platformApi, *game_data.friends, game_data.user_data,
                                   game_data.config);
         }},
        {"buy_hearts",
         [](GameData& game_data) {
             // Lives and the platform go in as mutable references, so the shop acts on the game's
             // own objects and not on copies.
             return make<BuyHearts>(game_data.ui(), *game_data.lives, *game_data.platformApi, game_data.config);
         }},
        {"no_hearts", plain<NoHearts>},
        {"super_deal",
         [](GameData& game_data) { return make<SuperDeal>(game_data.ui(), *game_data.platformApi, game_data.config); }},
        {"buy_boosters",
         [](GameData& game_data) { return make<BuyBoosters>(game_data.ui(), *game_data.boosters, game_data.config); },
         running_level},
        {"ask_unlock", unlocking<AskUnlock>},
        {"level_locked", unlocking<LevelLocked>},
        {"purchase_complete", plain<PurchaseComplete>},
        {"purchase_failed", plain<PurchaseFailed>},
        {"no_coins", plain<NoCoins>},
        {"no_coins2", plain<NoCoins2>},

        // Settings.
        {"options", create_options},
        {"select_language",
         [](GameData& game_data) {
             // These are the services that settings() passes, less the system, which is why this
             // dialog has a lambda of its own.
             return make<SelectLanguage>(game_data.ui(), game_data.user_data, *game_data.data_manager,
                                         game_data.config);
         }},

        // Friends.
        // The map asks for the mailbox again after every letter that is taken.
        {.window_id = "mailbox", .create = create_mailbox, .single = true},
        {"share_friends",
         [](GameData& game_data) {
             return make<ShareFriends>(game_data.ui(), *game_data.loading, *game_data.platformApi,
                                       game_data.loading_params, game_data.config);
         }},
        {"friends_invited",
         [](GameData& game_data) {
             return make<FriendsInvited>(game_data.ui(), *game_data.friends, game_data.user_data,
                                         *game_data.data_manager, game_data.config);
         }},
        {"money_invite_pending", plain<MoneyInvitePending>},
        {"no_gift_friends", plain<NoGiftFriends>},
        {"gift_received", plain<GiftReceived>},
        {"select_friends", create_select_friends},
    };
    return table;
}

}  // namespace pendrake
