/*
 * Checks how phrases and tutorial stories are read from XML and become the text that a player
 * sees. The small cases pass hand-written elements through parse_xml and the table readers, then
 * ask for a language and compare the result. Two tests read the bundled content files instead, so
 * a change of wording there can fail them.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/assets/xml.h"
#include "engine/display/text_field.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

constexpr std::string_view FILE_START = "\xef\xbb\xbf\n<?xml version=\"1.0\"  encoding=\"UTF-8\"?>\n";

// A byte order mark and a line break come before the XML declaration, so parse_xml has to cope
// with both.
pugi::xml_document document_of(const std::string& elements) {
    pugi::xml_document document;
    parse_xml(document, std::string(FILE_START) + "<MAP>" + elements + "</MAP>", "test.xml");
    return document;
}

TEST(Phrases, TakeTheirValuesAndPluralForms) {
    // Values are used in order and a number picks the form: 1 gives life, 0 gives coins, 1.5 gives
    // hour, while the text Ann takes the last form. Groups that cannot be resolved, such as three
    // forms in German or an unclosed bracket, stay as written; without values even %val stays.
    const struct {
        const char* text;
        std::vector<TextValue> values;
        const char* lang;
        const char* shown;
    } cases[] = {
        {"%val [life,lives], %val [coin,coins]", {1, 0}, "en", "1 life, 0 coins"},
        {"%val [hour,hours]", {1.5}, "en", "1.5 hour"},
        {"%val [a,b]", {"Ann"}, "en", "Ann b"},
        {"%val [a,b,c]", {1}, "de", "1 [a,b,c]"},
        {"%val [a,b,c]", {-1}, "ru", "-1 [a,b,c]"},
        {"%val coin[,s]", {1}, "en", "1 coin[,s]"},
        {"] %val [a,b", {1}, "en", "] 1 [a,b"},
        {"%val [a,b]", {}, "en", "%val [a,b]"},
        {"a\\nb\\Nc", {}, "en", "a\nb\nc"},
    };
    for (const auto& test : cases) EXPECT_EQ(format_phrase(test.text, test.values, test.lang), test.shown);
}

TEST(Phrases, RussianHasThreeForms) {
    // The last two digits decide: 21 and 101 take the first form, but 11 and 111 take the third,
    // as does 114 although 4 takes the second.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"one", {1, 21, 101}}, {"few", {2, 3, 4, 22, 104}}, {"many", {0, 5, 11, 12, 19, 20, 25, 111, 114}}};
    for (const auto& [form, numbers] : cases) {
        for (const int number : numbers) EXPECT_EQ(format_phrase("[one,few,many]", {number}, "ru"), form) << number;
    }
}

TEST(Phrases, AreAllInFourLanguagesWithTheSameValuesAndEveryPluralForm) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((test_bundle().root() / "embedded_content/language.xml").c_str()));
    const auto values_in = [](const std::string& text) { return std::ranges::count(text, '%'); };
    for (const pugi::xml_node phrase : document.child("MAP").children()) {
        const std::string english = phrase.child("EN").child_value("TEXT");
        for (const auto& [tag, lang] : {std::pair{"EN", "en"}, {"RU", "ru"}, {"FR", "fr"}, {"DE", "de"}}) {
            SCOPED_TRACE(english + " in " + lang);
            // pugixml gives an empty string for a child that does not exist, so a missing language
            // fails the next check and does not crash.
            const std::string text = phrase.child(tag).child_value("TEXT");
            EXPECT_NE(text, "");
            EXPECT_EQ(values_in(text), values_in(english));
            // A group with the wrong number of forms stays in its brackets.
            EXPECT_THAT(format_phrase(text, {5, 5, 5}, lang), testing::Not(testing::HasSubstr("[")));
        }
    }
}

TEST(Phrases, SpeakOfAMouseAndNotOfAFinger) {
    const std::regex touch(R"(\b[Tt]ap(s|ped|ping)?\b|\b[Tt]ouche(-|z\b)|\b[Tt]ipp(e|en)? (an|auf|darauf|hier|sie)\b)"
                           "|[Нн]ажми|[Тт]апни|[Кк]оснись");
    for (const char* file : {"embedded_content/language.xml", "embedded_content/tutorial.xml"}) {
        std::ifstream in(test_bundle().root() / file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        // A file that did not open would leave this empty, and the search below would then pass
        // without having read a word.
        ASSERT_FALSE(all.empty()) << file;
        std::smatch found;
        EXPECT_FALSE(std::regex_search(all, found, touch)) << file << ": " << found.str();
    }
}

struct UpdateText : testing::Test, ServicesFixture {
    UpdateText() {
        // The second entry has the same key and replaces the first as a whole, its French text
        // included; the two are not merged.
        game_data.language = read_language(document_of(R"(
            <DYNAMIC_PHRASE scene_id="s" item_id="i" phrase_id="1"><FR><TEXT>replaced</TEXT></FR></DYNAMIC_PHRASE>
            <DYNAMIC_PHRASE scene_id="s" item_id="i" phrase_id="1">
              <EN><TEXT> Play </TEXT></EN> <DE><TEXT>Spielen</TEXT><SIZE>-4</SIZE></DE> <ES><TEXT>Jugar</TEXT></ES>
            </DYNAMIC_PHRASE>)"),
                                           game_data.config->langs);
    }

    std::pair<std::string, double> shown(const char* lang, const char* phrase_id = "1") {
        user_data.set_lang(lang);
        utils.update_text(*field, {"s", "i", phrase_id});
        return {field->text(), field->size()};
    }

    TextFieldPtr field = std::make_shared<TextField>(TextStyle{.size = 20}, 200, 40);
};

TEST_F(UpdateText, TheChangeOfSizeNeverAddsUp) {
    // Taking 4 from the current size would give 16 and then 12. The second German call still gives
    // 16, and English, which has no SIZE, returns to the style's 20.
    shown("de");
    EXPECT_THAT(shown("de"), testing::Pair("Spielen", 16));
    EXPECT_THAT(shown("en"), testing::Pair("Play", 20));
}

TEST_F(UpdateText, AMissingPhraseIsShownInEnglishOrAsItsKey) {
    EXPECT_EQ(shown("fr").first, "Play");
    EXPECT_EQ(shown("es").first, "Play");
    EXPECT_EQ(shown("de", "2").first, "s/i/2");
}

TEST(Tutorials, AreToldInOrderInThePlayersLanguage) {
    const TutorialTable table = read_tutorial(document_of(R"(
        <GAME_MAP id="1"><RU>replaced</RU></GAME_MAP>
        <GAME_MAP id="1"><EN>a</EN><DE>x</DE><EN>b</EN></GAME_MAP>)"),
                                              {"en", "ru", "de"});
    // A story in the player's language is not filled up with English lines, so German has x alone.
    // The Russian line went with the replaced entry, so Russian falls back to both English lines,
    // in document order.
    EXPECT_THAT(table.phrases(TutorialType::game_map, 1, "de"), ElementsAre("x"));
    EXPECT_THAT(table.phrases(TutorialType::game_map, 1, "ru"), ElementsAre("a", "b"));
    EXPECT_FALSE(table.has(TutorialType::game_play, 1));
}

}  // namespace
}  // namespace pendrake
