/*
 * Turns a form into a reply: the caller is proved first, then the request is read, and work on
 * players runs inside one database transaction. There a Visit is built, changed by the work and
 * written back before the commit, so an exception on the way drops every change. The image and OK
 * REST scripts need no database and take no lock.
 */
#include "server/game_server.h"

#include "server/actions.h"
#include "server/ok_rest.h"
#include "server/payments.h"
#include "server/proofs.h"
#include "utils/md5.h"

namespace pendrake::server {

GameServer::GameServer(ServerSettings settings) : settings_(std::move(settings)), database_(settings_.database_file) {
    create_tables(database_);
}

Json GameServer::server_request(const Form& form) {
    const std::string data = field(form, "data");
    // The signature covers the raw text, so it is checked before parsing; the same record with
    // other spacing would need another signature.
    if (!same_signature(field(form, "sn"), sign_request(data, settings_.config->sign_suffix))) {
        throw Refusal("sn is wrong", Refusal::FORBIDDEN);
    }
    check_session(form, field(form, "net_id"), settings_.secrets);
    if (data.size() > LARGEST_RECORD) throw Refusal("data is too large");
    // Text that is not JSON becomes null, and then fails the same test as a list or a number.
    const Json action = parse_json(data).value_or(nullptr);
    if (!action.is_object()) throw Refusal("data is not a JSON record");
    return in_transaction(form, [&](Visit& visit) { return run_action(visit, action); });
}

Json GameServer::decode_payment_fb(const Form& form) {
    check_session(form, field(form, "net_id"), settings_.secrets);
    const Json proof = read_facebook_proof(form, "signed_request", settings_.secrets);
    return in_transaction(form, [&](Visit& visit) { return server::decode_payment_fb(visit, form, proof); });
}

/// OK's server tells of a payment by itself, so the notice carries no session, but OK's signature.
Json GameServer::ok_payment(const Form& form) {
    check_ok_notice(form, settings_.secrets);
    return in_transaction(form, [&](Visit& visit) { return server::ok_payment(visit, form); });
}

/// A server that went to the addresses that it is sent could be turned against any host. This one has no network to
/// upload to, so it answers as the network would and touches neither address.
Json GameServer::upload_image(const Form& form) {
    check_session(form, "vk", settings_.secrets);
    const std::string user_id = read_id(form, "user_id");
    const std::string image_url = field(form, "image_url");
    if (image_url.empty() || field(form, "upload_url").empty()) throw Refusal("image_url or upload_url is missing");
    const std::string photo = md5_hex(image_url);
    return {{"server", 1}, {"photo", photo}, {"hash", md5_hex(user_id + photo)}};
}

Json GameServer::ok_rest(const Form& query) {
    return answer_ok_request(query, settings_.config->users_info, settings_.ok_session_secret);
}

Json GameServer::in_transaction(const Form& form, const std::function<Json(Visit&)>& work) {
    // The network is part of the key, so player 12 of OK and player 12 of VK do not wait for each
    // other.
    const std::string player = field(form, "net_id") + " " + field(form, "user_id");
    std::shared_ptr<std::mutex> turn = turn_of(player);
    const auto run = [&] {
        // The player's own turn comes before the shared lock. The other way round, all requests of
        // one player would compete for mutex_ at once, and the turn would hold back nobody.
        const std::scoped_lock own_turn(*turn);
        const std::scoped_lock lock(mutex_);
        return database_.transaction([&] {
            Visit visit(database_, settings_.config, form, settings_.clock());
            Json reply = work(visit);
            visit.write_back();
            return reply;
        });
    };
    try {
        Json reply = run();
        // This copy must go first: while it is held, the count in forget_turn cannot fall to 1 and
        // the entry would stay in the map.
        turn.reset();
        forget_turn(player);
        return reply;
    } catch (...) {
        turn.reset();
        forget_turn(player);
        throw;
    }
}

std::shared_ptr<std::mutex> GameServer::turn_of(const std::string& player) {
    const std::scoped_lock lock(turns_mutex_);
    std::shared_ptr<std::mutex>& turn = turns_[player];
    // A new entry starts out null, so the first request of a player makes the mutex.
    if (!turn) turn = std::make_shared<std::mutex>();
    return turn;
}

/// Unless another request of the player has come meanwhile.
void GameServer::forget_turn(const std::string& player) {
    const std::scoped_lock lock(turns_mutex_);
    // A count of 1 means that only the map holds the mutex, and no copy can be handed out while
    // turns_mutex_ is held. With two requests the count is 3; the first to finish leaves 2 and the
    // entry stays, the second leaves 1 and erases it. If both let go before either looks, the
    // second finds no entry.
    if (const auto found = turns_.find(player); found != turns_.end() && found->second.use_count() == 1) {
        turns_.erase(found);
    }
}

}  // namespace pendrake::server
