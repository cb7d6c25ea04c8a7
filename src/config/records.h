#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/enum_names.h"

namespace pendrake {

class Bitmap;
class JsonView;

using Coins = std::int64_t;

/// The six boosters in the order of their buttons, and two more things that coins buy but nobody stocks.
enum class BonusId { hammer, broom, reshuffle, color, candies, dracula, extra_time_moves, unlock };
inline constexpr EnumNames<BonusId, 8> BONUS_IDS{"hammer",  "broom",   "reshuffle",        "color",
                                                 "candies", "dracula", "extra_time_moves", "unlock"};
inline constexpr std::array BOOSTERS{BonusId::hammer, BonusId::broom,   BonusId::reshuffle,
                                     BonusId::color,  BonusId::candies, BonusId::dracula};

enum class AdId { interstitial, preroll, reward };
inline constexpr EnumNames<AdId, 3> AD_IDS{"interstitial", "preroll", "reward"};

/// Something sold for real money.
struct ShopItem {
    enum class Type { money, unlimit, spin, time_limited_offer, other };
    static constexpr EnumNames<Type, 5> TYPES{"money", "unlimit", "spin", "time_limited_offer", "other"};

    /// The store's product id.
    std::string item_id;
    Type type = Type::other;
    /// Coins, or hours of unlimited lives.
    int amount = 0;
    /// In the platform's currency.
    double price = 0;
};

ShopItem read_shop_item(JsonView record);

/// A row of the lives shop.
struct HeartItem {
    enum class Type { hearts, unlimit };
    /// Coins, or real money: the row then sells the shop's first item of unlimited lives.
    enum class Currency { money, cash };

    Type type = Type::hearts;
    int amount = 0;
    int price = 0;
    Currency currency = Currency::money;
};

struct Present {
    enum class Id { coins, unlimit, other };

    Id id = Id::other;
    /// Coins, or hours of unlimited lives.
    int amount = 0;
};

/// A profile. What the network does not tell is empty.
struct UserInfo {
    std::string user_id;
    std::string first_name;
    std::string last_name;
    std::string gender;
    std::string pic_small;
    std::string pic_big;
    std::string url_profile;
    std::string age;
    std::string locale;
    /// The picture, once a dialog has loaded it.
    std::shared_ptr<const Bitmap> image;
};

/// By user id.
using UsersInfo = std::map<std::string, UserInfo>;

}  // namespace pendrake
