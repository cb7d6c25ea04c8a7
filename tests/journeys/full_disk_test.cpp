/*
 * Runs the game as a process of its own whose data folder is a 256 KB disk, fills that disk while
 * the game runs, and checks the exit code and the last line of its error output. The disk is
 * mounted in the game's private mount namespace, so the test reaches it by way of the process's
 * entry in /proc. Filling and freeing therefore need a process that is still running.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "engine/files.h"
#include "support/doomed_process.h"
#include "support/driven_game.h"

namespace pendrake {
namespace {

/// The game's folder on a small disk of its own, which only the game's process sees, and which the test fills. It
/// takes the right to mount one, as root has.
class SmallDisk {
public:
    static bool can_be_had() { return std::system("unshare --mount --propagation private true 2>/dev/null") == 0; }

    DoomedProcess::Setting setting() const {
        // The shell receives the folder as $0 and the command as "$@", so neither is parsed as
        // shell text. exec then puts the command in the shell's place.
        return {.wrapper = {"unshare", "--mount", "--propagation", "private", "sh", "-c",
                            R"(mount -t tmpfs -o size=256k tmpfs "$0" && exec "$@")", folder_.path()},
                .errors = errors()};
    }
    const std::filesystem::path& folder() const { return folder_.path(); }
    // Kept in a second folder, off the small disk, so the message about a full disk can still be
    // written and the test can read it after the process has ended.
    std::filesystem::path errors() const { return outside_.path() / "errors"; }

    /// As the game's process sees it.
    std::filesystem::path seen_by(const DoomedProcess& game, std::string_view file) const {
        // relative_path() drops the leading slash; joining an absolute path would throw the /proc
        // prefix away.
        return std::filesystem::path(fmt::format("/proc/{}/root", game.pid())) / folder_.path().relative_path() / file;
    }
    void fill(const DoomedProcess& game) const {
        std::ofstream filler(seen_by(game, "filler"), std::ios::binary);
        const std::string block(4096, '\0');
        // The flush pushes each block out to the disk, so the loop ends at the first one that
        // finds no room.
        while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
        }
    }
    void free(const DoomedProcess& game) const { std::filesystem::remove(seen_by(game, "filler")); }

private:
    TempDir folder_;
    TempDir outside_;
};

std::string last_line(const std::string& text) {
    // For text that is empty or all newlines the search gives npos, and adding 1 wraps to 0, which
    // leaves an empty string. "a\nb\n" becomes "a\nb", and then "b".
    const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

TEST(FullDisk, ClosingBeforeProgressIsWrittenFailsAndSaysWhatIsLost) {
    if (!SmallDisk::can_be_had()) GTEST_SKIP() << "a disk of the test's own takes the right to mount one";
    struct Ending {
        const char* name;
        int signal;
        bool freed_first;
    };
    const Ending endings[] = {
        {"at the end of input", 0, false},
        {"on SIGTERM", SIGTERM, false},
        {"once the disk has room again", 0, true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const SmallDisk disk;
        DoomedProcess game({"--data-dir", disk.folder(), "--seed", "1", "--set",
                            R"(init_user_data.levels_passed=[{"level_id":0,"stars":1,"score":5}])"},
                           disk.setting());
        ASSERT_EQ(game.run("wait 3000")["ok"], true);
        disk.fill(game);
        for (const char* step : {"click level_item_2/level_icon", "wait 1500", "play"})
            ASSERT_EQ(game.run(step)["ok"], true) << step;
        // One level came with the settings and one was just played, hence the "1 of 2" in the
        // message below.
        ASSERT_EQ(game.run("state")["user_data"]["levels_passed"].size(), 2);

        if (ending.freed_first) {
            disk.free(game);
            game.run("wait 10000");
            // Read before the process ends, because its private mount goes with it.
            EXPECT_EQ(Json::parse(read_file(disk.seen_by(game, "Pendrake.json")))["info"]["levels_passed"].size(), 2);
            EXPECT_EQ(game.end(ending.signal), 0);
            continue;
        }
        EXPECT_EQ(game.end(ending.signal), 1);
        const std::string said = last_line(read_file(disk.errors()));
        EXPECT_THAT(said, testing::StartsWith("pendrake-drive: progress could not be saved in "));
        EXPECT_THAT(said, testing::HasSubstr("(the disk is full), so this is lost: 1 of 2 passed levels"));
    }
}

}  // namespace
}  // namespace pendrake
