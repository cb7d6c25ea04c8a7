#include "server/payments.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/strings.h"
#include "server/actions.h"

namespace pendrake::server {
namespace {

/// The requests that tell of one purchase arrive within this span; the game polls for 40 seconds.
constexpr std::chrono::seconds PURCHASE_SPAN{45};
constexpr double CENT = 0.01;

bool is_recent(const Visit& visit, JsonView time) { return visit.now - read_time(time) <= PURCHASE_SPAN; }

bool gives_coins(const ShopItem& item) {
    return item.type == ShopItem::Type::money || item.type == ShopItem::Type::time_limited_offer;
}

const ShopItem& read_item(const Visit& visit, const Form& form) {
    const ShopItem* item = visit.config->shop_item(field(form, "item_id"));
    if (!item) throw Refusal("the shop has no such item");
    return *item;
}

std::chrono::seconds last_time_delta(const Player& player) {
    return std::chrono::seconds(player.note("time_delta").large());
}

void credit_coins(Visit& visit, int amount) {
    Player& me = visit.me();
    const JsonView saved = me.note("saved_purchase");
    if (saved["amount"].large() == amount && is_recent(visit, saved["time"])) {
        me.notes.erase("saved_purchase");
    } else {
        me.record["money"] = me["money"].large() + amount;
    }
}

void credit(Visit& visit, const ShopItem& item) {
    Player& me = visit.me();
    if (gives_coins(item)) credit_coins(visit, item.amount);
    if (item.type == ShopItem::Type::spin) as_record(me.record["spin_info"])["paid"] = true;
    if (item.type == ShopItem::Type::unlimit) {
        // The game reads this period by the device's clock.
        const Time start = visit.now - last_time_delta(me);
        me.record["hearts_info"]["unlimit"] = {{"timestamp", unix_seconds(start)}, {"duration", item.amount}};
    }
    me.record["payable"] = true;
}

/// A number, or a text that is one from end to end, when it is finite and above 0.
std::optional<double> read_positive(JsonView value) {
    const Json& json = value.json();
    const std::optional<double> number = json.is_number()   ? json.get<double>()
                                         : json.is_string() ? to_number(value.text())
                                                            : std::nullopt;
    if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
    return number;
}

/// Facebook's signed word must name the player who shows it, this payment as completed, and the item's price as
/// paid.
void check_facebook_payment(const Visit& visit, JsonView proof, const std::string& payment_id, const ShopItem& item) {
    if (proof["user_id"].text() != visit.user_id) {
        throw Refusal("signed_request is for another player", Refusal::FORBIDDEN);
    }
    if (proof["payment_id"].text() != payment_id) {
        throw Refusal("signed_request is for another payment", Refusal::FORBIDDEN);
    }
    if (proof["status"].text() != "completed") throw Refusal("the payment is not completed", Refusal::FORBIDDEN);
    const std::optional<double> paid = read_positive(proof["amount"]);
    const std::optional<double> quantity = read_positive(proof["quantity"]);
    if (!paid || !quantity || *quantity != std::floor(*quantity)) {
        throw Refusal("the payment's amount or quantity is not a number", Refusal::FORBIDDEN);
    }
    if (std::abs(*paid - item.price * *quantity) > CENT / 2) {
        throw Refusal("the payment is not the item's price", Refusal::FORBIDDEN);
    }
}

/// Returns false, and credits nothing, when the player has shown this payment before.
bool take_payment(Visit& visit, const std::string& payment_id, const ShopItem& item) {
    const auto payer = visit.database.run("SELECT user_id FROM payments WHERE net_id = ? AND payment_id = ?",
                                          {visit.net_id, payment_id});
    if (payer && *payer != visit.user_id) throw Refusal("the payment is another player's", Refusal::FORBIDDEN);
    if (payer) return false;

    visit.database.run(
        "INSERT INTO payments VALUES (?, ?, ?, ?, ?)",
        {visit.net_id, payment_id, visit.user_id, item.item_id, std::to_string(unix_seconds(visit.now))});
    credit(visit, item);
    return true;
}

/// The game converts the lives' clock only at `init`.
Json lives_on_device_clock(const Player& player) {
    Json lives = player["hearts_info"].json();
    const Time on_server = read_time(player["hearts_info"]["timestamp"]);
    if (on_server > Time()) lives["timestamp"] = unix_seconds(on_server - last_time_delta(player));
    return lives;
}

}  // namespace

Json decode_payment_fb(Visit& visit, const Form& form, JsonView proof) {
    if (visit.net_id != "fb") throw Refusal("net_id is not fb");
    const ShopItem& item = read_item(visit, form);
    const std::string payment_id = read_id(form, "payment_id");
    check_facebook_payment(visit, proof, payment_id, item);
    take_payment(visit, payment_id, item);

    // The game replaces each key that it is sent, and may have newer values of those that were not bought.
    const Player& me = visit.me();
    Json reply = success();
    if (gives_coins(item)) reply["money"] = me["money"].json();
    if (item.type == ShopItem::Type::unlimit) reply["hearts_info"] = lives_on_device_clock(me);
    if (item.type == ShopItem::Type::spin) reply["spin_info"] = me["spin_info"].json();
    return reply;
}

Json ok_payment(Visit& visit, const Form& form) {
    if (visit.net_id != "ok") throw Refusal("net_id is not ok");
    const std::string payment_id = read_id(form, "payment_id");
    const ShopItem& item = read_item(visit, form);
    if (take_payment(visit, payment_id, item)) {
        visit.me().notes["unconfirmed"].push_back(
            {{"payment_id", payment_id}, {"item_id", item.item_id}, {"time", unix_seconds(visit.now)}});
    }
    return success();
}

/// The oldest payment that is fresh and not yet confirmed, once. The game credits only the item that it names, so a
/// payment for one item never completes the purchase of another.
Json actions::check_purchase(Visit& visit, JsonView /*action*/) {
    Player& me = visit.me();
    Json fresh = Json::array();
    for (const JsonView payment : me.note("unconfirmed").items()) {
        if (is_recent(visit, payment["time"])) fresh.push_back(payment.json());
    }
    me.notes.erase("unconfirmed");
    if (fresh.empty()) return {{"success", false}};

    const JsonView oldest = fresh.front();
    Json reply{{"success", true}, {"item_id", oldest["item_id"].text()}, {"payment_id", oldest["payment_id"].text()}};
    fresh.erase(fresh.begin());
    if (!fresh.empty()) me.notes["unconfirmed"] = std::move(fresh);
    return reply;
}

void note_saved_purchase(Visit& visit, JsonView changes) {
    Player& me = visit.me();
    const Coins gain = changes["money"].large(me["money"].large()) - me["money"].large();
    const auto explains_gain = [gain](const ShopItem& item) { return gives_coins(item) && item.amount == gain; };
    if (std::ranges::any_of(visit.config->shop, explains_gain)) {
        me.notes["saved_purchase"] = {{"amount", gain}, {"time", unix_seconds(visit.now)}};
    }
}

void forget_purchase_in_progress(Player& player) {
    player.notes.erase("saved_purchase");
    player.notes.erase("unconfirmed");
}

}  // namespace pendrake::server
