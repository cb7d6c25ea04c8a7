#pragma once

#include <string_view>

#include "config/records.h"
#include "sandbox/sheet.h"

/// What the stand-ins say on their sheets, in the player's language.
namespace pendrake {

class Config;
class Phrases;

/// Its buttons are `sandbox_buy` and `sandbox_cancel`. The price is given as it is to be shown.
Sheet::Content purchase_sheet(Phrases& phrases, const ShopItem& item, std::string price);
/// The same for an item of the shop, at the shop's price, which stands after the network's currency sign.
Sheet::Content purchase_sheet(Phrases& phrases, const Config& config, const std::string& item_id,
                              std::string_view currency = "$");
/// An invitation or a notification that is about to go to friends.
Sheet::Content request_sheet(Phrases& phrases, std::string message);
Sheet::Content ad_sheet(Phrases& phrases);

}  // namespace pendrake
