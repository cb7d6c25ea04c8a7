#include "sandbox/sheet_contents.h"

#include <fmt/core.h>

#include "config/config.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

std::string phrase(Phrases& phrases, std::string phrase_id, std::vector<TextValue> values = {}) {
    return phrases.get_text({"general", "sandbox", std::move(phrase_id), std::move(values)});
}

}  // namespace

Sheet::Content purchase_sheet(Phrases& phrases, const ShopItem& item, std::string price) {
    constexpr EnumNames<ShopItem::Type, 5> SUBJECTS{"coins", "lives", "star", "gift", "star"};
    const bool has_name = item.type != ShopItem::Type::other;
    const std::string type(ShopItem::TYPES[item.type]);
    return {.title = phrase(phrases, "store_title"),
            .subject = std::string(SUBJECTS[item.type]),
            .heading = has_name ? phrase(phrases, "item_" + type, {item.amount}) : item.item_id,
            .price = std::move(price),
            .note = phrase(phrases, "store_note"),
            .accept = phrase(phrases, "buy"),
            .accept_name = "sandbox_buy"};
}

Sheet::Content purchase_sheet(Phrases& phrases, const Config& config, const std::string& item_id,
                              std::string_view currency) {
    const ShopItem* listed = config->shop_item(item_id);
    const ShopItem item = listed ? *listed : ShopItem{item_id};
    return purchase_sheet(phrases, item, fmt::format("{}{:.2f}", currency, item.price));
}

Sheet::Content request_sheet(Phrases& phrases, std::string message) {
    return {.title = phrase(phrases, "network_title"),
            .subject = "mail",
            .heading = phrase(phrases, "request"),
            .message = std::move(message),
            .note = phrase(phrases, "network_note"),
            .accept = phrase(phrases, "send")};
}

Sheet::Content ad_sheet(Phrases& phrases) {
    return {.title = phrase(phrases, "ad_title"),
            .subject = "star",
            .heading = phrase(phrases, "ad_heading"),
            .message = phrase(phrases, "ad_message"),
            .note = phrase(phrases, "ad_note"),
            .accept = phrase(phrases, "close"),
            .can_cancel = false};
}

}  // namespace pendrake
