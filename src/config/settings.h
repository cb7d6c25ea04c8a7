#pragma once

#include <set>
#include <variant>
#include <vector>

#include "config/records.h"
#include "engine/time.h"

namespace pendrake {

/// The configuration in typed form. Each member bears the name of its key; defaults.cpp has the values.
struct Settings {
    struct Standalone {
        bool active = false;
        /// The frames of the logo clip to show at start, by number or by label.
        std::vector<std::variant<int, std::string>> publisher;
    };

    struct Admob {
        bool available = false;
        std::string banner_key;
        std::string interstitial_key;
    };

    struct Ad {
        /// What the host page needs to show it.
        struct Lsm {
            std::string key;
            std::string slot;
            std::string ad_size;
        };

        bool available = false;
        /// In percent.
        double probability = 0;
        int money = 0;
        Lsm lsm;
    };

    /// An address that is not set is empty.
    struct Urls {
        std::string php_url;
        std::string audio;
        std::string gameplay_bgs;
        std::string locations;
        std::string wall_post;
        std::string more_games;
        std::string og;
        std::string facebook_page;
    };

    /// The stage and a cell of the board; and the screen, which counts as the stage until start-up has set it.
    struct Dim {
        double W = 0;
        double H = 0;
        double item_width = 0;
        double item_height = 0;
        double fullScreenWidth = 0;
        double fullScreenHeight = 0;
        double max_W = 0;
        double full_screen_scale = 1;
    };

    struct MoneyGems {
        /// Every so many refill gems one is a coin; 0 when there are to be none.
        int frequency = 0;
        Duration timeout{};
        int start_level = 0;
    };

    struct Score {
        /// Points for a gem, by cascade step; the last serves every later step. Never empty.
        std::vector<int> normal;
        /// Points for a move left over.
        int move = 0;
        /// A star's threshold is the level's moves times its coefficient.
        std::array<double, 3> stars_coef{};
    };

    struct HeartsData {
        bool available = false;
        int max = 0;
        /// For one life to regrow.
        std::chrono::seconds wait_time{};
    };

    /// Discounts in percent, by item id.
    struct Sale {
        std::map<std::string, int> normal;
        std::map<std::string, int> first_payment;
    };

    struct Bonus {
        int price = 0;
        /// A booster works from this level on, and is shown from that one on, counting from 1.
        int level_id = 0;
        int level_display = 0;
        /// What `extra_time_moves` gives: seconds or moves.
        int time = 0;
        int moves = 0;
    };

    struct FortuneWheel {
        std::chrono::seconds free_timeout{};
        double win_average_normal = 0;
        double win_average_paid = 0;
        std::vector<int> sector_items;
    };

    struct TimeLimitedOffer {
        bool available = false;
        Duration time_average{};
        Duration time_variance{};
        Duration timeout{};
        int start_level = 0;
    };

    std::string game_name;
    /// Lower-case codes.
    std::vector<std::string> langs;
    /// By language code.
    std::map<std::string, std::string> waiting;
    std::string invite_message;
    bool clear_cookies = false;
    Standalone standalone;
    bool mobile = false;

    bool debug = false;
    bool all_bonuses_show = false;
    bool test_build_map = false;

    std::string facebook_app_id;
    std::string android_license_key;
    /// The secret that ends the signed text of a request to the game server.
    std::string sign_suffix;
    Admob admob;
    std::array<Ad, AD_IDS.texts.size()> ads;
    Urls urls;

    Dim dim;
    Duration hint_delay{};
    /// By gem id, the N of "one in N is marked".
    std::map<int, int> marked_gems_frequency;
    MoneyGems money_gems;
    Score score;
    Duration volume_fade_time{};
    Duration hidden_recharge_time{};

    HeartsData hearts_data;
    std::vector<ShopItem> shop;
    Sale sale;
    std::vector<HeartItem> heart_items;
    std::array<Bonus, BONUS_IDS.texts.size()> bonuses;
    int money_invite = 0;
    int money_gift = 0;
    FortuneWheel fortune_wheel;
    /// By the number of levels passed.
    std::map<int, Present> unexpected_present;
    TimeLimitedOffer time_limited_offer;

    std::vector<int> show_map_levels;
    /// The stars that open a level, by its id.
    std::map<int, int> locked_levels;
    std::vector<int> build_map_levels;
    /// The ids of the levels that the player is asked to share.
    std::set<int> wall_post;

    /// GameData starts its own `users_info` and `invitable_friends` from these.
    UsersInfo users_info;
    UsersInfo bots;
    std::vector<std::string> invitable_friends;
    std::vector<std::string> gift_friends;

    const Bonus& bonus(BonusId id) const { return bonuses[static_cast<std::size_t>(id)]; }
    const Ad& ad(AdId id) const { return ads[static_cast<std::size_t>(id)]; }
    /// The first of that id or type; null when there is none.
    const ShopItem* shop_item(std::string_view item_id) const;
    const ShopItem* shop_item(ShopItem::Type type) const;
};

Settings read_settings(JsonView record);

}  // namespace pendrake
