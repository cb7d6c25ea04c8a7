/*
 * Turns the drawings into baked pictures and brings the bundle's folders into line with the
 * sources. Drawings are collected first, those that the cache lacks are rendered on all cores, and
 * the bundle is then filled from the cache. Cache files are named by a digest of their content, so
 * an unchanged drawing is not rendered again. Other files are mostly compared before they are
 * written, which leaves the times of unchanged ones alone. The manifest is a separate step that
 * reads the clip names of a finished bundle.
 */
#include "baker.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "engine/files.h"
#include "engine/json.h"
#include "picture_file.h"
#include "sheets.h"
#include "surface.h"

namespace pendrake::art {
namespace {

/// Raise it when the same drawing must be baked differently.
constexpr std::string_view RECIPE = "1";

// Where a file is found on the system, and its name in the bundle's fonts folder. The licence
// texts travel with the fonts.
constexpr std::pair<const char*, const char*> FONT_FILES[] = {
    {"/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf", "title.ttf"},
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "body.ttf"},
    {"/usr/share/doc/fonts-vollkorn/copyright", "title-licence.txt"},
    {"/usr/share/doc/fonts-comfortaa/copyright", "body-licence.txt"},
};

// Calls the work once for each index below count, from several threads at once, so the work must
// not touch shared data unguarded. Returns when all threads have ended; with a count of 0 nothing
// is called. The counter is declared before the futures on purpose: if one get() throws, the
// destructors of the others wait for their threads, which still use it.
void on_all_cores(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency() may return 0 when the number is not known, hence at least one worker.
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // Fetching and raising the counter is one atomic step, so no two threads get the same
            // job, and a thread that finishes early simply takes more.
            for (std::size_t job = next++; job < count; job = next++) work(job);
        }));
    }
    // get() passes on an exception thrown by the work; without it a failed job would go unnoticed.
    for (auto& worker : workers) worker.get();
}

// A terminal gets one line that is written over and ended at the last picture. A log gets a line
// per hundred and one at the end: 250 pictures give 100, 200 and 250.
void report(std::size_t done, std::size_t total) {
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\rBaking pictures: {} of {}{}", done, total, done == total ? "\n" : "");
    } else if (done == total || done % 100 == 0) {
        fmt::print("Baking pictures: {} of {}\n", done, total);
    }
    // The terminal line has no newline until the end, so it could otherwise sit in the buffer
    // unseen.
    std::fflush(stdout);
}

void update_file(const fs::path& path, std::string_view bytes) {
    if (!fs::exists(path) || read_file(path) != bytes) write_file(path, bytes);
}

// Creates the folder first, as listing one that does not exist would throw.
void remove_others(const fs::path& folder, const std::set<fs::path>& wanted) {
    fs::create_directories(folder);
    // The listing is copied before anything is deleted, because removing files during a directory
    // walk leaves open what the walk still returns.
    for (const auto& entry : std::vector(fs::directory_iterator(folder), {})) {
        if (!wanted.contains(entry.path().filename())) fs::remove(entry);
    }
}

std::vector<Drawing> all_drawings(const Sources& sources) {
    const std::vector<fs::path> names = sources.list(".svg");
    // This runs the scripts side by side; the pass below then finds their output in the cache.
    on_all_cores(names.size(), [&](std::size_t i) { sources.read(names[i]); });

    Sheets sheets(sources);
    std::vector<Drawing> drawings;
    std::set<std::string> taken;
    for (const fs::path& name : names) {
        for (Drawing& drawing : sheets.drawings(name)) {
            // The name is the key in the index, where a second drawing would silently replace the
            // first.
            if (!taken.insert(drawing.name).second) throw DataError("two pictures are named " + drawing.name);
            drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

// The drawing's name is not part of the key: renaming keeps the cached picture, while a change to
// the SVG or to RECIPE asks for a new one.
std::string key_of(const Drawing& drawing) { return digest(std::string(RECIPE) + drawing.svg); }

void render_missing(const std::vector<Drawing>& drawings, const fs::path& cache) {
    std::vector<const Drawing*> missing;
    for (const Drawing& drawing : drawings) {
        // Only the .json is looked for, and it is written after the .pic. A bake that is stopped
        // between the two therefore renders that picture again.
        if (!fs::exists(cache / (key_of(drawing) + ".json"))) missing.push_back(&drawing);
    }
    // The largest go first, so that no core is left alone with one at the end.
    std::ranges::stable_sort(missing, std::greater{}, [](const Drawing* d) { return d->area.w * d->area.h; });

    std::atomic<std::size_t> done = 0;
    on_all_cores(missing.size(), [&](std::size_t i) {
        const BakedFile baked = bake_picture(*missing[i]);
        write_file(cache / (key_of(*missing[i]) + ".pic"), baked.bytes);
        write_file(cache / (key_of(*missing[i]) + ".json"), baked.entry.dump());
        report(++done, missing.size());
    });
}

void bake_pictures(const Sources& sources, const fs::path& cache, const fs::path& bundle) {
    const std::vector<Drawing> drawings = all_drawings(sources);
    render_missing(drawings, cache);

    Json index = Json::object();
    std::set<fs::path> wanted;
    for (const Drawing& drawing : drawings) {
        const std::string key = key_of(drawing);
        const std::string file = key + ".pic";
        // A drawing with a file of its own goes to that path in the bundle and stays out of the
        // index and the pictures folder.
        if (!drawing.file.empty()) {
            update_file(bundle / drawing.file, read_file(cache / file));
            continue;
        }
        index[drawing.name] = Json::parse(read_file(cache / (key + ".json")));
        index[drawing.name]["file"] = file;
        wanted.insert(file);
        // The name is a digest of what was drawn, so a file that is already there needs no
        // comparison.
        if (!fs::exists(bundle / "pictures" / file)) write_file(bundle / "pictures" / file, read_file(cache / file));
    }
    remove_others(bundle / "pictures", wanted);
    update_file(bundle / "pictures.json", index.dump());
}

void copy_clips(const Sources& sources, const fs::path& folder) {
    std::set<fs::path> wanted;
    for (const fs::path& name : sources.list(".clip")) {
        std::string flat = name;
        // Folders become part of the name: "a/b.clip" is stored as "a.b.clip".
        std::ranges::replace(flat, '/', '.');
        update_file(folder / flat, sources.read(name));
        wanted.insert(flat);
    }
    remove_others(folder, wanted);
}

/// "Bg10" is number 10 of the kind "Bg"; a name that does not end in a number has no kind.
std::optional<std::pair<std::string, int>> numbered(const std::string& name) {
    // For "Bg10" the last character that is no digit is at 1, so the number starts at 2. A name of
    // digits alone gives npos, and npos + 1 wraps to 0, which the next line turns away. A leading
    // zero, as in "Bg07", is turned away too.
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    if (digits == 0 || digits == name.size() || name[digits] == '0') return std::nullopt;
    return std::pair{name.substr(0, digits), std::stoi(name.substr(digits))};
}

}  // namespace

void write_manifest(const Bundle& baked, const fs::path& bundle) {
    std::map<std::string, std::set<int>> kinds;
    for (const std::string& name : baked.clip_names()) {
        if (const auto kind = numbered(name)) kinds[kind->first].insert(kind->second);
    }
    Json families = Json::object();
    for (const auto& [kind, numbers] : kinds) {
        int count = 0;
        while (numbers.contains(count + 1)) ++count;
        // Numbers 1, 2 and 4 give 2. A kind without a number 1 counts 0 and is left out.
        if (count > 0) families[kind] = count;
    }
    // Written on every bake, so that the build sees it newer than the sources that it tells of.
    write_file(bundle / "manifest/clips.json", Json{{"families", families}}.dump(2) + "\n");
}

void bake(const Sources& sources, const fs::path& content, const fs::path& cache, const fs::path& bundle) {
    bake_pictures(sources, cache, bundle);
    copy_clips(sources, bundle / "clips");
    for (const auto& [source, name] : FONT_FILES) {
        // Slim system images leave out /usr/share/doc.
        if (fs::exists(source) || fs::path(name).extension() == ".ttf") {
            update_file(bundle / "fonts" / name, read_file(source));
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file()) continue;
        // The relative path keeps the subfolders of the content as they are.
        update_file(bundle / "embedded_content" / fs::relative(entry, content), read_file(entry));
    }
}

}  // namespace pendrake::art
