#include "engine/display/text_field.h"
#include "engine/log.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"

namespace pendrake {

void GameUtils::update_text(TextField& field, const TextKey& key) {
    const double base_size = text_sizes_.try_emplace(key.path(), field.size()).first->second;
    field.set_size(base_size + get_phrase(key).size);
    // A text box keeps its text centred whatever its height, so the field itself stays where it is.
    field.set_text(get_text(key));
}

std::string GameUtils::get_text(const TextKey& key) {
    return format_phrase(get_phrase(key).text, key.values, user_data_.lang());
}

Phrase GameUtils::get_phrase(const TextKey& key) {
    const std::string lang = user_data_.lang();
    if (const Phrase* phrase = game_data_.language.find(key, lang)) return *phrase;
    if (reported_phrases_.insert(key.path()).second) log::warning("there is no phrase {} in \"{}\"", key.path(), lang);
    const Phrase* english = game_data_.language.find(key, "en");
    return english ? *english : Phrase{key.path()};
}

}  // namespace pendrake
