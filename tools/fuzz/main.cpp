#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "fuzz/readers.h"

namespace {

/// libFuzzer's entry points take no context.
const pendrake::Reader* chosen = nullptr;

/// libFuzzer leaves alone the arguments that begin with two dashes.
std::string_view option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

void sow(std::string_view folder) {
    int number = 0;
    for (const std::string& seed : chosen->seeds()) std::ofstream(fmt::format("{}/seed-{}", folder, ++number)) << seed;
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    const auto readers = pendrake::readers();
    const auto named = std::ranges::find(readers, option(arguments, "--reader="), &pendrake::Reader::name);
    if (named == readers.end()) {
        fmt::print(stderr, "usage: pendrake-fuzz --reader=NAME [--sow=FOLDER] [libFuzzer's arguments]\n");
        std::exit(2);
    }
    chosen = &*named;
    if (const auto folder = option(arguments, "--sow="); !folder.empty()) sow(folder);
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) try {
    chosen->try_out({data, size});
    return 0;
} catch (const pendrake::Malformed&) {
    // Kept out of the corpus, where such inputs would crowd out those that reach the game.
    return -1;
}

/// A well-formed input costs a game, so it carries several changes at once.
std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t max_size, unsigned seed) {
    pendrake::Random random(seed);
    std::optional<std::string> text;
    if (random.chance(0.5)) text.emplace(data, size);
    for (int changes = 1 + random.below(8); text && changes > 0; --changes) text = chosen->mutate(*text, random);
    if (text && text->size() <= max_size) return text->copy(data, max_size);
    return LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(data), size, max_size);
}

}  // extern "C"
