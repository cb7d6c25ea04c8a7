#include "shell/services/phrases.h"

#include "engine/display/text_field.h"
#include "engine/log.h"
#include "shell/services/user_data.h"

namespace pendrake {

void Phrases::update_text(TextField& field, const TextKey& key) {
    const double base_size = text_sizes_.try_emplace(key.path(), field.size()).first->second;
    field.set_size(base_size + get_phrase(key).size);
    // A text box keeps its text centred whatever its height, so the field itself stays where it is.
    field.set_text(get_text(key));
}

std::string Phrases::get_text(const TextKey& key) {
    return format_phrase(get_phrase(key).text, key.values, record_.lang());
}

Phrase Phrases::get_phrase(const TextKey& key) {
    const std::string lang = record_.lang();
    if (const Phrase* phrase = language_.find(key, lang)) return *phrase;
    if (reported_phrases_.insert(key.path()).second) log::warning("there is no phrase {} in \"{}\"", key.path(), lang);
    const Phrase* english = language_.find(key, "en");
    return english ? *english : Phrase{key.path()};
}

}  // namespace pendrake
