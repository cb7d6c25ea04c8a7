#include "host/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/log.h"

namespace pendrake {
namespace {

namespace fs = std::filesystem;

std::string last_error() { return std::generic_category().message(errno); }

StoreFault fault_of(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return StoreFault::full;
        case EROFS:
        case EACCES:
        case EPERM: return StoreFault::unwritable;
        default: return StoreFault::other;
    }
}

fs::path with_suffix(fs::path path, std::string_view suffix) { return path += suffix; }

/// Far more than a record holds, which is a few kilobytes. A million results of levels take some 45 MB.
constexpr std::size_t LARGEST_DOCUMENT = std::size_t{64} << 20;

int open_file(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, S_IRUSR | S_IWUSR); }

/// The lock has a file of its own, because the store's file is another one after every write.
int open_lock_file(const fs::path& store) {
    std::error_code not_made;
    fs::create_directories(store.parent_path(), not_made);
    const int file = open_file(with_suffix(store, ".lock").c_str(), O_RDWR | O_CREAT);
    // A folder that could not be made says more than the missing file in it.
    if (file < 0 && not_made) errno = not_made.value();
    return file;
}

std::string too_large(const fs::path& path) {
    log::warning("{} is larger than any record", path.string());
    return {};
}

}  // namespace

std::string shown_path(const fs::path& path) {
    const char* home = std::getenv("HOME");
    std::string text = path.lexically_normal().string();
    if (!home || *home == 0) return text;
    const std::string prefix = fs::path(home).lexically_normal().string();
    const bool inside = text.starts_with(prefix) && (text.size() == prefix.size() || text[prefix.size()] == '/');
    return inside ? "~" + text.substr(prefix.size()) : text;
}

Descriptor::~Descriptor() {
    // Whoever reports a failed call reads errno only after this has run.
    const int error = errno;
    if (number_ >= 0) ::close(number_);
    errno = error;
}

FileStore::Calls::Calls() : open(open_file), write(::write), fsync(::fsync), rename(std::rename) {}

FileStore::FileStore(const fs::path& path, Calls calls)
    : path_(fs::absolute(path)), calls_(std::move(calls)), lock_(open_lock_file(path_)) {
    if (!lock_) {
        throw StoreError(fmt::format("cannot keep progress in {}: {}", path_.string(), last_error()), fault_of(errno),
                         path_.parent_path().lexically_normal().string());
    }
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StoreError(fmt::format("another copy of the game is already running on {}", path_.string()),
                         StoreFault::in_use, path_.parent_path().lexically_normal().string());
    }
}

std::optional<std::string> FileStore::read() {
    std::error_code ignored;
    if (fs::symlink_status(path_, ignored).type() == fs::file_type::not_found) return std::nullopt;
    // Only a plain file is read: a device would be read without end, and a pipe would keep the game waiting. Neither
    // is opened at all, and whatever is there is set aside like any document that cannot be read.
    if (fs::status(path_, ignored).type() != fs::file_type::regular) {
        log::warning("{} is not a file", path_.string());
        return std::string();
    }
    const Descriptor file(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat facts {};
    if (!file || ::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::string();
    if (static_cast<std::uintmax_t>(facts.st_size) > LARGEST_DOCUMENT) return too_large(path_);
    std::string document;
    std::array<char, 1 << 16> chunk{};
    while (document.size() <= LARGEST_DOCUMENT) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::string();
        if (count == 0) return document;
        document.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return too_large(path_);
}

bool FileStore::write(std::string_view document) {
    if (blocked_) set_aside();
    if (blocked_) {
        fault_ = fault_of(errno);
        return false;
    }

    const fs::path draft = with_suffix(path_, ".new");
    if (!write_draft(draft, document) || calls_.rename(draft.c_str(), path_.c_str()) != 0) {
        fault_ = fault_of(errno);
        log::error("cannot save to {}: {}", path_.string(), last_error());
        ::unlink(draft.c_str());
        return false;
    }
    if (!sync_folder()) {
        fault_ = fault_of(errno);
        log::error("cannot be sure that {} has reached the disk: {}", path_.string(), last_error());
        return false;
    }
    return true;
}

std::optional<std::string> FileStore::set_aside() {
    std::error_code error;
    fs::path aside;
    // A link that was set aside counts, even when it leads nowhere.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = with_suffix(path_, fmt::format(".unreadable-{}", number));
    }
    const bool moved = calls_.rename(path_.c_str(), aside.c_str()) == 0;
    blocked_ = !moved && errno != ENOENT;
    if (blocked_) log::error("{} can be neither read nor moved away: {}", path_.string(), last_error());
    if (!moved) return std::nullopt;
    log::warning("{} is kept as {}", path_.string(), aside.string());
    return shown_path(aside);
}

bool FileStore::write_draft(const fs::path& draft, std::string_view document) const {
    const Descriptor file(calls_.open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC));
    if (!file) return false;
    while (!document.empty()) {
        const ssize_t count = calls_.write(file.get(), document.data(), document.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        document.remove_prefix(static_cast<std::size_t>(count));
    }
    return calls_.fsync(file.get()) == 0;
}

bool FileStore::sync_folder() const {
    const Descriptor folder(calls_.open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY));
    return folder && calls_.fsync(folder.get()) == 0;
}

}  // namespace pendrake
