#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pendrake {

/// The named local store: one document that outlives the program.
class Store {
public:
    virtual ~Store() = default;

    /// Nothing when no document has been stored yet.
    virtual std::optional<std::string> read() = 0;

    /// Replaces the document, wholly or not at all. False, and logged, when the new one may not have been kept.
    virtual bool write(std::string_view document) = 0;

    /// Keeps a document that makes no sense under another name, so that the next write cannot destroy it.
    virtual void set_aside() = 0;
};

}  // namespace pendrake
