/*
 * Turns one JSON record into a shop item; a type name that `ShopItem::TYPES` lacks becomes
 * `other`.
 */
#include "config/records.h"

#include "engine/json_view.h"

namespace pendrake {

ShopItem read_shop_item(JsonView record) {
    return {.item_id = record["item_id"].text(),
            .type = ShopItem::TYPES.find(record["type"].text()).value_or(ShopItem::Type::other),
            .amount = record["amount"].integer(),
            .price = record["price"].number()};
}

}  // namespace pendrake
