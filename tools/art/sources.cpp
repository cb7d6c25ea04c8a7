/*
 * Finds and reads the sources of the art folder, and runs the Python scripts that stand in for
 * some of them. What a script prints is kept in the cache under a digest of its file name, its
 * text and the text of the modules gathered from its imports, so it runs again only when that
 * digest has no file.
 */
#include "sources.h"

#include <glib.h>
#include <md5.h>

#include <algorithm>
#include <array>
#include <memory>
#include <regex>
#include <set>

#include "engine/files.h"

namespace pendrake::art {
namespace {

/// Adds a script and, in turn, the modules that it imports from the given folders.
void gather_modules(const fs::path& script, const std::vector<fs::path>& folders, std::set<fs::path>& found) {
    // Names without a file in the folders, such as those of Python's own library, end here. So
    // does a module already found, which stops circular imports.
    if (!fs::exists(script) || !found.insert(script).second) return;
    static const std::regex import_line(R"(\n *(?:from +(\w+) +import|import +([\w, ]+)))");
    static const std::regex word(R"(\w+)");
    // The pattern needs a newline before an import, so one is put ahead of the first line.
    const std::string text = "\n" + read_file(script);
    for (std::sregex_iterator line(text.begin(), text.end(), import_line), end; line != end; ++line) {
        // One of the two groups is empty. From "import shapes as s" the words are "shapes", "as"
        // and "s", and those without a file drop out.
        const std::string names = line->str(1) + line->str(2);
        for (std::sregex_iterator name(names.begin(), names.end(), word); name != end; ++name) {
            for (const fs::path& folder : folders) gather_modules(folder / (name->str() + ".py"), folders, found);
        }
    }
}

std::string run_python(const fs::path& script, const fs::path& modules) {
    // A fixed hash seed keeps the order of sets, and with it the picture, the same on every run.
    std::array<std::string, 6> words{"env", "PYTHONHASHSEED=0", "PYTHONPATH=" + modules.string(), "python3", "-B",
                                     script};
    // The pointers lead into the strings of words, which must stay unchanged until the call
    // returns.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    char* printed = nullptr;
    int status = 0;
    const bool ran = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed,
                                  nullptr, &status, nullptr);
    const std::unique_ptr<char, decltype(&g_free)> output(printed, g_free);
    if (!ran || status != 0) throw DataError(script.string() + " failed");
    return output.get();
}

// Turns "coin.svg.py" into "coin.svg" and leaves "coin.svg" as it is.
fs::path without_script_ending(fs::path path) { return path.extension() == ".py" ? path.replace_extension() : path; }

}  // namespace

std::string digest(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> hex{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), hex.data());
}

std::vector<fs::path> Sources::list(std::string_view extension) const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (without_script_ending(entry.path()).extension() == extension) names.push_back(name_of(entry.path()));
    }
    std::ranges::sort(names);
    return names;
}

fs::path Sources::name_of(const fs::path& path) const { return without_script_ending(fs::relative(path, root_)); }

std::string Sources::read(const fs::path& name) const {
    // A script wins over a plain file of the same name.
    const fs::path script = (root_ / name).concat(".py");
    return fs::exists(script) ? generate(script) : read_file(root_ / name);
}

std::string Sources::generate(const fs::path& script) const {
    std::set<fs::path> modules;
    gather_modules(script, {script.parent_path(), root_ / "pen"}, modules);
    std::string inputs = script.filename();
    // The set is sorted by path, so the same modules give the same digest.
    for (const fs::path& module : modules) inputs += read_file(module);

    const fs::path cached = cache_ / (digest(inputs) + ".xml");
    // A script that fails throws before anything is written, so its output does not enter the
    // cache.
    if (!fs::exists(cached)) write_file(cached, run_python(script, root_ / "pen"));
    return read_file(cached);
}

}  // namespace pendrake::art
