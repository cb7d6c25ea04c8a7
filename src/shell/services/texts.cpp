/*
 * Reads phrases and tutorials from XML into maps keyed by upper-case language code, and fills the
 * placeholders of a phrase that was looked up. The readers build a whole map first and then hand
 * it to a table as shared constant data, so lookups change nothing. Lookups bring the language to
 * upper case as the readers do, which is why either case finds the same entry.
 */
#include "shell/services/texts.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/strings.h"
#include "utils/words.h"

namespace pendrake {
namespace {

std::string text_of(pugi::xml_node element) { return std::string(trim(element.text().get())); }

std::optional<std::size_t> plural_form(std::size_t form_count, int number, std::string_view lang) {
    // Two forms follow the English rule in any language: 1 takes the first, while 0 and 5 take the
    // second. Three forms are understood for Russian only, and other counts give no choice.
    if (form_count == 2) return number == 1 ? 0 : 1;
    if (form_count == 3 && upper_case(lang) == "RU") return russian_form(number);
    return std::nullopt;
}

/// Replaces the first group, such as "[life,lives]", by the form that goes with the number.
void choose_plural(std::string& text, int number, std::string_view lang) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    // A missing "[" makes open npos, the largest value, so close < open covers that case too.
    if (close == std::string::npos || close < open) return;
    const std::vector<std::string> forms = split(text.substr(open + 1, close - open - 1), ',');
    const auto form = plural_form(forms.size(), number, lang);
    // Without a fitting form, or with an empty one, the group stays in the text, brackets
    // included.
    if (form && !forms[*form].empty()) text.replace(open, close - open + 1, forms[*form]);
}

}  // namespace

TextValue::TextValue(double number) : text(fmt::to_string(number)) {}

std::string TextKey::path() const { return fmt::format("{}/{}/{}", scene_id, item_id, phrase_id); }

const Phrase* LanguageTable::find(const TextKey& key, std::string_view lang) const {
    const auto entry = phrases_->find({key.path(), upper_case(lang)});
    return entry == phrases_->end() ? nullptr : &entry->second;
}

bool TutorialTable::has(TutorialType type, int id) const { return tutorials_->contains({type, std::to_string(id)}); }

std::vector<std::string> TutorialTable::phrases(TutorialType type, int id, std::string_view lang) const {
    if (!has(type, id)) return {};
    const ByLanguage& tutorial = tutorials_->at({type, std::to_string(id)});
    // English steps in only when the language has no entry at all; phrases of two languages are
    // not mixed.
    for (const std::string& code : {upper_case(lang), std::string("EN")}) {
        if (tutorial.contains(code)) return tutorial.at(code);
    }
    return {};
}

LanguageTable read_language(const pugi::xml_document& document, const std::vector<std::string>& langs) {
    LanguageTable::Phrases phrases;
    for (const pugi::xml_node element : document.document_element().children("DYNAMIC_PHRASE")) {
        const TextKey key{element.attribute("scene_id").value(), element.attribute("item_id").value(),
                          element.attribute("phrase_id").value()};
        for (const std::string& lang : langs) {
            // XML names are case-sensitive, so "ru" in langs reads the element RU.
            const std::pair place{key.path(), upper_case(lang)};
            const pugi::xml_node phrase = element.child(place.second.c_str());
            // A later element with the same ids replaces the earlier one entirely: if it lacks
            // this language, the earlier phrase is gone as well.
            phrases.erase(place);
            if (phrase) phrases[place] = {text_of(phrase.child("TEXT")), to_integer(text_of(phrase.child("SIZE")))};
        }
    }
    LanguageTable table;
    table.phrases_ = std::make_shared<LanguageTable::Phrases>(std::move(phrases));
    return table;
}

TutorialTable read_tutorial(const pugi::xml_document& document, const std::vector<std::string>& langs) {
    // These stand in the order of TutorialType, like TUTORIAL_TYPES, but spelled as the file's
    // elements are. Elements with other names are skipped.
    constexpr EnumNames<TutorialType, 4> ELEMENTS{"GAME_MAP", "BUILD_MAP", "GAME_PLAY", "GAME_HIDDEN"};
    TutorialTable::Tutorials tutorials;
    for (const pugi::xml_node element : document.document_element().children()) {
        const auto type = ELEMENTS.find(element.name());
        if (!type) continue;
        // The entry is made even when no phrase follows, so has() is true for a tutorial without
        // text in any of langs. A repeated id starts again from empty.
        auto& tutorial = tutorials[{*type, element.attribute("id").value()}];
        tutorial.clear();
        for (const std::string& lang : langs) {
            const std::string code = upper_case(lang);
            for (const auto phrase : element.children(code.c_str())) tutorial[code].push_back(text_of(phrase));
        }
    }
    TutorialTable table;
    table.tutorials_ = std::make_shared<TutorialTable::Tutorials>(std::move(tutorials));
    return table;
}

std::string format_phrase(std::string text, const std::vector<TextValue>& values, std::string_view lang) {
    // Each value uses up one "%val" and one group before the next has its turn: "%val
    // [life,lives], %val [coin,coins]" with 1 and 5 becomes "1 life, 5 coins".
    for (const TextValue& value : values) {
        replace_first(text, "%val", value.text);
        choose_plural(text, to_integer(value.text), lang);
    }
    while (replace_first(text, "\\n", "\n") || replace_first(text, "\\N", "\n")) continue;
    return text;
}

}  // namespace pendrake
