/*
 * Builds the typed `Settings` out of the JSON configuration. `read_settings` hands the same record
 * to six section readers; each fills its own members and reads none that another has set, so their
 * order is free. They rely on small readers for a single value or record, and on three table
 * builders whose tables are keyed by text, by number or by position in an enum. The `shop_item`
 * lookups search the finished list.
 */
#include "config/settings.h"

#include <algorithm>

#include "engine/json_view.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

/// So many units, which may be a fraction. No span is negative, or so long that adding a few could overflow.
template <class Span = Duration>
Span read_span(JsonView count, Duration unit) {
    // Roughly 31.7 years. The limit is in seconds whatever the unit of the count, so hours and
    // milliseconds are capped at the same length.
    constexpr double LONGEST_IN_SECONDS = 1e9;
    // The count is scaled first and clamped after: 24 with a unit of 1h gives 86400 seconds, and
    // -5 gives 0.
    const double seconds = std::clamp(count.number() * to_seconds(unit), 0.0, LONGEST_IN_SECONDS);
    // Rounds to the nearest tick of `Span` instead of cutting off: 0.01 minutes is 0.6 seconds,
    // which becomes 1 in whole seconds.
    return std::chrono::round<Span>(from_seconds(seconds));
}

// The value type of the table is whatever `read` returns, so one template serves texts and
// integers alike.
template <class Read>
auto by_text(JsonView record, Read read) {
    std::map<std::string, std::invoke_result_t<Read, JsonView>> table;
    for (const auto& [key, value] : record.members()) table[key] = read(value);
    return table;
}

// Like `by_text`, but the keys become integers, so the table is sorted by value: 9 comes before
// 10, which as text would be the other way round.
template <class Read>
auto by_number(JsonView record, Read read) {
    std::map<int, std::invoke_result_t<Read, JsonView>> table;
    for (const auto& [key, value] : record.members()) {
        // A key that does not parse as a number is left out with its value. Two keys that give the
        // same integer share an entry, and the later one wins.
        if (to_number(key)) table[to_integer(key)] = read(value);
    }
    return table;
}

// Slot i is read from the key `names.texts[i]`, and `Settings::bonus` and `Settings::ad` index by
// the enum's value. The names must therefore stand in the order of the enum: `BonusId::color` is
// 3, and "color" is the name at index 3. `read` runs for every name, even one that the record does
// not have.
template <class Enum, std::size_t COUNT, class Read>
auto by_name(JsonView record, const EnumNames<Enum, COUNT>& names, Read read) {
    std::array<std::invoke_result_t<Read, JsonView>, COUNT> table;
    std::ranges::transform(names.texts, table.begin(), [&](std::string_view name) { return read(record[name]); });
    return table;
}

int read_integer(JsonView value) { return value.integer(); }

// The text form decides, not the JSON type, so a number in quotes is taken as a frame number as
// well. Other text is kept as a label.
std::variant<int, std::string> read_frame(JsonView frame) {
    if (to_number(frame.text())) return frame.integer();
    return frame.text();
}

Settings::Ad read_ad(JsonView ad) {
    // The three texts of `lsm` are filled by position below, so they must keep the order of the
    // members of `Settings::Ad::Lsm`.
    const JsonView lsm = ad["lsm"];
    return {.available = ad["available"].flag(),
            .probability = ad["probability"].number(),
            .money = ad["money"].integer(),
            .lsm = {lsm["key"].text(), lsm["slot"].text(), lsm["ad_size"].text()}};
}

Settings::Urls read_urls(JsonView urls) {
    return {.php_url = urls["php_url"].text(),
            .audio = urls["audio"].text(),
            .gameplay_bgs = urls["gameplay_bgs"].text(),
            .locations = urls["locations"].text(),
            .wall_post = urls["wall_post"].text(),
            .more_games = urls["more_games"].text(),
            .og = urls["og"].text(),
            .facebook_page = urls["facebook_page"].text()};
}

/// Lengths are divided by, so one that is not positive counts as missing.
Settings::Dim read_dim(JsonView record) {
    const auto length = [record](std::string_view key, double fallback) {
        return record[key].number() > 0 ? record[key].number() : fallback;
    };
    // The stage comes first because the screen falls back on it. With only W = 800 in the record,
    // H is 768, the screen is 800 by 768, and `max_W` is 800.
    Settings::Dim dim{length("W", 1024), length("H", 768), length("item_width", 70), length("item_height", 70)};
    dim.fullScreenWidth = length("fullScreenWidth", dim.W);
    dim.fullScreenHeight = length("fullScreenHeight", dim.H);
    // Falls back on the width just settled, not on W: a `fullScreenWidth` of 1280 without a
    // `max_W` gives 1280.
    dim.max_W = length("max_W", dim.fullScreenWidth);
    dim.full_screen_scale = length("full_screen_scale", 1);
    return dim;
}

Settings::Score read_score(JsonView record) {
    Settings::Score score{.normal = record["normal"].integers(), .move = record["move"].integer()};
    // Keeps the promise that `normal` is never empty, so there is a last entry to serve the later
    // cascade steps; a missing list scores 0 for a gem.
    if (score.normal.empty()) score.normal = {0};
    // The loop runs over the three slots of the array, so further coefficients in the record are
    // ignored.
    for (std::size_t i = 0; i < score.stars_coef.size(); ++i) score.stars_coef[i] = record["stars_coef"].at(i).number();
    return score;
}

// Only the exact texts "unlimit" and "cash" pick the special cases. Anything else, a missing key
// included, means hearts sold for coins.
HeartItem read_heart_item(JsonView item) {
    return {.type = item["type"].text() == "unlimit" ? HeartItem::Type::unlimit : HeartItem::Type::hearts,
            .amount = item["amount"].integer(),
            .price = item["price"].integer(),
            .currency = item["currency"].text() == "cash" ? HeartItem::Currency::cash : HeartItem::Currency::money};
}

Settings::Bonus read_bonus(JsonView bonus) {
    return {.price = bonus["price"].integer(),
            .level_id = bonus["level_id"].integer(),
            .level_display = bonus["level_display"].integer(),
            .time = bonus["time"].integer(),
            .moves = bonus["moves"].integer()};
}

Settings::FortuneWheel read_wheel(JsonView wheel) {
    // Given in hours and stored in whole seconds: 0.5 becomes 1800.
    return {.free_timeout = read_span<std::chrono::seconds>(wheel["free_timeout"], 1h),
            .win_average_normal = wheel["win_average_normal"].number(),
            .win_average_paid = wheel["win_average_paid"].number(),
            .sector_items = wheel["sector_items"].integers()};
}

Present read_present(JsonView present) {
    // The names must follow the order of `Present::Id`. `other` has no name here, because it is
    // what an unmatched text turns into.
    constexpr EnumNames<Present::Id, 2> IDS{"coins", "unlimit"};
    return {IDS.find(present["id"].text()).value_or(Present::Id::other), present["amount"].integer()};
}

// The three spans are given in minutes, fractions allowed.
Settings::TimeLimitedOffer read_offer(JsonView offer) {
    return {.available = offer["available"].flag(),
            .time_average = read_span(offer["time_average"], 1min),
            .time_variance = read_span(offer["time_variance"], 1min),
            .timeout = read_span(offer["timeout"], 1min),
            .start_level = offer["start_level"].integer()};
}

// The key in the record is the user's id, and it is copied into the profile too, so a profile
// taken out of the map still tells whose it is. `age`, `locale` and `image` are not read and stay
// empty.
UsersInfo read_users(JsonView record) {
    UsersInfo users;
    for (const auto& [id, user] : record.members()) {
        users[id] = {.user_id = id,
                     .first_name = user["first_name"].text(),
                     .last_name = user["last_name"].text(),
                     .gender = user["gender"].text(),
                     .pic_small = user["pic_small"].text(),
                     .pic_big = user["pic_big"].text(),
                     .url_profile = user["url_profile"].text()};
    }
    return users;
}

void read_edition(Settings& settings, JsonView record) {
    settings.game_name = record["game_name"].text();
    settings.langs = record["langs"].texts();
    settings.waiting = by_text(record["waiting"], [](JsonView text) { return text.text(); });
    settings.invite_message = record["invite_message"].text();
    settings.clear_cookies = record["clear_cookies"].flag();
    settings.standalone = {record["standalone"]["active"].flag(), record["standalone"]["publisher"].list(read_frame)};
    settings.mobile = record["mobile"].flag();
    settings.debug = record["debug"].flag();
    settings.all_bonuses_show = record["all_bonuses_show"].flag();
    // The presence of the key counts here, not its value, unlike the flags above.
    settings.test_build_map = record["test_build_map"].exists();
}

void read_platform(Settings& settings, JsonView record) {
    const JsonView admob = record["admob"];
    settings.facebook_app_id = record["facebook_app_id"].text();
    settings.android_license_key = record["android_license_key"].text();
    settings.sign_suffix = record["sign_suffix"].text();
    settings.admob = {admob["available"].flag(), admob["banner_key"].text(), admob["interstitial_key"].text()};
    settings.ads = by_name(record["ads"], AD_IDS, read_ad);
    settings.urls = read_urls(record["urls"]);
}

// The units differ by key: `hint_delay` and `volume_fade_time` are in milliseconds, the `timeout`
// of the coins and `hidden_recharge_time` in seconds.
void read_play(Settings& settings, JsonView record) {
    const JsonView coins = record["money_gems"];
    settings.dim = read_dim(record["dim"]);
    settings.hint_delay = read_span(record["hint_delay"], 1ms);
    settings.marked_gems_frequency = by_number(record["marked_gems_frequency"], read_integer);
    settings.money_gems = {coins["frequency"].integer(), read_span(coins["timeout"], 1s),
                           coins["start_level"].integer()};
    settings.score = read_score(record["score"]);
    settings.volume_fade_time = read_span(record["volume_fade_time"], 1ms);
    settings.hidden_recharge_time = read_span(record["hidden_recharge_time"], 1s);
}

void read_economy(Settings& settings, JsonView record) {
    const JsonView hearts = record["hearts_data"];
    // Filled by position, so the order must match `Settings::HeartsData`. The wait is given in
    // minutes: 30 becomes 1800 seconds.
    settings.hearts_data = {hearts["available"].flag(), hearts["max"].integer(),
                            read_span<std::chrono::seconds>(hearts["wait_time"], 1min)};
    settings.shop = record["shop"].list(read_shop_item);
    settings.sale.normal = by_text(record["sale"]["normal"], read_integer);
    settings.sale.first_payment = by_text(record["sale"]["first_payment"], read_integer);
    settings.heart_items = record["heart_items"].list(read_heart_item);
    settings.bonuses = by_name(record["bonuses"], BONUS_IDS, read_bonus);
    settings.money_invite = record["money_invite"].integer();
    settings.money_gift = record["money_gift"].integer();
    settings.fortune_wheel = read_wheel(record["fortune_wheel"]);
    settings.unexpected_present = by_number(record["unexpected_present"], read_present);
    settings.time_limited_offer = read_offer(record["time_limited_offer"]);
}

void read_map(Settings& settings, JsonView record) {
    settings.show_map_levels = record["show_map_levels"].integers();
    settings.locked_levels = by_number(record["locked_levels"], read_integer);
    settings.build_map_levels = record["build_map_levels"].integers();
    // Only the keys matter. The values are read and dropped, so a level listed with 0 is in the
    // set all the same.
    for (const auto& entry : by_number(record["wall_post"], read_integer)) settings.wall_post.insert(entry.first);
}

void read_friends(Settings& settings, JsonView record) {
    settings.users_info = read_users(record["users_info"]);
    settings.bots = read_users(record["bots"]);
    settings.invitable_friends = record["invitable_friends"].texts();
    settings.gift_friends = record["gift_friends"].texts();
}

}  // namespace

// The pointer leads into `shop`, so it holds only as long as these settings live and the list is
// not changed.
const ShopItem* Settings::shop_item(std::string_view item_id) const {
    const auto item = std::ranges::find(shop, item_id, &ShopItem::item_id);
    return item == shop.end() ? nullptr : &*item;
}

// With several items of one type, their order in the configuration decides which is found.
const ShopItem* Settings::shop_item(ShopItem::Type type) const {
    const auto item = std::ranges::find(shop, type, &ShopItem::type);
    return item == shop.end() ? nullptr : &*item;
}

Settings read_settings(JsonView record) {
    Settings settings;
    // The braced list deduces one function pointer type, so a new reader must have the same
    // signature as the others.
    for (const auto read : {read_edition, read_platform, read_play, read_economy, read_map, read_friends}) {
        read(settings, record);
    }
    return settings;
}

}  // namespace pendrake
