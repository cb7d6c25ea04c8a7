/*
 * Turns the player's JSON record into typed values and back. Readers start from `get`, while
 * setters write through `slot`, `table` or the record itself, and all of them work on the one
 * object that `record_` owns. Times are kept as bare numbers, so a reader and its setter must
 * agree on the unit. An optional value is stored by leaving its key out, which is why several
 * setters erase before or instead of writing.
 */
#include "shell/services/user_data.h"

#include "engine/json.h"

namespace pendrake {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Read as a large number, since seconds since the epoch outgrow a 32-bit int.
UnixTime read_time(JsonView value) { return UnixTime(seconds(value.large())); }

HeartsInfo::Unlimit read_unlimit(JsonView record) {
    // The units differ: a `duration` of 2 is two hours, a `timeout` of 2 is two seconds.
    return {read_time(record["timestamp"]), hours(record["duration"].integer()), seconds(record["timeout"].integer())};
}

SpinWin read_win(JsonView record) { return {record["target_sector"].integer(), record["amount"].integer()}; }

}  // namespace

UserData::UserData() : record_(std::make_unique<Json>()) {}
UserData::UserData(Json record) : record_(std::make_unique<Json>(std::move(as_record(record)))) {}
// Defaulted here, where `Json` is a complete type, because `unique_ptr` needs that to delete it. A
// moved-from object holds a null pointer, so it may only be assigned to or destroyed.
UserData::UserData(UserData&&) noexcept = default;
UserData& UserData::operator=(UserData&&) noexcept = default;
UserData::~UserData() = default;

// Tests only that the top value is an object, so an empty record counts as loaded.
bool UserData::loaded() const { return record_->is_object(); }

JsonView UserData::get(std::string_view key) const { return JsonView(*record_)[key]; }
Json& UserData::slot(std::string_view key) { return (*record_)[key]; }
// For keys that hold a record to be edited in place; `slot` suits values that are replaced whole.
Json& UserData::table(std::string_view key) { return as_record(slot(key)); }

// Sound and music are on until the record says otherwise, full screen is off. The first two are
// written as 1 or 0 and the last as a boolean, so `flag` has to read both forms.
bool UserData::sound() const { return get("sound").flag(true); }
void UserData::set_sound(bool on) { slot("sound") = on ? 1 : 0; }
bool UserData::music() const { return get("music").flag(true); }
void UserData::set_music(bool on) { slot("music") = on ? 1 : 0; }
bool UserData::full_screen() const { return get("full_screen").flag(); }
void UserData::set_full_screen(bool on) { slot("full_screen") = on; }
std::string UserData::lang() const { return get("lang").text("en"); }
void UserData::set_lang(std::string_view lang) { slot("lang") = lang; }

Coins UserData::money() const { return get("money").large(); }

void UserData::add_money(Coins change) {
    // Read as the balance is, the change is too small to overflow it.
    const Json wanted = change;
    // Nothing here stops at zero: a balance of 100 and a change of -150 store -50.
    slot("money") = money() + JsonView(wanted).large();
}

std::optional<int> UserData::stock(BonusId id) const {
    // Keeps a missing booster apart from a count of 0; `bonuses` reads both as 0.
    return get("bonuses")[BONUS_IDS[id]].optional([](JsonView count) { return count.integer(); });
}

void UserData::set_bonuses(BonusId id, int count) { table("bonuses")[BONUS_IDS[id]] = count; }

HeartsInfo UserData::hearts_info() const {
    const JsonView record = get("hearts_info");
    return {.hearts = record["hearts"].integer(),
            .delta = record["delta"].integer(),
            .timestamp = read_time(record["timestamp"]),
            .timeout = seconds(record["timeout"].integer()),
            .unlimit = record["unlimit"].optional(read_unlimit)};
}

void UserData::set_hearts_info(const HeartsInfo& info) {
    // Edited key by key, so other keys inside this record stay.
    Json& record = table("hearts_info");
    record["hearts"] = info.hearts;
    record["delta"] = info.delta;
    record["timestamp"] = info.timestamp.time_since_epoch().count();
    record["timeout"] = info.timeout.count();
    if (!info.unlimit) {
        // Without this an earlier period would come back at the next read.
        record.erase("unlimit");
        return;
    }
    Json& unlimit = as_record(record["unlimit"]);
    unlimit["timestamp"] = info.unlimit->timestamp.time_since_epoch().count();
    unlimit["duration"] = info.unlimit->duration.count();
    unlimit["timeout"] = info.unlimit->timeout.count();
}

// The list is indexed by level id, so its length is the count: with ids 0 to 4 filled it is 5.
int UserData::levels_passed() const { return static_cast<int>(get("levels_passed").size()); }

std::optional<LevelResult> UserData::level_result(int level_id) const {
    // A negative id turns into a huge index here, far past the end of the list.
    const JsonView entry = get("levels_passed").at(static_cast<std::size_t>(level_id));
    if (!entry.is_record()) return std::nullopt;
    return LevelResult{level_id, entry["stars"].integer(), entry["score"].integer()};
}

void UserData::set_level_result(const LevelResult& result) {
    // A negative id would become a huge index for the list to grow to.
    if (result.level_id < 0) return;
    Json& results = slot("levels_passed");
    if (!results.is_array()) results = Json::array();
    Json& entry = as_record(results[static_cast<std::size_t>(result.level_id)]);
    entry["level_id"] = result.level_id;
    entry["stars"] = result.stars;
    entry["score"] = result.score;
}

void UserData::set_stars_paid(int level_id, int stars) {
    // Keyed by the id as text, unlike `levels_passed`, which is a list: level 7 is paid under "7".
    as_record(table("stars_info")[std::to_string(level_id)])["stars_paid"] = stars;
}

// The key's presence is the mark, and its value is not read. The same holds for the presents.
bool UserData::tutorial_shown(int level_id) const { return get("tutorials_shown")[std::to_string(level_id)].exists(); }
void UserData::set_tutorial_shown(int level_id) { table("tutorials_shown")[std::to_string(level_id)] = true; }
bool UserData::present_shown(int count) const { return get("presents_shown")[std::to_string(count)].exists(); }
void UserData::set_present_shown(int count) { table("presents_shown")[std::to_string(count)] = true; }

bool UserData::payable() const { return get("payable").flag(); }
bool UserData::preroll() const { return get("preroll").flag(); }
bool UserData::reward() const { return get("reward").flag(); }

std::optional<ShopItem> UserData::purchase_item() const { return get("purchase_item").optional(read_shop_item); }

void UserData::set_purchase_item(const std::optional<ShopItem>& item) {
    if (!item) {
        as_record(*record_).erase("purchase_item");
        return;
    }
    // Replaces the whole record, so nothing of an earlier purchase is left in it.
    slot("purchase_item") = {{"item_id", item->item_id},
                             {"type", ShopItem::TYPES[item->type]},
                             {"amount", item->amount},
                             {"price", item->price}};
}

std::optional<OfferInfo> UserData::time_limited_offer() const {
    const auto read_moment = [](JsonView moment) { return Duration(milliseconds(moment.large())); };
    return get("time_limited_offer").optional([&](JsonView offer) {
        return OfferInfo{offer["display"].flag(), offer["timestamp"].optional(read_moment)};
    });
}

void UserData::set_time_limited_offer(const OfferInfo& offer) {
    // Starts a fresh record, so an old `timestamp` goes when the offer has none.
    Json& record = slot("time_limited_offer") = {{"display", offer.display}};
    // Dividing by a duration gives a plain number: 2.5 s is stored as 2500, which `read_moment`
    // takes as milliseconds.
    if (offer.timestamp) record["timestamp"] = *offer.timestamp / 1ms;
}

SpinInfo UserData::spin_info() const {
    const JsonView record = get("spin_info");
    return {.last_free_spin = read_time(record["last_free_spin"]),
            .timeout = seconds(record["timeout"].integer()),
            .allow_spin = record["allow_spin"].flag(),
            .win = record["win"].optional(read_win),
            .paid = record["paid"].exists()};
}

void UserData::set_spin_info(const SpinInfo& info) {
    Json& record = table("spin_info");
    record["last_free_spin"] = info.last_free_spin.time_since_epoch().count();
    record["timeout"] = info.timeout.count();
    record["allow_spin"] = info.allow_spin;
    // Both keys go first and return only when set. `spin_info` reads `paid` by its presence, so
    // the key has to be absent for no.
    record.erase("win");
    record.erase("paid");
    if (info.win) record["win"] = {{"target_sector", info.win->target_sector}, {"amount", info.win->amount}};
    if (info.paid) record["paid"] = true;
}

}  // namespace pendrake
