#pragma once

#include "config/records.h"
#include "sandbox/sheet.h"

/// What the stand-ins say on their sheets, in the player's language.
namespace pendrake {

/// Its buttons are `sandbox_buy` and `sandbox_cancel`. The price is given as it is to be shown.
Sheet::Content purchase_sheet(GameData& game_data, const ShopItem& item, std::string price);
/// The same for an item of the shop, at the shop's price.
Sheet::Content purchase_sheet(GameData& game_data, const std::string& item_id);
/// An invitation or a notification that is about to go to friends.
Sheet::Content request_sheet(GameData& game_data, std::string message);
Sheet::Content ad_sheet(GameData& game_data);

}  // namespace pendrake
