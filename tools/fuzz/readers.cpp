/*
 * Defines the inputs that the fuzzer can feed to the game: a saved store, server replies and three
 * XML data files, with the web readers added at the end. For each there are seeds, a mutator that
 * fits its syntax and a function that tries an input. Those functions check the syntax first and
 * throw Malformed before a game starts. They then put the input into a Trial and play on it,
 * except for the language file, whose phrase is laid out and drawn without a game.
 */
#include "fuzz/readers.h"

#include <pugixml.hpp>
#include <sstream>

#include "config/defaults.h"
#include "engine/assets/bundle.h"
#include "engine/assets/xml.h"
#include "engine/display/text_field.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/render/rasterizer.h"
#include "engine/render/view.h"
#include "fuzz/trial.h"
#include "fuzz/web_readers.h"
#include "shell/game.h"
#include "shell/services/data_files.h"
#include "shell/services/game_utils.h"
#include "shell/services/levels_file.h"
#include "windows/window_table.h"

namespace pendrake {
namespace {

/// Uses every part of the record and of the configuration.
void tour(HeadlessGame& game) {
    GameUtils& utils = *game.game_data().utils;
    // Read before the windows and the random inputs can change the record, so that the start, the
    // play and the finish below concern the same level. Level ids count from 0: with levels 0 to
    // 19 passed, 20 is the next.
    const int level_id = game.game_data().user_data.levels_passed();
    for (const WindowKind& kind : window_table()) {
        game.game().show_window({.window_id = std::string(kind.window_id), .level_id = level_id, .required_stars = 50});
        game.wait(20ms);
    }
    prod(game, 4);
    utils.check_purchase();
    // The results are ignored here and below. The calls are made for the way they work through the
    // record and the configuration.
    utils.decode_payment({.response = {{.status = "completed"}}}, [](const RuleResult&) {});
    utils.level_start([](const RuleResult&) {});
    game.game().show_scene({.scene_id = SceneId::GAMEPLAY, .level_id = level_id});
    game.wait(1100ms);
    prod(game, 6);
    // Comes after the level has been started and played, and before the map, which is asked to
    // update the user data.
    utils.level_finished({level_id, 3, 1000}, [](const RuleResult&) {});
    game.game().show_scene({.scene_id = SceneId::MAP, .level_id = level_id, .update_user_data = true});
    game.wait(1100ms);
}

void require_json(const std::string& input) {
    // The parsed value is dropped, as the trial takes the input as text.
    if (!parse_json(input)) throw Malformed();
}

void try_store(const std::string& input) {
    require_json(input);
    Trial trial;
    // The input itself decides, so both settings get tried and yet a replayed input gets the same
    // one: 120 bytes turn it on, 121 turn it off.
    trial.config.set("mobile", input.size() % 2 == 0);
    trial.store.document = input;
    trial.play(tour);
}

void try_replies(const std::string& input) {
    require_json(input);
    Trial trial;
    trial.reply = input;
    // This edition logs in at start.
    trial.config.set("standalone.active", true);
    // This trial sets no network of its own, so the reply above answers each request whatever its
    // address.
    trial.config.set("urls.php_url", "http://localhost/");
    trial.play(tour);
}

// A DataError from the parser becomes Malformed, which the fuzzer's entry point turns into a
// rejected input. Other exceptions pass through and count as a crash.
pugi::xml_document parse(const std::string& input) try {
    pugi::xml_document document;
    parse_xml(document, input, "input");
    return document;
} catch (const DataError&) {
    throw Malformed();
}

// Levels that read_levels() refuses with a DataError are treated like broken syntax.
Levels read_or_refuse(const pugi::xml_document& document) try {
    return read_levels(document);
} catch (const DataError&) {
    throw Malformed();
}

void try_levels(const std::string& input) {
    const pugi::xml_document document = parse(input);
    Trial trial;
    // Must be set before play(), which hands the trial's tables to the game as it starts.
    trial.tables.levels = read_or_refuse(document);
    // The output is dropped, since the writing itself is being tried. It comes before the check
    // for emptiness so that a file with no levels is written too.
    write_levels(trial.tables.levels);
    // The opening below looks at levels[0], which has to exist.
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
    // The phrase's size is an offset to the field's own size: a field of 20 and a phrase of -2
    // give 18.
    field.set_size(field.size() + extra_size);
    field.set_text(text);
    Rasterizer rasterizer;
    // The picture is not kept, as the drawing is what is being tried.
    View(256, 192).photograph(*clip, rasterizer);
}

void try_language(const std::string& input) {
    // Built once for all inputs, since nothing here changes it.
    static const Config config;
    const pugi::xml_document document = parse(input);
    const LanguageTable table = read_language(document, config->langs);
    // A seed holds a single record, so the first one gives the key. In pugixml a missing node or
    // attribute reads as empty text, so a root without children leads to a lookup with empty parts
    // and not to a null access.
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
    // A missing id reads as 0 and stops here, as does a negative one, which keeps id - 1 from
    // falling below 0. The tutorial has been read by then, so such inputs still exercise the
    // reader.
    if (id < 1 || id > 1000) return;
    trial.play([id](HeadlessGame& game) {
        // A lesson with this id belongs to the level before it in number: id 1 is shown on level
        // 0. Other ids open the tutorial scene.
        const bool lesson = game.game_data().tutorial.has(TutorialType::game_play, id);
        game.game().show_scene(lesson ? ShowParams{.scene_id = SceneId::GAMEPLAY, .level_id = id - 1}
                                      : ShowParams{.scene_id = SceneId::TUTORIAL, .id = id});
        game.wait(2s);
        prod(game, 20);
    });
}

/// Each record of a data file as a file of its own.
std::vector<std::string> records_of(const char* file) {
    // Small files keep each run short, and put every record in first place in some seed, where the
    // language and tutorial readers look. The root is added again because the records are read
    // from below it.
    const pugi::xml_document document = parse(read_file(bundle().root() / "embedded_content" / file));
    std::vector<std::string> records;
    for (const pugi::xml_node record : document.document_element().children()) {
        std::ostringstream out;
        record.print(out, "", pugi::format_raw);
        records.push_back("<MAP>" + out.str() + "</MAP>");
    }
    return records;
}

std::vector<std::string> stores() {
    std::vector<std::string> documents;
    // The seeds differ only in the number of levels passed, from none to 250.
    for (const int passed : {0, 2, 20, 62, 250}) documents.push_back(json_text({{"info", full_record(passed)}}));
    return documents;
}

/// Each answers every request at once.
std::vector<std::string> replies() {
    Json reply = R"({"success": true, "gift_friends": ["7"], "rating": [{"user_id": "1", "score": 100}], "money": 5,
                     "hearts_info": {"hearts": 1}, "platform_data": {}})"_json;
    Json& platform_data = reply["platform_data"] = default_configuration();
    // The times in full_record() lie shortly before this one: its hearts, stamped 1799999000, are
    // 1100 older.
    platform_data["server_init_timestamp"] = 1'800'000'100;
    std::vector<std::string> documents;
    for (const int passed : {1, 16, 62}) {
        // This refers into the reply, so the reply itself changes before it is written out. Only
        // the seed with 16 levels is mobile.
        platform_data["mobile"] = passed == 16;
        reply["user_data"] = full_record(passed);
        documents.push_back(json_text(reply));
    }
    return documents;
}

constexpr Reader DATA_READERS[] = {
    {"store", stores, mutate_json, try_store},
    {"replies", replies, mutate_json, try_replies},
    {"levels", [] { return records_of("levels.xml"); }, mutate_xml, try_levels},
    {"language", [] { return records_of("language.xml"); }, mutate_xml, try_language},
    {"tutorial", [] { return records_of("tutorial.xml"); }, mutate_xml, try_tutorial},
};

}  // namespace

std::span<const Reader> readers() {
    // Built on the first call and kept for the whole run, because the returned span, and the
    // pointer to the chosen reader, point into it.
    static const std::vector<Reader> all = [] {
        std::vector<Reader> readers(std::begin(DATA_READERS), std::end(DATA_READERS));
        readers.insert(readers.end(), web_readers().begin(), web_readers().end());
        return readers;
    }();
    return all;
}

}  // namespace pendrake
