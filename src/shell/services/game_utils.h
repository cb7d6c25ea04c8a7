#pragma once

#include <deque>
#include <set>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "shell/services/platform_events.h"
#include "shell/services/texts.h"
#include "shell/services/user_data.h"
#include "utils/utils.h"

namespace pendrake {

struct GameData;

struct RuleResult {
    bool success = false;
    /// What `buy_hearts` did to the coins.
    Coins delta_money = 0;
};

/// Runs before the rule returns; as a rule, what has changed is saved after it. It may be left out.
using RuleCallback = std::function<void(const RuleResult&)>;

struct BonusRequest {
    BonusId bonus_id = BonusId::hammer;
    /// For `bonus_buy`.
    int amount = 1;
    /// For using `unlock`: the level, and the stars that are missing.
    int level_id = 0;
    int required_stars = 0;
};

struct Rating {
    std::string user_id;
    int score = 0;
};

/// A row of clips that fly from one stage point to another.
struct MoveSequence {
    std::string class_name;
    ClipPtr holder;
    Point start_pt;
    Point end_pt;
    int amount = 1;
    Duration delay{};
    Duration moving_time{};
    /// Played as each one arrives, unless it is empty.
    std::string sound_name;
    Ease ease = Ease::cubic_out;
    /// Told which one has arrived, counting from 0.
    std::function<void(int)> on_arrival;
};

struct ScoredItem {
    int id = 0;
    int score = 0;
};

/// The front of the game's rules and helpers; game_utils/ holds their work, a file to a subject. It sends LOADING,
/// LOADED, LOADING2, LOADED2 and PURCHASE_COMPLETE.
class GameUtils : public Emitter {
public:
    using ClipCallback = std::function<void(ClipPtr)>;

    explicit GameUtils(GameData& game_data);

    // Texts. A phrase that the player's language lacks is given in English, or else as its key.

    void update_text(TextField& field, const TextKey& key);
    /// The text that `update_text` would show.
    std::string get_text(const TextKey& key);
    /// As it stands in the file.
    Phrase get_phrase(const TextKey& key);

    // Lives and results.

    /// Reserves a life; fails when there is none.
    void level_start(const RuleCallback& callback = {});
    /// Keeps the best stars and score, and gives the life back.
    void level_finished(const LevelResult& result, const RuleCallback& callback = {});
    void level_failed(const RuleCallback& callback = {}) { update_hearts(callback); }
    /// Brings `hearts_info` up to the device clock.
    void update_hearts(const RuleCallback& callback = {});
    void buy_hearts(const HeartItem& item, const RuleCallback& callback = {});

    // Boosters, stars, presents and progress.

    /// Takes a booster from the stock, or pays for opening a star lock.
    void bonus_use(const BonusRequest& request, const RuleCallback& callback = {});
    void bonus_buy(const BonusRequest& request, const RuleCallback& callback = {});
    int get_current_stars() const;
    int get_stars_earned() const;
    int get_stars_paid() const;
    int get_stars_gift() const;
    /// Grants the present that is due at that number of levels passed.
    void update_unexpected_present(const Present& present, int count);
    void tutorial_shown(int level_id);
    void update_achievements();
    void reset_game(const RuleCallback& callback = {});

    // Payments and the wheel of fortune.

    /// Credits the item and flushes the store. Never calls back for an item that the shop lacks.
    void update_payment(const PurchaseParams& payment, const RuleCallback& callback = {});
    /// Has the game server confirm a Facebook payment; calls back later, and only when it does.
    void decode_payment(const PurchaseParams& payment, RuleCallback callback = {});
    /// Asks the game server for the payments that it confirms, for as long as the purchase of `purchase_item` may take.
    /// Each is credited once, as PURCHASE_COMPLETE of the item that it names.
    void check_purchase();
    void check_spin(const RuleCallback& callback = {});
    /// The caller sees to it that a spin is allowed.
    void spin(const RuleCallback& callback = {});
    SpinWin get_spin_win();
    /// The sectors to draw from, each as often as its weight.
    std::vector<int> get_sectors() const;

    // Friends.

    void unlock_asked(const UnlockRequest& request);
    void invitations_sent(const FriendsReply& reply);
    /// Marks the friends whom an invitation has reached as invited.
    void note_invited(const FriendsReply& reply);
    /// Those of them who have not been invited yet.
    std::vector<std::string> get_new_invite_users(std::vector<std::string> user_ids) const;
    std::vector<std::string> get_invitable_friends() const;
    void update_read_request(const ReadRequest& request);
    void parse_request_ids();
    std::vector<MailboxEntry> generate_mailbox() const;
    void get_rating(std::function<void(JsonView reply)> callback);
    /// The best comes first.
    void get_level_rating(const LevelResult& request, std::function<void(std::vector<Rating>)> callback);
    void update_notification_response(const FriendsReply& reply);
    void send_stars(const std::string& user_id, int level_id);
    void collect_stars(const std::vector<std::string>& user_ids, int stars, int level_id);

    // Waiting and loading. A load that fails never calls back; one that does may outlive its caller, so pass the
    // callback through `Scope::guard`.

    void show_loading(std::optional<int> percents = std::nullopt);
    void hide_loading();
    void loading(std::size_t loaded, std::size_t total);
    /// Loads a clip file, and makes the last clip in it.
    void load_swf(const std::string& url, ClipCallback callback);
    void load_swf2(const std::string& url, const std::string& id, ClipCallback callback);
    /// Calls back at once for the backgrounds that are built in.
    void load_gameplay_bg(int location_id, ClipCallback callback);
    void load_location(int location_id, ClipCallback callback);
    void load_image(const std::string& url, std::function<void(SpritePtr)> callback);
    void load_xml(const std::string& url, std::function<void(const pugi::xml_document&)> callback);
    /// The data files are built in and read at start, so there is nothing more to load, and it never calls back.
    void load_xml_resources(const Scope::Action& /*callback*/) {}
    void simulate_loading();

    // The pool of idle clips, filed by class name. It neither detaches nor resets them.

    void recycle(ClipPtr clip);
    bool check_recycled(std::string_view class_name) const;
    /// The oldest, made visible; null when none waits.
    ClipPtr get_recycled(std::string_view class_name);
    /// The same, but a new one when none waits.
    ClipPtr reuse_or_make(std::string_view class_name);

    // Clips and records.

    /// A still copy of what the container shows within the item's bounds. Its origin stands for the container's.
    static ClipPtr copy_bitmap(const Node& item, const Node& container);
    /// Stops every clip inside it on its first frame.
    static void reset_clip(Clip& clip);
    static Json copy_object(const Json& record);
    /// Its parts "elem1", "elem2" and so on.
    static std::vector<NodePtr> get_level_items(const Clip& clip);
    /// The flight belongs to the scope, and `sender` sends its sounds.
    void move_sequence(Scope& scope, Emitter& sender, const MoveSequence& params, std::function<void()> callback = {});
    int get_full_length() const;
    int get_bonus(int location);
    int correct_score(const std::vector<ScoredItem>& items, int score) const;

private:
    /// The device clock to the nearest second, and cut to whole seconds.
    UnixTime rounded_now() const;
    UnixTime whole_now() const;
    /// Takes the coins if the player has them.
    bool pay(Coins price);
    /// Every change is on the device before the player sees it counted, so these saves cannot be deferred.
    void save(std::initializer_list<UserKey> keys);
    static void succeed(const RuleCallback& callback, Coins delta_money = 0);
    static void fail(const RuleCallback& callback);
    void start_unlimit(std::chrono::hours duration);
    void buy_unlock(const BonusRequest& request, const RuleCallback& callback);
    bool spin_is_free(const SpinInfo& info) const;
    void credit(const ShopItem& item);
    void take_confirmation(JsonView reply);
    void send_action(const Json& action);
    void load_movie(const std::string& url, Utils::ProgressCallback on_progress, ClipCallback callback);
    void finish_deferred(const std::string& id);

    GameData& game_data_;
    UserData& user_data_;
    /// The font size that each key met at its first use.
    std::map<std::string, double> text_sizes_;
    std::set<std::string> reported_phrases_;
    std::map<std::string, std::deque<ClipPtr>, std::less<>> recycle_items_;
    Utils loader_;
    /// Items whose purchase the page has completed before the game server confirmed its payment, once each.
    std::vector<std::string> completed_by_page_;
    /// Set while a confirmation completes the purchase in progress.
    bool confirming_ = false;
    Scope scope_;
};

}  // namespace pendrake
