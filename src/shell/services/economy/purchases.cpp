/*
 * Turns a bought shop item into its entry in the record: coins, a period of unlimited lives
 * starting now, or a paid spin of the wheel. It checks no price, and for type `other` it reports
 * success with no keys to save.
 */
#include "shell/services/economy.h"

namespace pendrake::economy {

Change credit(UserData& record, const ShopItem& item, UnixTime now) {
    switch (item.type) {
        case ShopItem::Type::money:
        case ShopItem::Type::time_limited_offer:
            record.add_money(item.amount);
            return {.success = true, .keys = {UserKey::money}};
        case ShopItem::Type::unlimit:
            start_unlimit(record, std::chrono::hours(item.amount), now);
            return {.success = true, .keys = {UserKey::hearts_info}};
        case ShopItem::Type::spin: {
            SpinInfo info = record.spin_info();
            info.paid = true;
            record.set_spin_info(info);
            return {.success = true, .keys = {UserKey::spin_info}};
        }
        case ShopItem::Type::other: break;
    }
    return {.success = true};
}

}  // namespace pendrake::economy
