/*
 * Runs the map scene: events from the map, its panels and its buttons become requests for windows
 * and other scenes. The constructor connects the listeners, update_user_data refreshes the panels
 * from the record, and show_map begins a visit with the intro, a celebration or just the arrow. A
 * level start passes the star lock, the playability check and the lives in turn. Leaving goes
 * through destroy, which acts only while the map is active and so runs before the next scene is
 * requested.
 */
#include "scenes/map/game_map.h"

#include "engine/display/text_field.h"
#include "scenes/map/map_events.h"
#include "shell/services/friends.h"
#include "shell/services/lives.h"
#include "shell/services/phrases.h"
#include "shell/services/tables.h"
#include "shell/services/targets.h"

namespace pendrake {
namespace {

constexpr int INTRO_STORY = 1;

struct MapButton {
    std::string_view name;
    /// Whether this player, in this edition, has it.
    bool offered = true;
};

/// Those that the intro hides.
std::array<MapButton, 5> map_buttons(const Config& config, const UserData& record) {
    const auto& thresholds = config->build_map_levels;
    // The build button needs the first threshold to be reached: if that is 5, four passed levels
    // leave it hidden. The test for an empty list must stay in front, since front() on an empty
    // container is undefined.
    return {{{"button_options"},
             {"user_money"},
             {"mailbox", !config->mobile},
             {"user_hearts", !config->standalone.active},
             {"button_build_map", !thresholds.empty() && record.levels_passed() >= thresholds.front()}}};
}

/// The mailbox without its standing invitations.
std::vector<MailboxEntry> unread_mail(const UserData& user_data) {
    // A copy is filtered, so the invitations stay in the record's own mailbox.
    std::vector<MailboxEntry> mail = user_data.mailbox();
    std::erase_if(mail, [](const MailboxEntry& entry) {
        return entry.type == MailboxEntry::Type::send_money || entry.type == MailboxEntry::Type::money_invite;
    });
    return mail;
}

}  // namespace

GameMap::GameMap(const UiKit& ui, const Machine& machine, const Tables& tables, const Config& config, UserData& record,
                 const Roster& roster, const LoadingParams& session, Lives& lives, const Boosters& boosters,
                 const Friends& friends)
    : Widget(ui.bundle, "GameMap"),
      ui_(ui),
      tables_(tables),
      config_(config),
      record_(record),
      lives_(lives),
      friends_(friends),
      moving_holder_(clip_->clip("moving_holder")),
      map_manager_(machine, config, record, roster, session, tables.tutorial, boosters, clip_->clip("map_manager"),
                   moving_holder_),
      user_hearts_(ui, lives, record, config, clip_->clip("user_hearts"), moving_holder_),
      time_limited_offer_(ui, config, record, machine.random, clip_->clip("time_limited_offer")),
      visit_(ui.scheduler),
      scope_(ui.scheduler) {
    listen_to_map();
    on_click("button_build_map", [this] { open_build_map(); });
    on_click("button_options", [this] { send(SHOW_WINDOW, {.window_id = "options"}); });
    on_click("mailbox", [this] {
        rebuild_mailbox();
        send(SHOW_WINDOW, {.window_id = "mailbox"});
    });

    if (standalone()) {
        // There is no hearts counter in this edition, so the money counter moves to the spot that
        // money_without_hearts marks. Its click listener is set in listen_to_panels, which is
        // skipped here.
        Clip& money = clip_->clip("user_money");
        money.make_inert();
        money.part("plus").set_visible(false);
        money.set_position(clip_->part("money_without_hearts").position());
    } else {
        listen_to_panels();
    }
}

bool GameMap::standalone() const { return config_->standalone.active; }

void GameMap::listen_to_map() {
    relay(map_manager_, SHOW_WINDOW, SHOW_SCENE);
    // A story is about to start, so the pending arrow is dropped; finish_tutorial begins the wait
    // again.
    scope_.listen(map_manager_, SHOW_SCENE, [this] { map_manager_.remove_arrow_timeout(); });
    scope_.listen(map_manager_, START_LEVEL, [this](const LevelIdParams& params) { start_level(params.level_id); });
    scope_.listen(map_manager_, AVATAR_CLICKED, [this] { start_level(map_manager_.current_level_item().level_id()); });
    scope_.listen(map_manager_, SHOW_UNEXPECTED_PRESENT,
                  [this](const LevelIdParams& params) { show_present(params.level_id); });
}

void GameMap::listen_to_panels() {
    relay(user_hearts_, SOUND_EVENT);
    relay(time_limited_offer_, SHOW_SUPER_DEAL, SOUND_EVENT);
    scope_.listen(time_limited_offer_, SHOW_TIME_LIMITED_OFFER, [this] { show_time_limited_offer(); });
    on_click("time_limited_offer", [this] { time_limited_offer_.click(); });
    on_click("user_money", [this] { send(SHOW_WINDOW, {.window_id = "buy_money"}); });
    on_click("user_hearts",
             [this] { send(SHOW_WINDOW, {.window_id = "buy_hearts", .pt = user_hearts_.get_hearts_pt()}); });
}

void GameMap::on_click(std::string_view button, Scope::Action action) {
    scope_.listen(clip_->part(button), CLICK, [this, action = std::move(action)] {
        // Dragging the map with the pointer on a button can also end in a click, which must not
        // open anything.
        if (!map_manager_.camera().dragged()) action();
    });
}

void GameMap::update_user_data(const Scope::Action& callback) {
    map_manager_.update_user_data();
    update_hearts();
    update_money();
    update_time_limited_offer();
    // Comes before update_mailbox, which counts what the record holds and would otherwise show the
    // old mail.
    if (!config_->mobile) rebuild_mailbox();
    update_mailbox();
    update_language();
    callback();
}

void GameMap::show_map(const ShowParams& show_params) {
    // Goes first because start_level, destroy and the offer at the end of this method do nothing
    // while the map is inactive.
    map_manager_.activate();
    if (show_params.update_user_data) map_manager_.update_user_data();

    // A player who returns from a level without having passed any does not see the intro again, as
    // from_menu is then false.
    const bool intro = show_params.from_menu && record_.levels_passed() == 0;
    show_buttons(!intro);
    if (intro) {
        play_intro();
    } else {
        if (show_params.level_complete) celebrate(show_params);
        map_manager_.wait_and_display_arrow();
    }

    // A life that regrew during the level was counted without the one that the win has given back.
    const HeartsInfo lives = record_.hearts_info();
    if (lives.delta > 0 && !lives.unlimited()) update_hearts();
    if (show_params.remove_heart) user_hearts_.remove_heart();
    send(SOUND_EVENT, start_music("music_map", config_->volume_fade_time));
    show_time_limited_offer();
}

void GameMap::play_intro() {
    // The guard binds the callback to this visit, so that leaving during the scroll does not bring
    // up the story over another scene.
    map_manager_.scroll_map_down(visit_.guard([this] {
        send(SHOW_SCENE, {.scene_id = SceneId::TUTORIAL, .type = TutorialType::game_map, .id = INTRO_STORY});
        fade_buttons_in();
        // The map must not be dragged during the story. finish_tutorial restores the listeners if
        // the map is still active.
        map_manager_.camera().remove_listeners();
    }));
}

void GameMap::show_buttons(bool shown) {
    for (const auto& [name, offered] : map_buttons(config_, record_)) clip_->part(name).set_visible(shown && offered);
}

void GameMap::fade_buttons_in() {
    show_buttons(true);
    // Buttons that are not offered get the tween too, but show_buttons has left them invisible, so
    // they do not appear.
    for (const MapButton& entry : map_buttons(config_, record_)) {
        Node& button = clip_->part(entry.name);
        button.set_flatten(true);
        button.set_alpha(0);
        scope_.tween(button, 1s).alpha(1);
    }
}

/// A level that is worth sharing waits with its animation until the dialog hands the record back.
void GameMap::celebrate(const ShowParams& show_params) {
    const bool share = show_params.new_level && config_->wall_post.contains(show_params.level_id);
    if (!share) return update_map(show_params);
    // The parameters are copied to the heap because the reference is good only for this call,
    // while the dialog needs them later for update_map.
    send(SHOW_WINDOW, {.window_id = "share_friends",
                       .map_params = std::make_shared<ShowParams>(show_params),
                       .level_id = show_params.level_id});
}

void GameMap::finish_tutorial(const TutorialParams& params) {
    map_manager_.wait_and_display_arrow();
    if (map_manager_.map_active()) map_manager_.camera().add_listeners();
    // The closing story is numbered one past the number of levels: with 40 levels, id 41 opens the
    // final window.
    if (params.id == map_manager_.get_total_levels() + 1) send(SHOW_WINDOW, {.window_id = "game_finished"});
    // Level ids count from zero, so the story shown to a new player leads straight into the first
    // level.
    if (record_.levels_passed() == 0) start_level(0);
    map_manager_.check_unexpected_present();
}

void GameMap::start_level(int level_id) {
    if (!map_manager_.map_active()) return;
    // An empty result means that no star lock stands in the way; otherwise it holds the number of
    // stars to show in the window.
    if (const auto stars = map_manager_.check_locked(level_id)) {
        return send(SHOW_WINDOW, {.window_id = "ask_unlock", .level_id = level_id, .required_stars = *stars});
    }
    // Checked before the lives are asked, so a level that cannot be played never gets as far as
    // level_start.
    if (!check_playable(tables_.levels, level_id)) return;

    // Lives regrow when their panel asks, and this edition has none.
    if (standalone() && config_->hearts_data.available) lives_.update_hearts();
    // The map is left only once a life is granted. On refusal it stays active and the window opens
    // at the hearts counter.
    lives_.level_start([this, level_id](const RuleResult& life) {
        if (!life.success) return send(SHOW_WINDOW, {.window_id = "no_hearts", .pt = user_hearts_.get_hearts_pt()});
        destroy();
        const SceneId scene_id = tables_.levels[level_id]->is_hidden() ? SceneId::HIDDEN : SceneId::GAMEPLAY;
        send(SHOW_SCENE, {.scene_id = scene_id, .level_id = level_id});
    });
}

// The count arrives in the event's level_id field and leaves in the window's, though it names no
// level: it is the key of the present in the configuration. Coins end at the money counter, and
// any other present at the hearts.
void GameMap::show_present(int count) {
    const bool coins = config_->unexpected_present.at(count).id == Present::Id::coins;
    const Point counter = coins ? clip_->part("user_money/coin").to_stage() : user_hearts_.get_heart_pt();
    send(SHOW_WINDOW, {.window_id = "unexpected_present", .level_id = count, .end_pt = counter});
}

void GameMap::open_build_map() {
    destroy();
    send(SHOW_SCENE, {.scene_id = SceneId::BUILDMAP});
}

void GameMap::destroy() {
    // The scene calls this itself before it leaves, so a later call from its owner must not stop
    // the music a second time.
    if (!map_manager_.map_active()) return;
    send(SOUND_EVENT, stop_music(config_->volume_fade_time));
    visit_.cancel();
    moving_holder_.remove_children();
    map_manager_.destroy();
}

void GameMap::update_hearts() {
    // Tested here because update_user_data and show_map call this without regard to the edition.
    if (!standalone() && config_->hearts_data.available) user_hearts_.update_hearts();
}

void GameMap::update_money() { clip_->text("user_money/money_txt").set_text(std::to_string(record_.money())); }

void GameMap::rebuild_mailbox() { record_.set_mailbox(friends_.generate_mailbox()); }

void GameMap::update_mailbox() {
    if (config_->mobile) return;
    const std::vector<MailboxEntry> mail = unread_mail(record_);
    Clip& badge = clip_->clip("mailbox/new_messages");
    badge.set_visible(!mail.empty());
    badge.text("txt").set_text(std::to_string(mail.size()));
    if (mail.empty()) return;

    using Kind = MailboxEntry::Kind;
    // One received entry among several to send is enough to open the receiving tab; the sending
    // tab is chosen only when there is none.
    const Kind tab = std::ranges::count(mail, Kind::receive, &MailboxEntry::kind) > 0 ? Kind::receive : Kind::send;
    scope_.after(500ms, [this, tab] {
        // The delay runs in scope_, which outlasts a visit, so the player may have left the map
        // within the half second.
        if (map_manager_.map_active()) send(SHOW_WINDOW, {.window_id = "mailbox", .tab = tab});
    });
}

void GameMap::update_language() {
    ui_.phrases.update_text(clip_->text("button_build_map/txt"), {"game_map", "game_map", "2"});
    user_hearts_.update_language();
    time_limited_offer_.update_language();
}

void GameMap::update_time_limited_offer() {
    const bool on_sale = config_->shop_item(ShopItem::Type::time_limited_offer) != nullptr;
    // Unless the item is on sale, the edition has panels and the offer is available, the panel is
    // left untouched.
    if (!on_sale || standalone() || !config_->time_limited_offer.available) return;
    time_limited_offer_.update_time_limited_offer();
}

void GameMap::show_time_limited_offer() {
    // The offer's own event can arrive while another scene is on show, hence the test of the map.
    if (map_manager_.map_active() && time_limited_offer_.due()) time_limited_offer_.display();
}

}  // namespace pendrake
