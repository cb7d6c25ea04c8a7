/*
 * Passes calls on to the services that `GameData` owns, adding no rules of its own. Each call
 * looks its service up through `game_data_` at that moment, with no check for null, so the service
 * must exist by then. Events go the other way: what the loading and payment services send is
 * relayed to whoever listens here. A few helpers call free functions instead, supplying the
 * bundle, configuration or player's record that these need.
 */
#include "shell/services/game_utils.h"

#include "engine/json.h"
#include "shell/services/boosters.h"
#include "shell/services/clip_pool.h"
#include "shell/services/game_data.h"
#include "shell/services/lives.h"
#include "shell/services/payments.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"

namespace pendrake {

// `GameData` owns this object and passes itself in while it is still being constructed. Only the
// reference is kept, but the body already dereferences `loading` and `payments`, so those two must
// be made before this one.
GameUtils::GameUtils(GameData& game_data) : game_data_(game_data) {
    // Listeners subscribe to this object and need not know which service is the source. An event
    // that is not named in these two calls does not get through from the services.
    relay(*game_data.loading, LOADING, LOADED, LOADING2, LOADED2);
    relay(*game_data.payments, PURCHASE_COMPLETE);
}

// Texts come from `Phrases`, which was built on the language table and the player's record.
void GameUtils::update_text(TextField& field, const TextKey& key) { game_data_.phrases->update_text(field, key); }
std::string GameUtils::get_text(const TextKey& key) { return game_data_.phrases->get_text(key); }
Phrase GameUtils::get_phrase(const TextKey& key) { return game_data_.phrases->get_phrase(key); }

// The life rules answer through the callback, not a return value. It may be left empty, as the
// header's default does, and is passed on as it is.
void GameUtils::level_start(const RuleCallback& callback) { game_data_.lives->level_start(callback); }
void GameUtils::level_finished(const LevelResult& result, const RuleCallback& callback) {
    game_data_.lives->level_finished(result, callback);
}
void GameUtils::level_failed(const RuleCallback& callback) { game_data_.lives->level_failed(callback); }
void GameUtils::update_hearts(const RuleCallback& callback) { game_data_.lives->update_hearts(callback); }
void GameUtils::buy_hearts(const HeartItem& item, const RuleCallback& callback) {
    game_data_.lives->buy_hearts(item, callback);
}

// Boosters, stars, presents, the tutorial record, achievements and the reset all go to the one
// `Boosters` service.
void GameUtils::bonus_use(const BonusRequest& request, const RuleCallback& callback) {
    game_data_.boosters->bonus_use(request, callback);
}
void GameUtils::bonus_buy(const BonusRequest& request, const RuleCallback& callback) {
    game_data_.boosters->bonus_buy(request, callback);
}
int GameUtils::get_current_stars() const { return game_data_.boosters->get_current_stars(); }
int GameUtils::get_stars_earned() const { return game_data_.boosters->get_stars_earned(); }
int GameUtils::get_stars_paid() const { return game_data_.boosters->get_stars_paid(); }
int GameUtils::get_stars_gift() const { return game_data_.boosters->get_stars_gift(); }
void GameUtils::update_unexpected_present(const Present& present, int count) {
    game_data_.boosters->update_unexpected_present(present, count);
}
void GameUtils::tutorial_shown(int level_id) { game_data_.boosters->tutorial_shown(level_id); }
void GameUtils::update_achievements() { game_data_.boosters->update_achievements(); }
void GameUtils::reset_game(const RuleCallback& callback) { game_data_.boosters->reset_game(callback); }

void GameUtils::update_payment(const PurchaseParams& payment, const RuleCallback& callback) {
    game_data_.payments->update_payment(payment, callback);
}
// Takes its callback by value and moves it on, unlike `update_payment`, which passes a reference
// through.
void GameUtils::decode_payment(const PurchaseParams& payment, RuleCallback callback) {
    game_data_.payments->decode_payment(payment, std::move(callback));
}
void GameUtils::check_purchase() { game_data_.payments->check_purchase(); }
// The wheel of fortune belongs to the payments service, so its check, spin, win and sectors must
// all be asked of the same object.
void GameUtils::check_spin(const RuleCallback& callback) { game_data_.payments->check_spin(callback); }
void GameUtils::spin(const RuleCallback& callback) { game_data_.payments->spin(callback); }
SpinWin GameUtils::get_spin_win() { return game_data_.payments->get_spin_win(); }
std::vector<int> GameUtils::get_sectors() const { return game_data_.payments->get_sectors(); }

void GameUtils::unlock_asked(const UnlockRequest& request) { game_data_.friends->unlock_asked(request); }
void GameUtils::invitations_sent(const FriendsReply& reply) { game_data_.friends->invitations_sent(reply); }
void GameUtils::note_invited(const FriendsReply& reply) { game_data_.friends->note_invited(reply); }
// The list is taken by value and moved along, so a caller who passes a named list keeps it
// unchanged.
std::vector<std::string> GameUtils::get_new_invite_users(std::vector<std::string> user_ids) const {
    return game_data_.friends->get_new_invite_users(std::move(user_ids));
}
std::vector<std::string> GameUtils::get_invitable_friends() const {
    return game_data_.friends->get_invitable_friends();
}
void GameUtils::update_read_request(const ReadRequest& request) { game_data_.friends->update_read_request(request); }
void GameUtils::parse_request_ids() { game_data_.friends->parse_request_ids(); }
std::vector<MailboxEntry> GameUtils::generate_mailbox() const { return game_data_.friends->generate_mailbox(); }
// The answer comes through the callback, since the method itself returns nothing; the same holds
// for `get_level_rating`.
void GameUtils::get_rating(std::function<void(JsonView)> callback) {
    game_data_.friends->get_rating(std::move(callback));
}
void GameUtils::get_level_rating(const LevelResult& request, std::function<void(std::vector<Rating>)> callback) {
    game_data_.friends->get_level_rating(request, std::move(callback));
}
void GameUtils::update_notification_response(const FriendsReply& reply) {
    game_data_.friends->update_notification_response(reply);
}
void GameUtils::send_stars(const std::string& user_id, int level_id) {
    game_data_.friends->send_stars(user_id, level_id);
}
void GameUtils::collect_stars(const std::vector<std::string>& user_ids, int stars, int level_id) {
    game_data_.friends->collect_stars(user_ids, stars, level_id);
}

// An empty `percents` is passed on as such, so that the loading service can tell "no figure" from
// 0.
void GameUtils::show_loading(std::optional<int> percents) { game_data_.loading->show_loading(percents); }
void GameUtils::hide_loading() { game_data_.loading->hide_loading(); }
void GameUtils::loading(std::size_t loaded, std::size_t total) { game_data_.loading->loading(loaded, total); }
// The loaders return nothing and hand the result to the callback, which is moved along because the
// service becomes its owner.
void GameUtils::load_swf(const std::string& url, ClipCallback callback) {
    game_data_.loading->load_swf(url, std::move(callback));
}
void GameUtils::load_swf2(const std::string& url, const std::string& id, ClipCallback callback) {
    game_data_.loading->load_swf2(url, id, std::move(callback));
}
void GameUtils::load_gameplay_bg(int location_id, ClipCallback callback) {
    game_data_.loading->load_gameplay_bg(location_id, std::move(callback));
}
void GameUtils::load_location(int location_id, ClipCallback callback) {
    game_data_.loading->load_location(location_id, std::move(callback));
}
void GameUtils::load_image(const std::string& url, std::function<void(SpritePtr)> callback) {
    game_data_.loading->load_image(url, std::move(callback));
}
void GameUtils::load_xml(const std::string& url, std::function<void(const pugi::xml_document&)> callback) {
    game_data_.loading->load_xml(url, std::move(callback));
}
void GameUtils::simulate_loading() { game_data_.loading->simulate_loading(); }

// Ownership of the clip goes to the pool: the caller's pointer is moved in and should not be used
// to change the clip afterwards.
void GameUtils::recycle(ClipPtr clip) { game_data_.clip_pool->recycle(std::move(clip)); }
bool GameUtils::check_recycled(std::string_view class_name) const {
    return game_data_.clip_pool->check_recycled(class_name);
}
ClipPtr GameUtils::get_recycled(std::string_view class_name) { return game_data_.clip_pool->get_recycled(class_name); }
// Asks the pool for a clip in one step, so callers need not pair `check_recycled` with
// `get_recycled`.
ClipPtr GameUtils::reuse_or_make(std::string_view class_name) {
    return game_data_.clip_pool->reuse_or_make(class_name);
}

// The `pendrake::` prefix is needed here and in the helpers below: inside the class the plain name
// finds the member first, which would then call itself without end.
ClipPtr GameUtils::copy_bitmap(const Node& item, const Node& container) {
    return pendrake::copy_bitmap(item, container);
}
void GameUtils::reset_clip(Clip& clip) { pendrake::reset_clip(clip); }
// The copy is made by returning the referenced record by value.
Json GameUtils::copy_object(const Json& record) { return record; }
std::vector<NodePtr> GameUtils::get_level_items(const Clip& clip) { return pendrake::get_level_items(clip); }
// Not static like its neighbours, because it needs the bundle from `game_data_`.
void GameUtils::move_sequence(Scope& scope, Emitter& sender, const MoveSequence& params,
                              std::function<void()> callback) {
    pendrake::move_sequence(game_data_.bundle, scope, sender, params, std::move(callback));
}
// Dereferences `platformApi`, which is filled only after the services are made, so this must not
// be called before the platform is chosen.
int GameUtils::get_full_length() const {
    return full_length(game_data_.config, game_data_.loading_params, *game_data_.platformApi,
                       game_data_.user_data.full_screen());
}
// Takes the game's shared random source as well as the record, so two calls for the same location
// need not agree.
int GameUtils::get_bonus(int location) {
    return economy::win_bonus(game_data_.user_data, game_data_.config, game_data_.random, location);
}
int GameUtils::correct_score(const std::vector<ScoredItem>& items, int score) const {
    return pendrake::correct_score(game_data_.config, items, score);
}

}  // namespace pendrake
