/*
 * Fills in Sheet::Content for purchases, requests and advertisements, with the words taken from
 * the phrases under general/sandbox. Which fields are left out matters as much as which are set:
 * Sheet shows the message when the price is empty, and keeps the defaults for the button's name
 * and for can_cancel.
 */
#include "sandbox/sheet_contents.h"

#include <fmt/core.h>

#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

std::string phrase(GameData& game_data, std::string phrase_id, std::vector<TextValue> values = {}) {
    return game_data.utils->get_text({"general", "sandbox", std::move(phrase_id), std::move(values)});
}

}  // namespace

Sheet::Content purchase_sheet(GameData& game_data, const ShopItem& item, std::string price) {
    // Indexed by ShopItem::Type, so the order must follow that enum, and a new type needs an entry
    // here.
    constexpr EnumNames<ShopItem::Type, 5> SUBJECTS{"coins", "lives", "star", "gift", "star"};
    // An item of type other has no phrase of its own and is headed by its bare item_id.
    const bool has_name = item.type != ShopItem::Type::other;
    const std::string type(ShopItem::TYPES[item.type]);
    return {.title = phrase(game_data, "store_title"),
            .subject = std::string(SUBJECTS[item.type]),
            .heading = has_name ? phrase(game_data, "item_" + type, {item.amount}) : item.item_id,
            .price = std::move(price),
            .note = phrase(game_data, "store_note"),
            .accept = phrase(game_data, "buy"),
            .accept_name = "sandbox_buy"};
}

Sheet::Content purchase_sheet(GameData& game_data, const std::string& item_id) {
    const ShopItem* listed = game_data.config->shop_item(item_id);
    // An id that the shop does not list still gets a sheet, made from an item with that id and
    // default values elsewhere.
    const ShopItem item = listed ? *listed : ShopItem{item_id};
    const char* currency = game_data.platformApi->get_currency() == "ok" ? "OK " : "$";
    // The price has two decimals: 1.5 reads "OK 1.50" on OK and "$1.50" elsewhere.
    return purchase_sheet(game_data, item, fmt::format("{}{:.2f}", currency, item.price));
}

Sheet::Content request_sheet(GameData& game_data, std::string message) {
    // The price stays empty so that the message is shown.
    return {.title = phrase(game_data, "network_title"),
            .subject = "mail",
            .heading = phrase(game_data, "request"),
            .message = std::move(message),
            .note = phrase(game_data, "network_note"),
            .accept = phrase(game_data, "send")};
}

Sheet::Content ad_sheet(GameData& game_data) {
    // With can_cancel false there is a single button, which closes the sheet.
    return {.title = phrase(game_data, "ad_title"),
            .subject = "star",
            .heading = phrase(game_data, "ad_heading"),
            .message = phrase(game_data, "ad_message"),
            .note = phrase(game_data, "ad_note"),
            .accept = phrase(game_data, "close"),
            .can_cancel = false};
}

}  // namespace pendrake
