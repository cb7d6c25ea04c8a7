#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scheduler.h"
#include "engine/scope.h"
#include "shell/services/record_repair.h"
#include "shell/services/saving_events.h"

namespace pendrake {

/// The local store's one document: the record where the device keeps it, what it holds for other players, and the
/// saves that the game server has not taken yet. A write that fails is tried again every 10 s until one succeeds;
/// it sends SAVE_FAILED when the first fails, and SAVED_AGAIN when one succeeds after that.
class StoredDocument : public Emitter {
public:
    /// What the document should hold now.
    using Contents = std::function<Json()>;

    struct Opened {
        RepairedRecord record;
        /// The document as it was is kept under another name.
        std::optional<SetAside> set_aside;
    };

    StoredDocument(Store& store, Scheduler& scheduler, Contents contents);

    /// Reads the document. One value that makes no sense costs only that value, but the document as it was is set
    /// aside first, and so is one that cannot be read at all.
    Opened open(JsonView defaults, const Settings::HeartsData& lives, const std::vector<std::string>& langs,
                UnixTime now);
    /// The document as it was read, with the record as it was mended, until `forget_record`.
    const Json& rest() const { return *rest_; }
    /// The game has taken the record, and keeps it in the document from now on.
    void forget_record();
    /// Writes what the document should hold, if that has changed. False when it could not be written.
    bool flush();
    /// Writes, and tells the player again when that fails, at most every 2 minutes while it lasts.
    void save();
    /// The last write failed, and the document is tried again until one succeeds.
    bool failing() const { return retry_write_.active(); }
    /// Tries one last write. When that fails too, says in one line what the device lacks of what the document should
    /// hold, and where; nothing when it holds it all.
    std::optional<std::string> unkept();

private:
    std::optional<SetAside> set_aside(bool whole);
    void tell();

    Store& store_;
    Scheduler& scheduler_;
    Contents contents_;
    std::unique_ptr<Json> rest_;
    std::string written_;
    /// The player knows that writes fail.
    bool told_ = false;
    Duration told_at_{};
    Handle retry_write_;
    Scope scope_;
};

}  // namespace pendrake
