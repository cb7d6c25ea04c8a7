#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "config/records.h"
#include "engine/json_view.h"
#include "engine/time.h"

namespace pendrake {

/// A moment on the device clock, as the record keeps it.
using UnixTime = std::chrono::sys_seconds;

/// The keys of the player's record that a save can name.
enum class UserKey {
    sound,
    music,
    full_screen,
    lang,
    money,
    score,
    stars_info,
    hearts_info,
    bonuses,
    asked_unlock,
    received_unlock,
    unlock_levels,
    invited_friends,
    received_money,
    accepted_invites,
    tutorials_shown,
    presents_shown,
    levels_passed,
    spin_info,
    achievements,
};
inline constexpr EnumNames<UserKey, 20> USER_KEYS{
    "sound",           "music",          "full_screen",     "lang",           "money",
    "score",           "stars_info",     "hearts_info",     "bonuses",        "asked_unlock",
    "received_unlock", "unlock_levels",  "invited_friends", "received_money", "accepted_invites",
    "tutorials_shown", "presents_shown", "levels_passed",   "spin_info",      "achievements"};

struct LevelResult {
    int level_id = 0;
    int stars = 0;
    int score = 0;
};

struct HeartsInfo {
    /// A period of unlimited lives. It stays in the record when it is over.
    struct Unlimit {
        UnixTime timestamp{};
        std::chrono::hours duration{};
        /// What was left at the last `update_hearts`; nothing before the first.
        std::chrono::seconds timeout{};
    };

    int hearts = 0;
    /// Lives taken and given back since the last `update_hearts`.
    int delta = 0;
    /// When the next life began to regrow.
    UnixTime timestamp{};
    /// Until it has, as of the last `update_hearts`; 0 when lives are full.
    std::chrono::seconds timeout{};
    std::optional<Unlimit> unlimit;

    bool unlimited() const { return unlimit && unlimit->timeout > 0s; }
};

struct SpinWin {
    int target_sector = 0;
    int amount = 0;
};

struct SpinInfo {
    UnixTime last_free_spin{};
    /// Until the next free spin.
    std::chrono::seconds timeout{};
    bool allow_spin = false;
    /// The prize of the next spin, drawn in advance.
    std::optional<SpinWin> win;
    /// A bought spin is waiting.
    bool paid = false;
};

/// The state of the timed offer.
struct OfferInfo {
    /// It has fallen due and has not been shown yet.
    bool display = false;
    /// When it was last shown, on the program clock.
    std::optional<Duration> timestamp;
};

/// A friend's part in opening a star lock.
struct FriendUnlock {
    std::string user_id;
    int level_id = 0;
};

struct MailboxEntry {
    enum class Type { send_unlock, received_unlock, received_money, accepted_invites, send_money, money_invite };
    static constexpr EnumNames<Type, 6> TYPES{"send_unlock",      "received_unlock", "received_money",
                                              "accepted_invites", "send_money",      "money_invite"};
    /// The mailbox's tabs.
    enum class Kind { receive, send };
    static constexpr EnumNames<Kind, 2> KINDS{"receive", "send"};

    Type type = Type::money_invite;
    Kind kind = Kind::receive;
    /// Empty when it names no friend.
    std::string user_id;
    /// Only for the two types of unlock.
    int level_id = 0;

    friend bool operator==(const MailboxEntry&, const MailboxEntry&) = default;
};

/// The player's record. It stays JSON, so keys that this version does not know survive a save; a key that is missing or
/// of the wrong type reads as a harmless value. Nothing here saves: that is `DataManager::save_user_data`.
class UserData {
public:
    UserData();
    explicit UserData(Json record);
    UserData(UserData&&) noexcept;
    UserData& operator=(UserData&&) noexcept;
    ~UserData();

    bool loaded() const;
    const Json& json() const { return *record_; }
    Json& json() { return *record_; }
    /// A key as it stands.
    JsonView get(std::string_view key) const;

    bool sound() const;
    void set_sound(bool on);
    bool music() const;
    void set_music(bool on);
    bool full_screen() const;
    void set_full_screen(bool on);
    /// A lower-case code.
    std::string lang() const;
    void set_lang(std::string_view lang);

    Coins money() const;
    void add_money(Coins change);
    /// Nothing for an id that the record does not stock.
    std::optional<int> stock(BonusId id) const;
    /// How many of a booster the player has.
    int bonuses(BonusId id) const { return stock(id).value_or(0); }
    void set_bonuses(BonusId id, int count);
    HeartsInfo hearts_info() const;
    void set_hearts_info(const HeartsInfo& info);

    /// How many, which is also the id of the next level.
    int levels_passed() const;
    std::optional<LevelResult> level_result(int level_id) const;
    void set_level_result(const LevelResult& result);
    void set_stars_paid(int level_id, int stars);
    bool tutorial_shown(int level_id) const;
    void set_tutorial_shown(int level_id);
    /// The present that is due at that number of levels passed.
    bool present_shown(int count) const;
    void set_present_shown(int count);

    /// The player has paid before.
    bool payable() const;
    /// The game server wants these ads shown at start.
    bool preroll() const;
    bool reward() const;
    /// The purchase that waits for the game server's word.
    std::optional<ShopItem> purchase_item() const;
    void set_purchase_item(const std::optional<ShopItem>& item);
    std::optional<OfferInfo> time_limited_offer() const;
    void set_time_limited_offer(const OfferInfo& offer);
    SpinInfo spin_info() const;
    void set_spin_info(const SpinInfo& info);

    /// The friends who ask for help with a star lock.
    std::vector<FriendUnlock> asked_unlock() const;
    void remove_asked_unlock(const std::string& user_id);
    /// The help that friends have sent and the player has not taken yet.
    std::vector<FriendUnlock> received_unlock() const;
    /// Moves it from `received_unlock` to `unlock_levels`.
    void accept_unlock(const FriendUnlock& unlock);
    /// The friends whose help with that level's lock was taken.
    std::vector<std::string> unlock_levels(int level_id) const;
    std::vector<std::string> received_money() const;
    void remove_received_money(const std::string& user_id);
    std::vector<std::string> accepted_invites() const;
    void remove_accepted_invite(const std::string& user_id);
    bool invited(const std::string& user_id) const;
    void set_invited(const std::string& user_id);
    /// The friends who may be sent a gift.
    std::vector<std::string> gift_friends() const;
    void set_gift_friends(const std::vector<std::string>& user_ids);
    std::vector<MailboxEntry> mailbox() const;
    void set_mailbox(const std::vector<MailboxEntry>& entries);

private:
    /// The value, or the record, under a key, made if need be.
    Json& slot(std::string_view key);
    Json& table(std::string_view key);

    std::unique_ptr<Json> record_;
};

}  // namespace pendrake
