#pragma once

#include "engine/display/fwd.h"
#include "shell/services/clip_tools.h"
#include "shell/services/economy.h"
#include "shell/services/friends.h"
#include "shell/services/loading.h"
#include "shell/services/measures.h"
#include "shell/services/texts.h"

namespace pendrake {

struct GameData;

/// The front of the game's rules and helpers, under the names by which the rest of the game has always known them.
/// Each hands on to the service of its subject: `Phrases`, `Lives`, `Boosters`, `Payments`, `Friends`, `Loading`,
/// `ClipPool`, and the clip tools and measures. It sends on what they send: LOADING, LOADED, LOADING2, LOADED2 and
/// PURCHASE_COMPLETE. New code takes the service that it needs instead.
class GameUtils : public Emitter {
public:
    using ClipCallback = std::function<void(ClipPtr)>;

    explicit GameUtils(GameData& game_data);

    // Texts.

    void update_text(TextField& field, const TextKey& key);
    std::string get_text(const TextKey& key);
    Phrase get_phrase(const TextKey& key);

    // Lives and results.

    void level_start(const RuleCallback& callback = {});
    void level_finished(const LevelResult& result, const RuleCallback& callback = {});
    void level_failed(const RuleCallback& callback = {});
    void update_hearts(const RuleCallback& callback = {});
    void buy_hearts(const HeartItem& item, const RuleCallback& callback = {});

    // Boosters, stars, presents and progress.

    void bonus_use(const BonusRequest& request, const RuleCallback& callback = {});
    void bonus_buy(const BonusRequest& request, const RuleCallback& callback = {});
    int get_current_stars() const;
    int get_stars_earned() const;
    int get_stars_paid() const;
    int get_stars_gift() const;
    void update_unexpected_present(const Present& present, int count);
    void tutorial_shown(int level_id);
    void update_achievements();
    void reset_game(const RuleCallback& callback = {});

    // Payments and the wheel of fortune.

    void update_payment(const PurchaseParams& payment, const RuleCallback& callback = {});
    void decode_payment(const PurchaseParams& payment, RuleCallback callback = {});
    void check_purchase();
    void check_spin(const RuleCallback& callback = {});
    void spin(const RuleCallback& callback = {});
    SpinWin get_spin_win();
    std::vector<int> get_sectors() const;

    // Friends.

    void unlock_asked(const UnlockRequest& request);
    void invitations_sent(const FriendsReply& reply);
    void note_invited(const FriendsReply& reply);
    std::vector<std::string> get_new_invite_users(std::vector<std::string> user_ids) const;
    std::vector<std::string> get_invitable_friends() const;
    void update_read_request(const ReadRequest& request);
    void parse_request_ids();
    std::vector<MailboxEntry> generate_mailbox() const;
    void get_rating(std::function<void(JsonView reply)> callback);
    void get_level_rating(const LevelResult& request, std::function<void(std::vector<Rating>)> callback);
    void update_notification_response(const FriendsReply& reply);
    void send_stars(const std::string& user_id, int level_id);
    void collect_stars(const std::vector<std::string>& user_ids, int stars, int level_id);

    // Waiting and loading.

    void show_loading(std::optional<int> percents = std::nullopt);
    void hide_loading();
    void loading(std::size_t loaded, std::size_t total);
    void load_swf(const std::string& url, ClipCallback callback);
    void load_swf2(const std::string& url, const std::string& id, ClipCallback callback);
    void load_gameplay_bg(int location_id, ClipCallback callback);
    void load_location(int location_id, ClipCallback callback);
    void load_image(const std::string& url, std::function<void(SpritePtr)> callback);
    void load_xml(const std::string& url, std::function<void(const pugi::xml_document&)> callback);
    /// The data files are built in and read at start, so there is nothing more to load, and it never calls back.
    void load_xml_resources(const Scope::Action& /*callback*/) {}
    void simulate_loading();

    // The pool of idle clips.

    void recycle(ClipPtr clip);
    bool check_recycled(std::string_view class_name) const;
    ClipPtr get_recycled(std::string_view class_name);
    ClipPtr reuse_or_make(std::string_view class_name);

    // Clips and records.

    static ClipPtr copy_bitmap(const Node& item, const Node& container);
    static void reset_clip(Clip& clip);
    static Json copy_object(const Json& record);
    static std::vector<NodePtr> get_level_items(const Clip& clip);
    void move_sequence(Scope& scope, Emitter& sender, const MoveSequence& params, std::function<void()> callback = {});
    int get_full_length() const;
    int get_bonus(int location);
    int correct_score(const std::vector<ScoredItem>& items, int score) const;

private:
    GameData& game_data_;
};

}  // namespace pendrake
