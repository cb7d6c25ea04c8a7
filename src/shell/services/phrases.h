#pragma once

#include <map>
#include <set>
#include <string>

#include "shell/services/texts.h"

namespace pendrake {

class TextField;
class UserData;

/// The game's texts in the player's language. A phrase that the language lacks is given in English, or else as its key.
class Phrases {
public:
    Phrases(const LanguageTable& language, const UserData& record) : language_(language), record_(record) {}

    void update_text(TextField& field, const TextKey& key);
    /// The text that `update_text` would show.
    std::string get_text(const TextKey& key);
    /// As it stands in the file.
    Phrase get_phrase(const TextKey& key);

private:
    const LanguageTable& language_;
    const UserData& record_;
    /// The font size that each key met at its first use.
    std::map<std::string, double> text_sizes_;
    std::set<std::string> reported_phrases_;
};

}  // namespace pendrake
