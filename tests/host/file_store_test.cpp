/*
 * Puts FileStore through failing system calls, second copies and documents it cannot read, each
 * time in a temporary folder. The store takes its system calls from a Calls value, so a test can
 * make a chosen step fail or look at the file between two steps. A live store keeps others off its
 * path, so tests that open the same path again first let the earlier store end, unless the refusal
 * is what they test.
 */
#include "host/file_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/files.h"
#include "support/test_machine.h"

namespace pendrake {
namespace {

using testing::AnyOf;

struct FileStoreTest : testing::Test {
    TempDir folder;
    // The subfolder does not exist yet, so the store has to create it. `folder` must stay declared
    // first, as this path is built from it.
    std::filesystem::path file = folder.path() / "new folder/Pendrake.json";
};

/// The real calls, with `before` run ahead of each: the call fails as on a full disk when that returns false. A write
/// takes only a few bytes at a time.
FileStore::Calls calls_watched_by(const std::function<bool()>& before) {
    // The signature is deduced from the std::function, so one wrapper fits open, fsync, rename and
    // write alike.
    const auto watched = [before]<class Result, class... Args>(std::function<Result(Args...)> call) {
        return [before, call](Args... arguments) -> Result {
            if (before()) return call(arguments...);
            errno = ENOSPC;
            return -1;
        };
    };
    FileStore::Calls calls;
    calls.open = watched(calls.open);
    calls.fsync = watched(calls.fsync);
    calls.rename = watched(calls.rename);
    // With 5 bytes a call, the 14 bytes of "the new record" need at least three writes, and each
    // is a step that can fail.
    calls.write = [write = watched(calls.write)](int file, const void* bytes, std::size_t count) {
        return write(file, bytes, std::min<std::size_t>(count, 5));
    };
    return calls;
}

TEST_F(FileStoreTest, WhicheverStepFailsTheFileIsWhollyOldOrWhollyNew) {
    const std::string old_record = "the old record, which is longer";
    const std::string new_record = "the new record";
    int failing_step = 0;
    // Each round restores the old record with the real calls, then lets the watched call numbered
    // `failing_step` fail. The loop ends with the first round in which the write succeeds.
    for (bool written = false; !written; ++failing_step) {
        ASSERT_TRUE(FileStore(file).write(old_record));
        int step = 0;
        FileStore store(file, calls_watched_by([&] {
                            // This is what a program that is killed here leaves behind.
                            EXPECT_THAT(read_file(file), AnyOf(old_record, new_record));
                            return step++ != failing_step;
                        }));
        written = store.write(new_record);
        // `step` counts the calls made. With `failing_step` 2, calls 0 and 1 pass and call 2
        // fails, which leaves `step` at 3 or more, so the write must return false.
        EXPECT_EQ(written, step <= failing_step) << "a failed step must be reported";
        EXPECT_THAT(store.read(), AnyOf(old_record, new_record));

        // No later call can match the failing number now, so this shows that the same store
        // recovers.
        step = failing_step + 1;
        EXPECT_TRUE(store.write(new_record));
        EXPECT_EQ(store.read(), new_record);
    }
    EXPECT_GT(failing_step, 6);
}

TEST_F(FileStoreTest, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    {
        FileStore first(file);
        EXPECT_EQ(first.read(), std::nullopt);
        first.write("progress");
        EXPECT_THROW(FileStore{file}, StoreError);
    }
    EXPECT_EQ(FileStore(file).read(), "progress");
}

TEST_F(FileStoreTest, ARefusalNamesTheWholeFolderAlsoWhenItIsTheHomeFolder) {
    const FileStore first(file);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // With the store's folder as home, a path shortened to a home sign would differ from the full
    // one expected below.
    setenv("HOME", file.parent_path().c_str(), 1);
    try {
        const FileStore second(file);
        ADD_FAILURE() << "a second copy is refused";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.folder, file.parent_path().string());
    }
    setenv("HOME", home.c_str(), 1);
}

TEST_F(FileStoreTest, WhatIsSetAsideIsNeverOverwritten) {
    FileStore store(file);
    for (const char* rubbish : {"first", "second"}) {
        store.write(rubbish);
        store.set_aside();
    }
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_EQ(read_file(file.string() + ".unreadable-1"), "first");
    EXPECT_EQ(read_file(file.string() + ".unreadable-2"), "second");
}

TEST_F(FileStoreTest, NothingIsWrittenOverADocumentThatCannotBeSetAside) {
    write_file(file, "rubbish");
    FileStore::Calls calls;
    // Just the renaming of the document itself fails. Any other rename still works, so the refused
    // write below is the store's own decision.
    calls.rename = [this, rename = calls.rename](const char* from, const char* to) {
        errno = EACCES;
        return from == file ? -1 : rename(from, to);
    };
    FileStore store(file, calls);
    store.set_aside();
    EXPECT_FALSE(store.write("new"));
    EXPECT_EQ(read_file(file), "rubbish");
}

/// A device would be read without end, and a pipe would keep the game waiting for ever.
TEST_F(FileStoreTest, WhatIsNoPlainFileIsSetAsideUnread) {
    const std::pair<const char*, std::function<void()>> things[] = {
        {"a link to a device", [this] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a pipe", [this] { ASSERT_EQ(::mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a folder", [this] { std::filesystem::create_directory(file); }},
        {"a link to nothing", [this] { std::filesystem::create_symlink(folder.path() / "gone", file); }},
        {"a file larger than any record",
         [this] {
             // The file is created empty and then stretched to 65 MiB, 68,157,440 bytes, without
             // writing them.
             std::ofstream{file};
             std::filesystem::resize_file(file, std::size_t{65} << 20);
         }},
    };
    std::filesystem::create_directories(file.parent_path());
    int number = 0;
    for (const auto& [name, put] : things) {
        SCOPED_TRACE(name);
        put();
        FileStore store(file);
        // An empty text means that something unreadable is there, while std::nullopt means that
        // there is no document.
        EXPECT_EQ(store.read(), "");
        EXPECT_TRUE(store.set_aside());
        const std::filesystem::path aside = file.string() + fmt::format(".unreadable-{}", ++number);
        // symlink_status() looks at the link itself. Following it would report the link to nothing
        // as missing.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
        EXPECT_TRUE(store.write("progress"));
        EXPECT_EQ(store.read(), "progress");
        std::filesystem::remove(file);
    }

    // A link to a file is that file.
    write_file(folder.path() / "elsewhere.json", "progress");
    std::filesystem::create_symlink(folder.path() / "elsewhere.json", file);
    EXPECT_EQ(FileStore(file).read(), "progress");
}

}  // namespace
}  // namespace pendrake
