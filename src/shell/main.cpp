/*
 * Takes the program from the loading screen to a running game. The constructor sets up the screen,
 * the listeners and the front end and waits for the load to finish; complete_load() then leads to
 * the login, and the login to the user's record. With the record, start_session() fills the
 * tables, creates the director and shows the game, while a refused store, a failed login or a
 * missing record ends in a text on the start-up screen. Events from the rules and the front end
 * pass through here throughout. Those meant for the director are dropped until game_ exists, and
 * those about loads drive the waiting sign once log_in() has made it.
 */
#include "shell/main.h"

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/system.h"
#include "shell/full_screen_source.h"
#include "shell/game.h"
#include "shell/services/audio_manager.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

/// The size assumed while the machine reports none.
constexpr std::uint64_t DEFAULT_SIZE = 10'000'000;

}  // namespace

Main::Main(const Machine& machine, const Startup& startup)
    : game_data_(machine, startup.config),
      read_tables_(startup.read_tables),
      refused_store_(startup.refused_store),
      clip_(machine.stage.root().add(machine.bundle.make("Main"))),
      scope_(machine.scheduler) {
    // The condition also does the drawing: whenever it is asked, it moves the bar and rewrites the
    // percentage.
    scope_.when([this] { return show_progress(); }, [this] { complete_load(); });
    fit_screen();
    listen_to_loads(*game_data_.utils);

    create_front_end(game_data_, startup.front_end, startup.params, startup.services);
    // The listeners have to be in place between the creation of the front end and init(), or
    // anything that init() reports at once would be lost.
    listen_to_front_end(*game_data_.platformApi);
    game_data_.platformApi->init();
    clip_->clip("logo_holder").go_to_and_stop("en");
}

// The stage's root holds the clip too, so letting go of clip_ would not take it off the screen.
Main::~Main() { clip_->remove(); }

/// Until there is a director, the event has no effect.
template <class Params, class Operation>
void Main::hand_to_director(Emitter& source, const EventType<Params>& type, Operation operation) {
    // An event without parameters calls the operation with none, as ACTIVATE does with
    // activate_game(). Others are handed on by a reference that is not const, which lets
    // notification_reply() work on the sender's own reply.
    scope_.listen(source, type, [this, operation]([[maybe_unused]] Params& params) {
        if (!game_) return;
        if constexpr (std::is_same_v<Params, NoParams>) {
            std::invoke(operation, *game_);
        } else {
            std::invoke(operation, *game_, params);
        }
    });
}

/// What both the rules and the front end report.
void Main::listen_to_loads(Emitter& source) {
    scope_.listen(source, LOADING, [this](const WaitParams& wait) {
        if (waiting_) waiting_->show(wait.percents);
    });
    scope_.listen(source, LOADED, [this] {
        if (waiting_) waiting_->hide();
    });
    scope_.listen(source, LOADING2, [this](const WaitParams& wait) {
        // No test of waiting_ is needed: is_pending() requires the director, which comes after the
        // login, and log_in() makes waiting_ before it asks for that.
        if (is_pending(wait.id)) waiting_->show(wait.percents);
    });
    scope_.listen(source, LOADED2, [this](const WaitParams& wait) {
        if (!is_pending(wait.id)) return;
        // The sign goes before the director opens the scene that was waiting for this load.
        waiting_->hide();
        game_->pending_loaded(wait.id);
    });
    scope_.listen(source, LOGIN_INFO2, [](const InfoParams& params) { log::trace("{}", params.info); });
    hand_to_director(source, PURCHASE_COMPLETE, &Game::purchase_complete);
}

bool Main::is_pending(const std::string& load_id) const {
    // The order matters: the tables of a session exist only with game_, and at() throws for an id
    // that is not there.
    return game_ && game_data_.loading->loading_files.contains(load_id) &&
           game_data_.loading->loading_files.at(load_id).pending;
}

void Main::listen_to_front_end(PlatformApi& api) {
    listen_to_loads(api);
    scope_.listen(api, LOGIN_COMPLETE, [this] {
        game_data_.data_manager->load_user_data(scope_.guard([this](std::optional<UserData> record) {
            // If the login is reported twice, the second record arrives with a session running and
            // is dropped, so the game in progress keeps its own.
            if (game_) return;
            record ? start_session(std::move(*record)) : show_failure();
        }));
    });
    scope_.listen(api, LOGIN_FAILED, [this] { show_failure(); });
    scope_.listen(api, CHECK_PURCHASE, [this] { game_data_.utils->check_purchase(); });
    scope_.listen(api, REWARD_USER, [this] { reward_user(); });
    // Ends the silence that show_game() begins with the preroll ad.
    scope_.listen(api, HIDE_VIDEO_AD, [this] { game_data_.audio_manager->on_sound(); });

    hand_to_director(api, PURCHASE_FAILED, &Game::purchase_failed);
    hand_to_director(api, ACTIVATE, &Game::activate_game);
    hand_to_director(api, DEACTIVATE, &Game::deactivate_game);
    hand_to_director(api, NOTIFICATION_REPLY, &Game::notification_reply);
    // Both events bring the same kind of reply and share one handler.
    hand_to_director(api, USERS_NOTIFIED, &Game::notification_reply);
    hand_to_director(api, USERS_INVITED, &Game::invitation_reply);
    hand_to_director(api, UNLOCK_ASKED, &Game::unlock_asked);
    hand_to_director(api, UPDATE_READ_REQUEST, &Game::update_read_request);
}

void Main::fit_screen() {
    const double width = game_data_.config->dim.W;
    const double height = game_data_.config->dim.H;
    const Box reported = game_data_.system.screen();
    // The stage's own size stands in when no screen is reported, so that the ratio below never
    // divides by the height of an empty box.
    const Rect screen = reported.empty() ? Rect{0, 0, width, height} : reported.rect();
    game_data_.config.set("dim.fullScreenWidth", screen.w);
    game_data_.config.set("dim.fullScreenHeight", screen.h);

    // For a stage of 800 by 600 on a screen of 1920 by 1080, the stage is the narrower shape, so
    // the source keeps the height of 600 and widens to about 1067, with the extra width split
    // between both sides.
    game_data_.system.set_full_screen_source(full_screen_source(width, height, screen.w / screen.h));
    scope_.listen(game_data_.system, FULL_SCREEN_CHANGED, [this] { full_screen_changed(); });
    scope_.listen(game_data_.stage, KEY_DOWN, [this](const KeyEvent& event) {
        if (event.key == Key::escape) game_data_.system.set_full_screen(false);
    });
}

void Main::full_screen_changed() {
    // Before the login there is no record to keep the choice in.
    if (game_data_.user_data.loaded()) game_data_.user_data.set_full_screen(game_data_.system.full_screen());
    if (game_) game_->arrange_full_screen();
    game_data_.stage.set_focus(nullptr);
}

/// Returns whether all is loaded.
bool Main::show_progress() {
    const auto [loaded, total] = game_data_.system.load_progress();
    // With no total reported, 2,500,000 loaded gives 0.25, so the text reads 25% and a bar of 200
    // frames stands at frame 50.
    const double fraction = static_cast<double>(loaded) / static_cast<double>(total > 0 ? total : DEFAULT_SIZE);
    if (fraction > 0) {
        Clip& bar = clip_->clip("preloader_mc");
        bar.go_to_and_stop(static_cast<int>(std::lround(std::min(fraction, 1.0) * bar.frame_count())));
        bar.text("percents_txt").set_text(fmt::format("{}%", std::floor(fraction * 100)));
    }
    return fraction >= 1;
}

void Main::complete_load() {
    clip_->go_to_and_stop(2);
    store_notice_.emplace(game_data_.ui(), *game_data_.data_manager, clip_->clip("notice_holder"));
    // A refused store ends the start-up here: the reason is shown and no login follows.
    if (refused_store_) {
        // Indexed by the value of the fault, so the words must keep the order of that enumeration.
        const std::string_view reasons[] = {"full", "unwritable", "in_use", "other"};
        const auto reason = reasons[static_cast<std::size_t>(refused_store_->fault)];
        return show_start_up_text({"game", "cannot_start", std::string(reason), {refused_store_->folder}});
    }
    scope_.next_frame([this] { log_in(); });
}

void Main::log_in() {
    // Until this point LOADING and LOADED have no sign to act on and are ignored.
    waiting_.emplace(game_data_.ui(), game_data_.config, *game_data_.platformApi, game_data_.user_data,
                     clip_->clip("loading_holder"));
    PlatformApi& api = *game_data_.platformApi;
    if (game_data_.config->standalone.active || api.is_social()) return api.login();
    api.skip_login();
}

void Main::start_session(UserData record) {
    // The record and the tables must be in game_data_ before the director is created, because its
    // constructor hands them to the scenes by way of game_data_.
    game_data_.user_data = std::move(record);
    game_data_.set_tables(read_tables_(game_data_.config));
    game_ = std::make_unique<Game>(game_data_, clip_->clip("game_holder"));
    game_->update_user_data([this] {
        show_game();
        // The record's wish for full screen is followed only when the game runs standalone.
        const bool wanted = game_data_.config->standalone.active && game_data_.user_data.full_screen();
        if (wanted) game_data_.system.set_full_screen(true);
        // A new record claims full screen whatever the display does. A change that was just asked for is reported
        // later.
        full_screen_changed();
    });
}

void Main::show_game() {
    clip_->part("loader_bg").set_visible(false);
    if (game_data_.config->ad(AdId::preroll).available && game_data_.user_data.preroll()) {
        game_data_.platformApi->ads_show(AdId::preroll);
        // The sound goes off before start_game() brings up the first scene.
        game_data_.audio_manager->no_sound();
        game_data_.data_manager->save_notice("preroll_ads");
    }
    if (game_data_.config->ad(AdId::reward).available && game_data_.user_data.reward()) {
        game_data_.platformApi->ads_show(AdId::reward);
    }
    game_->start_game();
}

void Main::show_failure() {
    // A failure reported during a session is ignored, so the start-up text does not appear over a
    // running game.
    if (game_) return;
    log::error("the login failed");
    if (waiting_) waiting_->hide();
    show_start_up_text({"game", "login_failed", "1"});
}

/// Before there is a record, the text is in the language that the platform suggests.
void Main::show_start_up_text(const TextKey& key) {
    // Read anew because set_tables() runs only in start_session(), which has not happened when
    // this text is needed.
    const LanguageTable language = read_tables_(game_data_.config).language;
    const std::string lang = game_data_.platformApi->start_lang();
    // If the phrase is not found, neither the text nor its plaque changes. Otherwise the key's
    // values are filled in, such as the folder of a refused store.
    if (const Phrase* phrase = language.find(key, lang)) {
        clip_->text("status_txt").set_text(format_phrase(phrase->text, key.values, lang));
        clip_->part("status_plaque").set_visible(true);
    }
}

void Main::reward_user() {
    // The raw entry is tested before the reward ad's settings are used. A reward that comes before
    // the session or without such an entry is logged and pays nothing.
    if (!game_ || !game_data_.config["ads"]["reward"].exists()) return log::warning("an ad's reward came unasked");
    // The record changes first, so the display and the saved money both follow the new sum.
    game_data_.user_data.add_money(game_data_.config->ad(AdId::reward).money);
    game_->update_money();
    game_data_.data_manager->save_user_data({UserKey::money});
    game_data_.data_manager->save_notice("reward_ads");
}

}  // namespace pendrake
