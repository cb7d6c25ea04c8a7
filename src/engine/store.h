#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pendrake {

/// Why a document could not be kept.
enum class StoreFault {
    /// The disk, or the player's share of it, is full.
    full,
    /// The folder or the file system may not be written.
    unwritable,
    /// Another copy of the game keeps its record there.
    in_use,
    other,
};

/// The named local store: one document that outlives the program.
class Store {
public:
    virtual ~Store() = default;

    /// Nothing when no document has been stored yet.
    virtual std::optional<std::string> read() = 0;

    /// Replaces the document, wholly or not at all. False, and logged, when the new one may not have been kept.
    virtual bool write(std::string_view document) = 0;
    /// Why the last write that failed did.
    virtual StoreFault fault() const { return StoreFault::other; }

    /// Keeps the document as it stands under another name, so that the next write cannot destroy it. Returns that
    /// name as the player would look for it, or nothing when there is no document or it could not be moved.
    virtual std::optional<std::string> set_aside() = 0;

    /// Where the documents are kept, as the player would look for them.
    virtual std::string folder() const { return {}; }
};

}  // namespace pendrake
