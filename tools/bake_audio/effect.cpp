/*
 * Turns one parsed effect block into a Sound. The head supplies the name, format, loudness and
 * room, and the body is walked statement by statement: a `use` descends into a recipe, and other
 * statements become layers. Offsets in time, level and pitch add up on the way down. The text of
 * each statement read, and of each instrument played, is appended to the sound's source in reading
 * order. A statement's options have to be read before its check for unread ones.
 */
#include "effect.h"

#include <cctype>
#include <cmath>

#include "synthesiser.h"

namespace bake_audio {
namespace {

constexpr double DEFAULT_REVERB = 0.18;
// Statements in the effect's own body have depth 1, so eight nested uses are followed and a ninth
// is refused. This limit is what ends a recipe that leads back to itself.
constexpr int DEEPEST_USE = 8;

/// Where a layer stands, summed over the `use` statements that led to it.
struct Placement {
    double start = 0;
    double level = 0;
    int shift = 0;
    int depth = 0;
};

/// A path of frequencies or note names, as MIDI keys.
Path read_pitches(const Statement& statement, const std::string& option, int shift) {
    std::vector<double> keys;
    for (const std::string& point : split(statement.word(option), '>')) {
        const bool named = std::isalpha(static_cast<unsigned char>(point[0])) != 0;
        // A frequency becomes a key that may be fractional: 880 gives 69 + 12 * 1 = 81, the same
        // as "a5".
        keys.push_back(shift + (named ? parse_key(point) : 69 + 12 * std::log2(parse_number(point) / 440)));
    }
    // Without points the pitch rests at key 84, which is c6, moved by the shift.
    return keys.empty() ? Path(84 + shift) : Path(keys);
}

Patch read_patch(const Statement& statement, int shift) {
    return {.source = statement.keyword(),
            .length = statement.number("for"),
            .pitch = read_pitches(statement, "pitch", shift),
            .band = read_pitches(statement, "band", shift),
            .vowels = statement.word("vowels", "a"),
            .q = statement.number("q", 1),
            .throat = statement.number("throat", 1),
            .attack = statement.number("attack", 0.001),
            .fall = statement.number("fall", 2),
            .vibrato = statement.number("vibrato", 6),
            .wobble = statement.number("wobble", 0),
            .tremolo = statement.number("tremolo", 0),
            .times = static_cast<int>(statement.number("times", 1)),
            .over = statement.number("over", 0),
            .scatter = statement.number("scatter", 0),
            .climb = statement.number("climb", 0),
            .fade = statement.number("fade", 0)};
}

Performance read_performance(const Statement& statement, const Instrument& instrument, int shift) {
    StepWriter writer;
    for (const std::string& token : statement.tokens()) writer.write(token, statement.number("step", 0.1));
    // A layer has no harmony, so tokens that name chord members, such as B or X, make chord_at
    // throw.
    const Progression no_chords;
    // A drum's key picks which drum sounds, so a shift would swap the drum instead of moving its
    // pitch.
    const Reading reading{instrument, no_chords, 0, instrument.drum_key ? 0 : shift, instrument.gate};
    std::vector<Note> notes = read_notes(writer.steps(), reading);
    // A hold replaces the length that ties and gate gave; without one the note keeps its own.
    for (Note& note : notes) note.length = statement.number("hold", note.length);
    return {instrument, notes, read_path(statement, "bend", 0)};
}

struct EffectReader {
    void read(const std::vector<Statement>& body, const Placement& outer) {
        for (const Statement& statement : body) {
            // A `use` at 0.5 with level -3, around a layer at 0.2 with level -2, places that layer
            // at 0.7 with level -5.
            const Placement placement{outer.start + statement.number("at", 0),
                                      outer.level + statement.number("level", 0),
                                      outer.shift + static_cast<int>(statement.number("shift", 0)), outer.depth + 1};
            effect.source += statement.text() + '\n';
            if (statement.keyword() == "use") {
                use_recipe(statement, placement);
            } else {
                blaming(statement, [&] { add_layer(statement, placement); });
            }
            // This comes last because a layer reads its options while it is being built.
            statement.reject_unread_options();
        }
    }

    void use_recipe(const Statement& statement, const Placement& placement) {
        if (!recipes.contains(statement.name())) statement.fail("there is no such recipe");
        if (placement.depth > DEEPEST_USE) statement.fail("a recipe uses itself");
        read(recipes.at(statement.name()).body, placement);
    }

    void add_layer(const Statement& statement, const Placement& placement) {
        effect.layers.push_back({.label = statement.keyword(),
                                 .content = content_of(statement, placement.shift),
                                 .start = placement.start,
                                 .level = placement.level,
                                 .pan = read_path(statement, "pan", 0),
                                 .reverb = statement.number("reverb", DEFAULT_REVERB)});
    }

    std::variant<Performance, Patch> content_of(const Statement& statement, int shift) {
        // Built-in sources are tried first, so an instrument that shares a name with one is not
        // reached.
        if (is_synthesised(statement.keyword())) return read_patch(statement, shift);
        if (!instruments.contains(statement.keyword())) statement.fail("there is no such instrument or source");
        const Instrument& instrument = instruments.at(statement.keyword());
        effect.source += instrument.source + '\n';
        return read_performance(statement, instrument, shift);
    }

    const Instruments& instruments;
    const Recipes& recipes;
    Sound& effect;
};

}  // namespace

Sound read_effect(const Block& block, const Instruments& instruments, const Recipes& recipes) {
    const Statement& head = block.head;
    const std::string format = head.word("format", "ogg");
    if (format != "ogg" && format != "mp3") head.fail("the format is ogg or mp3");
    if (block.body.empty()) head.fail("an effect needs a layer");

    Sound effect;
    effect.name = head.name();
    effect.format = format == "mp3" ? Format::mp3 : Format::ogg;
    effect.loudness = head.number("loudness");
    effect.room = head.number("room", 1);
    effect.source = head.text() + '\n';
    head.reject_unread_options();
    EffectReader{instruments, recipes, effect}.read(block.body, {});
    return effect;
}

}  // namespace bake_audio
