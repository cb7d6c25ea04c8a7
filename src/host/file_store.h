#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/store.h"

namespace pendrake {

/// The store cannot be used. The message is one line for the player.
struct StoreError : std::runtime_error {
    StoreError(const std::string& message, StoreFault fault, std::string folder)
        : std::runtime_error(message), fault(fault), folder(std::move(folder)) {}

    StoreFault fault;
    /// The whole path: the game stops for it, and "~" alone tells a player nothing.
    std::string folder;
};

/// A path as the player would look for it: the home folder is "~".
std::string shown_path(const std::filesystem::path& path);

/// An open file, closed with the object.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// The local store as a file, which at every moment is wholly the old document or wholly the new.
class FileStore : public Store {
public:
    /// The system calls by which a document is replaced, for a test to make them fail.
    struct Calls {
        Calls();

        std::function<int(const char* path, int flags)> open;
        std::function<ssize_t(int file, const void* bytes, std::size_t count)> write;
        std::function<int(int file)> fsync;
        std::function<int(const char* from, const char* to)> rename;
    };

    /// Creates the folder, and holds a lock for as long as it lives. Throws a StoreError when another copy of the game
    /// has the lock, or the folder cannot be written.
    explicit FileStore(const std::filesystem::path& path, Calls calls = {});

    /// A file that is there but cannot be read is an empty document, which makes no sense. So is anything there that is
    /// not a plain file, and a file far larger than any record.
    std::optional<std::string> read() override;
    bool write(std::string_view document) override;
    StoreFault fault() const override { return fault_; }
    std::optional<std::string> set_aside() override;
    std::string folder() const override { return shown_path(path_.parent_path()); }

private:
    bool write_draft(const std::filesystem::path& draft, std::string_view document) const;
    bool sync_folder() const;

    std::filesystem::path path_;
    Calls calls_;
    Descriptor lock_;
    /// An unreadable document could not be moved away, so writing would destroy it.
    bool blocked_ = false;
    StoreFault fault_ = StoreFault::other;
};

}  // namespace pendrake
