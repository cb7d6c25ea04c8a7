/*
 * Bakes sounds into the output folder by way of a cache. Worker threads take sounds from a shared
 * counter, render those that the cache lacks and copy the cached files into place. A sound that
 * fails lets the others finish but makes the bake return false before retired files are removed
 * and the manifest is written, so those steps follow only a bake in which every sound passed.
 */
#include "bake.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <md5.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "inspection.h"
#include "mixdown.h"
#include "sound_file.h"
#include "sources.h"

namespace bake_audio {
namespace {

namespace fs = std::filesystem;

constexpr const char* LIBRARY_FOLDER = "sounds";

std::string extension_of(const Sound& sound) { return sound.format == Format::mp3 ? ".mp3" : ".ogg"; }

fs::path bundled_file(const Sound& sound, const Options& options) {
    const char* folder = sound.format == Format::mp3 ? "embedded_content/audio" : LIBRARY_FOLDER;
    return options.out / folder / (sound.name + extension_of(sound));
}

// BAKER_DIGEST, the path of the sound font and the sound's source make up the key. A change to one
// of them leads to another file name, so the sound is rendered again and the earlier file stays
// beside it.
fs::path cached_file(const Sound& sound, const Options& options) {
    const std::string key = BAKER_DIGEST + options.sound_font.string() + sound.source;
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(key.data()), key.size(), digest.data());
    return options.cache / fmt::format("{}-{}{}", sound.name, digest.data(), extension_of(sound));
}

/// Builds may share the cache, so a file gets its name only when it is whole and has passed inspection.
void render_into_cache(const Sound& sound, const fs::path& cached, Sampler& sampler) {
    // The process id keeps the drafts of builds that run at the same time apart. The draft lies
    // beside its final name, so the rename stays within one folder.
    const fs::path draft = fmt::format("{}.{}.draft", cached.string(), getpid());
    write_sound_file(draft, sound.format, mix_down(sound, sampler));
    // Reads the draft back, so that the inspection judges the sound as encoded and not the mix
    // before it.
    const Inspection inspection(sound, read_sound_file(draft));
    if (const std::string fault = inspection.fault(); !fault.empty()) {
        fs::remove(draft);
        throw std::runtime_error(fmt::format("{}\n  {}", fault, inspection.summary()));
    }
    fs::rename(draft, cached);
}

/// A copy bears its original's time, which tells the next bake that it is up to date.
void install(const fs::path& cached, const fs::path& bundled) {
    // Tests for equal times, not for a newer one: when a source returns to an earlier state, its
    // cached file may be older than the bundled one and must still replace it.
    if (fs::exists(bundled) && fs::last_write_time(bundled) == fs::last_write_time(cached)) return;
    fs::create_directories(bundled.parent_path());
    fs::copy_file(cached, bundled, fs::copy_options::overwrite_existing);
    // Set last, since copying gives the file a time of its own. A copy that was broken off
    // therefore differs in time and is made again.
    fs::last_write_time(bundled, fs::last_write_time(cached));
}

// Clears the library folder of files that no sound accounts for. The folder of the MP3 files is
// not visited.
void remove_retired(const std::vector<Sound>& sounds, const Options& options) {
    std::set<fs::path> wanted;
    for (const Sound& sound : sounds) wanted.insert(bundled_file(sound, options));
    for (const fs::directory_entry& entry : fs::directory_iterator(options.out / LIBRARY_FOLDER)) {
        if (!wanted.contains(entry.path())) fs::remove(entry.path());
    }
}

bool bake_on_all_cores(const std::vector<Sound>& sounds, const Options& options) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> passed = true;
    const auto work = [&] {
        // One for each worker, made at the first sound that the cache lacks, so a bake that finds
        // everything cached makes none.
        std::optional<Sampler> sampler;
        // The atomic increment hands each index to a single worker, so no two of them bake the
        // same entry.
        for (std::size_t i = next++; i < sounds.size(); i = next++) {
            try {
                const fs::path cached = cached_file(sounds[i], options);
                if (!fs::exists(cached)) {
                    render_into_cache(sounds[i], cached, sampler ? *sampler : sampler.emplace(options.sound_font));
                }
                install(cached, bundled_file(sounds[i], options));
            } catch (const std::exception& error) {
                // Caught for each sound, because an exception that left the thread would end the
                // program.
                fmt::print(stderr, "{}: {}\n", sounds[i].name, error.what());
                passed = false;
            }
        }
    };
    // The number of cores may be reported as 0 when it is unknown, hence at least one worker.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so the work is done before the result is read. Without this
    // line the return value could be taken while sounds were still baking.
    workers.clear();
    return passed;
}

/// The game's sound library is what this lists, so a sound is known to the game exactly when it has been baked.
void write_manifest(const std::vector<Sound>& sounds, const Options& options) {
    // The set sorts the names, so the text does not depend on the order of the sources.
    std::set<std::string> names;
    for (const Sound& sound : sounds) {
        if (sound.format == Format::mp3) continue;
        if (sound.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
            throw std::runtime_error(fmt::format("\"{}\" is not a name that the game can look up", sound.name));
        }
        names.insert(fmt::format("\"{}\"", sound.name));
    }
    // The check above admits no quotes or backslashes, so the names need no escaping. Doubled
    // braces print as single ones: {"library": ["bell", "door"]}.
    const std::string text = fmt::format("{{\"library\": [{}]}}\n", fmt::join(names, ", "));
    // Written on every bake, so that the build sees it newer than the sources that it tells of.
    const fs::path file = options.out / "manifest/sounds.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void report(const Sound& sound, const Options& options) {
    fmt::print("{}\n", Inspection(sound, read_sound_file(bundled_file(sound, options))).summary());
    for (const std::string& remark : sound.remarks) fmt::print("    {}\n", remark);
}

}  // namespace

bool bake(const Options& options) {
    const std::vector<Sound> sounds = read_sources(options.audio);
    fs::create_directories(options.cache);
    // The folder must exist even if there are no library sounds, since remove_retired() walks
    // through it.
    fs::create_directories(options.out / LIBRARY_FOLDER);
    // Sounds that passed are already installed by now, but the manifest stays as it was.
    if (!bake_on_all_cores(sounds, options)) return false;
    remove_retired(sounds, options);
    write_manifest(sounds, options);
    if (options.report) {
        for (const Sound& sound : sounds) report(sound, options);
    }
    return true;
}

}  // namespace bake_audio
