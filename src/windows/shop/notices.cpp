/*
 * Fills the texts and buttons of the shop's short notices when they open. A continue button calls
 * the window's own close handler, so both ways out have the same effect.
 */
#include "windows/shop/notices.h"

namespace pendrake {

void PurchaseResult::open() {
    set_text("title_txt", "1");
    set_text("info_txt", "2");
    add_button("button_continue", "3", [this] { handler_window_close(); });
}

// Success and failure share this handler, so the stage is reported as finished whatever the
// outcome.
void PurchaseResult::handler_window_close() {
    close();
    send(PURCHASE_STAGE_FINISHED);
}

void NoCoins::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    add_button("button_continue", "2", [this] { handler_window_close(); });
}

void NoCoins2::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    add_button("button_buy", "2", [this] { close_and_show({.window_id = "buy_money"}); });
    add_button("button_free", "3",
               [this] { close_and_show({.window_id = "select_friends", .type = PickerType::invite}); });
}

}  // namespace pendrake
