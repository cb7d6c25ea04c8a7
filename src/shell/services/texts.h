#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/enum_names.h"

namespace pugi {
class xml_document;
}

namespace pendrake {

/// What fills a "%val": a number or a text.
struct TextValue {
    template <std::integral Integer>
    TextValue(Integer number) : text(std::to_string(number)) {}
    TextValue(double number);
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(const char* value) : text(value) {}

    std::string text;
};

/// As in `{"game_windows", "buy_hearts", "2", {hearts}}`.
struct TextKey {
    std::string scene_id;
    std::string item_id;
    std::string phrase_id;
    std::vector<TextValue> values;

    /// The three ids as one text.
    std::string path() const;
};

struct Phrase {
    std::string text;
    /// What it adds to the font's size.
    int size = 0;
};

/// Copies share their content. A language's code may be given in either case.
class LanguageTable {
public:
    /// Null when the file lacks the phrase in that language.
    const Phrase* find(const TextKey& key, std::string_view lang) const;

private:
    friend LanguageTable read_language(const pugi::xml_document& document, const std::vector<std::string>& langs);

    /// By the key's path and the upper-case language.
    using Phrases = std::map<std::pair<std::string, std::string>, Phrase>;
    std::shared_ptr<const Phrases> phrases_ = std::make_shared<Phrases>();
};

enum class TutorialType { game_map, build_map, game_play, game_hidden };
inline constexpr EnumNames<TutorialType, 4> TUTORIAL_TYPES{"game_map", "build_map", "game_play", "game_hidden"};

/// Copies share their content.
class TutorialTable {
public:
    bool has(TutorialType type, int id) const;
    /// In the order in which they are told. They are the English ones when that language has none, and none at all
    /// when there is no such tutorial.
    std::vector<std::string> phrases(TutorialType type, int id, std::string_view lang) const;

private:
    friend TutorialTable read_tutorial(const pugi::xml_document& document, const std::vector<std::string>& langs);

    using ByLanguage = std::map<std::string, std::vector<std::string>>;
    using Tutorials = std::map<std::pair<TutorialType, std::string>, ByLanguage>;
    std::shared_ptr<const Tutorials> tutorials_ = std::make_shared<Tutorials>();
};

/// Only the languages in `langs` are read.
LanguageTable read_language(const pugi::xml_document& document, const std::vector<std::string>& langs);
TutorialTable read_tutorial(const pugi::xml_document& document, const std::vector<std::string>& langs);

/// Lets each value fill the next "%val" and choose in the next plural group, and turns "\n" into a line break.
std::string format_phrase(std::string text, const std::vector<TextValue>& values, std::string_view lang);

}  // namespace pendrake
