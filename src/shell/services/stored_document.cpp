#include "shell/services/stored_document.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

/// While the device cannot be written, it is tried again this often, and the player is told again at most this often.
constexpr Duration WRITE_RETRY_PERIOD = 10s;
constexpr Duration REMIND_AFTER = 2min;

}  // namespace

StoredDocument::StoredDocument(Store& store, Scheduler& scheduler, Contents contents)
    : store_(store),
      scheduler_(scheduler),
      contents_(std::move(contents)),
      rest_(std::make_unique<Json>(Json::object())),
      scope_(scheduler) {}

StoredDocument::Opened StoredDocument::open(JsonView defaults, const Settings::HeartsData& lives,
                                            const std::vector<std::string>& langs, UnixTime now) {
    const std::optional<std::string> text = store_.read();
    if (!text) return {};
    std::optional<MendedJson> read = parse_json_mending(*text);
    const bool whole = read && !read->mended;
    Json document = read ? std::move(read->value) : nullptr;
    if (!document.is_object() || (document.contains("info") && !document["info"].is_object()))
        return {.set_aside = set_aside(true)};

    const bool bad_unsent = document.contains("unsent_saves") && !document["unsent_saves"].is_object();
    if (bad_unsent) document.erase("unsent_saves");
    Opened opened;
    if (document.contains("info")) {
        opened.record = repair_record(std::move(document["info"]), defaults, lives, langs, now);
        // Until the game takes the record, it stays in the document as it is, also when the game ends before that.
        document["info"] = opened.record.record.json();
    }
    *rest_ = std::move(document);
    if (!whole || !opened.record.mended.empty() || bad_unsent) {
        std::vector<std::string> mended = opened.record.mended;
        if (!whole) mended.emplace_back("what could not be read");
        if (bad_unsent) mended.emplace_back("unsent_saves");
        log::warning("the stored record has been mended: {}", join(mended, ", "));
        opened.set_aside = set_aside(false);
        return opened;
    }
    written_ = *text;
    return opened;
}

void StoredDocument::forget_record() { rest_->erase("info"); }

std::optional<SetAside> StoredDocument::set_aside(bool whole) {
    const std::optional<std::string> copy = store_.set_aside();
    if (!copy) return std::nullopt;
    return SetAside{*copy, whole};
}

bool StoredDocument::flush() {
    const Json document = contents_();
    std::string text = json_text(document);
    if (text == written_) return true;
    if (written_.empty() && document.empty()) return true;
    if (!store_.write(text)) {
        if (!retry_write_.active()) retry_write_ = scope_.every(WRITE_RETRY_PERIOD, [this] { flush(); });
        return false;
    }
    written_ = std::move(text);
    retry_write_.cancel();
    if (std::exchange(told_, false)) send(SAVED_AGAIN);
    return true;
}

void StoredDocument::save() {
    if (flush()) return;
    const Duration now = scheduler_.now();
    if (told_ && now - told_at_ < REMIND_AFTER) return;
    told_ = true;
    told_at_ = now;
    send(SAVE_FAILED, {store_.fault(), store_.folder()});
}

}  // namespace pendrake
