/*
 * Gathers the sounds defined under a folder in two passes. The first goes through the .sounds
 * files, reading instruments at once but keeping recipes and effects as blocks. The second reads
 * the scores and then the effects, by which time the instruments and recipes they may refer to are
 * known, whichever file holds them.
 */
#include "sources.h"

#include <set>

#include "effect.h"
#include "score.h"

namespace bake_audio {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> files_under(const fs::path& folder, const std::string& extension) {
    // A directory is iterated in no particular order; the sorted set makes the result the same
    // from run to run.
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    return files;
}

struct Definitions {
    void add(const Block& block) {
        const Statement& head = block.head;
        // The keyword is part of the entry, so an instrument and an effect may share a name but
        // two instruments may not.
        if (!known.insert(head.keyword() + ' ' + head.name()).second) head.fail("this name is already taken");
        if (head.keyword() == "instrument") {
            instruments.emplace(head.name(), read_instrument(head));
        } else if (head.keyword() == "recipe") {
            recipes.emplace(head.name(), block);
        } else if (head.keyword() == "effect") {
            effects.push_back(block);
        } else {
            head.fail("expected an instrument, a recipe or an effect");
        }
    }

    Instruments instruments;
    Recipes recipes;
    std::vector<Block> effects;
    std::set<std::string> known;
};

}  // namespace

std::vector<Sound> read_sources(const fs::path& folder) {
    Definitions definitions;
    for (const fs::path& file : files_under(folder, ".sounds")) {
        for (const Block& block : read_blocks(file)) definitions.add(block);
    }

    // The pieces come first because they take longest to bake.
    std::vector<Sound> sounds;
    for (const fs::path& file : files_under(folder, ".score")) {
        const std::vector<Block> blocks = read_blocks(file);
        // The test for emptiness also protects read_score, which takes the first block unasked.
        if (blocks.empty() || blocks.front().head.keyword() != "piece") {
            throw std::runtime_error(file.string() + ": a score begins with \"piece\"");
        }
        sounds.push_back(read_score(blocks, definitions.instruments));
    }
    for (const Block& block : definitions.effects) {
        sounds.push_back(read_effect(block, definitions.instruments, definitions.recipes));
    }
    return sounds;
}

}  // namespace bake_audio
