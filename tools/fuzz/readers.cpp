#include "fuzz/readers.h"

#include <pugixml.hpp>
#include <sstream>

#include "config/defaults.h"
#include "drive/monkey.h"
#include "engine/assets/bundle.h"
#include "engine/assets/xml.h"
#include "engine/display/text_field.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/render/rasterizer.h"
#include "engine/render/view.h"
#include "sandbox/sandbox.h"
#include "shell/game.h"
#include "shell/services/data_files.h"
#include "shell/services/game_utils.h"
#include "shell/services/levels_file.h"
#include "windows/window_table.h"

namespace pendrake {
namespace {

Bundle& bundle() {
    static Bundle bundle(Bundle::locate());
    return bundle;
}

const Tables& sound_tables() {
    static const Tables tables = DataFiles(bundle()).read(Config());
    return tables;
}

/// A network on which every request gets the same reply.
class Parrot : public Http {
public:
    explicit Parrot(std::string reply) : reply_(std::move(reply)) {}

    void send(HttpRequest, std::function<void(HttpReply)> on_reply) override { waiting_.push_back(on_reply); }
    void poll(Duration) override {
        for (const auto& on_reply : std::exchange(waiting_, {})) on_reply({.success = true, .body = reply_});
    }
    bool in_flight() const override { return !waiting_.empty(); }

private:
    std::string reply_;
    std::vector<std::function<void(HttpReply)>> waiting_;
};

/// A game in which one thing comes from the fuzzer.
struct Trial {
    Config config;
    Tables tables = sound_tables();
    MemoryStore store;
    std::string reply;

    void play(const std::function<void(HeadlessGame&)>& opening) {
        const Startup startup{
            .config = config, .read_tables = [this](const Config&) { return tables; }, .services = Sandbox()};
        Parrot network(reply);
        HeadlessGame game(bundle(), store, startup, {.network = &network});
        if (!game.wait_until([&] { return game.main.game(); }, 1s)) return;
        game.wait(100ms);
        opening(game);
    }
};

/// A spoilt input may well say that the player is in debt, or give a board that never rests.
void prod(HeadlessGame& game, int inputs) try {
    Random random(1);
    Monkey monkey(game, random);
    while (inputs-- > 0) monkey.act();
} catch (const Monkey::BrokenRule&) {
}

/// Uses every part of the record and of the configuration.
void tour(HeadlessGame& game) {
    GameUtils& utils = *game.game_data().utils;
    const int level_id = game.game_data().user_data.levels_passed();
    for (const WindowKind& kind : window_table()) {
        game.game().show_window({.window_id = std::string(kind.window_id), .level_id = level_id, .required_stars = 50});
        game.wait(20ms);
    }
    prod(game, 4);
    utils.check_purchase();
    utils.decode_payment({.response = {{.status = "completed"}}}, [](const RuleResult&) {});
    utils.level_start([](const RuleResult&) {});
    game.game().show_scene({.scene_id = SceneId::GAMEPLAY, .level_id = level_id});
    game.wait(1100ms);
    prod(game, 6);
    utils.level_finished({level_id, 3, 1000}, [](const RuleResult&) {});
    game.game().show_scene({.scene_id = SceneId::MAP, .level_id = level_id, .update_user_data = true});
    game.wait(1100ms);
}

void require_json(const std::string& input) {
    if (!parse_json(input)) throw Malformed();
}

void try_store(const std::string& input) {
    require_json(input);
    Trial trial;
    trial.config.set("mobile", input.size() % 2 == 0);
    trial.store.document = input;
    trial.play(tour);
}

void try_replies(const std::string& input) {
    require_json(input);
    Trial trial{.reply = input};
    // This edition logs in at start.
    trial.config.set("standalone.active", true);
    trial.config.set("urls.php_url", "http://localhost/");
    trial.play(tour);
}

pugi::xml_document parse(const std::string& input) try {
    pugi::xml_document document;
    parse_xml(document, input, "input");
    return document;
} catch (const DataError&) {
    throw Malformed();
}

void try_levels(const std::string& input) {
    const pugi::xml_document document = parse(input);
    Trial trial;
    trial.tables.levels = read_levels(document);
    write_levels(trial.tables.levels);
    if (trial.tables.levels.empty()) return;
    trial.play([](HeadlessGame& game) {
        game.game().show_scene(
            {.scene_id = game.game_data().levels[0]->is_hidden() ? SceneId::HIDDEN : SceneId::GAMEPLAY});
        game.wait(2s);
        prod(game, 25);
    });
}

/// Lays the text out in a box, and draws it.
void show(const std::string& text, int extra_size) {
    const ClipPtr clip = bundle().make("Waiting");
    TextField& field = clip->text("txt");
    field.set_size(field.size() + extra_size);
    field.set_text(text);
    Rasterizer rasterizer;
    View(256, 192).photograph(*clip, rasterizer);
}

void try_language(const std::string& input) {
    static const Config config;
    const pugi::xml_document document = parse(input);
    const LanguageTable table = read_language(document, config->langs);
    const pugi::xml_node first = document.document_element().first_child();
    const TextKey key{first.attribute("scene_id").value(), first.attribute("item_id").value(),
                      first.attribute("phrase_id").value()};
    for (const std::string& lang : config->langs) {
        if (const Phrase* phrase = table.find(key, lang))
            show(format_phrase(phrase->text, {22, "Ivy"}, lang), phrase->size);
    }
}

void try_tutorial(const std::string& input) {
    const pugi::xml_document document = parse(input);
    Trial trial;
    trial.tables.tutorial = read_tutorial(document, trial.config->langs);
    const int id = document.document_element().first_child().attribute("id").as_int();
    if (id < 1 || id > 1000) return;
    trial.play([id](HeadlessGame& game) {
        const bool lesson = game.game_data().tutorial.has(TutorialType::game_play, id);
        game.game().show_scene(lesson ? ShowParams{.scene_id = SceneId::GAMEPLAY, .level_id = id - 1}
                                      : ShowParams{.scene_id = SceneId::TUTORIAL, .id = id});
        game.wait(2s);
        prod(game, 20);
    });
}

/// Each record of a data file as a file of its own.
std::vector<std::string> records_of(const char* file) {
    const pugi::xml_document document = parse(read_file(bundle().root() / "embedded_content" / file));
    std::vector<std::string> records;
    for (const pugi::xml_node record : document.document_element().children()) {
        std::ostringstream out;
        record.print(out, "", pugi::format_raw);
        records.push_back("<MAP>" + out.str() + "</MAP>");
    }
    return records;
}

/// A player's record with every key in use.
Json full_record(int levels_passed) {
    Json record = default_configuration()["init_user_data"];
    record.merge_patch(R"({
        "hearts_info": {"hearts": 2, "delta": -1, "timestamp": 1799999000, "timeout": 60,
                        "unlimit": {"timestamp": 1799990000, "duration": 2, "timeout": 0}},
        "stars_info": {"20": {"stars_paid": 4, "users_gift": {"2": {"stars_collected": 1}}}},
        "asked_unlock": {"1": 20}, "received_unlock": {"20": {"2": true}}, "unlock_levels": {"20": {"users": {"3": true}}},
        "received_money": {"4": true}, "accepted_invites": {"5": true}, "gift_friends": ["7"],
        "spin_info": {"last_free_spin": 1799999000, "timeout": 5, "allow_spin": true, "win": {"target_sector": 1, "amount": 9}},
        "time_limited_offer": {"display": true, "timestamp": 1000},
        "purchase_item": {"item_id": "pendrake_money_1", "type": "money", "amount": 750, "price": 1.49},
        "payable": true, "preroll": true, "reward": true})"_json);
    for (int id = 0; id < levels_passed; ++id)
        record["levels_passed"] += {{"level_id", id}, {"stars", 2}, {"score", 900}};
    return record;
}

std::vector<std::string> stores() {
    std::vector<std::string> documents;
    for (const int passed : {0, 2, 20, 62, 250}) documents.push_back(json_text({{"info", full_record(passed)}}));
    return documents;
}

/// Each answers every request at once.
std::vector<std::string> replies() {
    Json reply = R"({"success": true, "gift_friends": ["7"], "rating": [{"user_id": "1", "score": 100}], "money": 5,
                     "hearts_info": {"hearts": 1}, "platform_data": {}})"_json;
    Json& platform_data = reply["platform_data"] = default_configuration();
    platform_data["server_init_timestamp"] = 1'800'000'100;
    std::vector<std::string> documents;
    for (const int passed : {1, 16, 62}) {
        platform_data["mobile"] = passed == 16;
        reply["user_data"] = full_record(passed);
        documents.push_back(json_text(reply));
    }
    return documents;
}

constexpr Reader READERS[] = {
    {"store", stores, mutate_json, try_store},
    {"replies", replies, mutate_json, try_replies},
    {"levels", [] { return records_of("levels.xml"); }, mutate_xml, try_levels},
    {"language", [] { return records_of("language.xml"); }, mutate_xml, try_language},
    {"tutorial", [] { return records_of("tutorial.xml"); }, mutate_xml, try_tutorial},
};

}  // namespace

std::span<const Reader> readers() { return READERS; }

}  // namespace pendrake
