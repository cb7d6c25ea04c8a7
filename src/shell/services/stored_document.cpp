/*
 * Keeps the text last known to be stored in written_, and writes what contents_ returns when its
 * text differs from that. open fills rest_ with the mended document, for the game to take the
 * record from, and sets the damaged original aside before anything is written over it. Each write
 * goes through flush, whether save, the retry timer or unkept asks for it, so failures and
 * recovery are noticed in one place.
 */
#include "shell/services/stored_document.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

/// While the device cannot be written, it is tried again this often, and the player is told again at most this often.
constexpr Duration WRITE_RETRY_PERIOD = 10s;
constexpr Duration REMIND_AFTER = 2min;

/// The parts of the record that a player would miss, by the names they know them by.
constexpr std::pair<std::string_view, std::string_view> NAMED_VALUES[] = {
    {"money", "coins"},      {"hearts_info", "lives"},         {"bonuses", "boosters"},
    {"stars_info", "stars"}, {"tutorials_shown", "tutorials"}, {"presents_shown", "presents"}};

std::string_view fault_words(StoreFault fault) {
    switch (fault) {
        case StoreFault::full: return "the disk is full";
        case StoreFault::unwritable: return "it cannot be written";
        case StoreFault::in_use:
        case StoreFault::other: break;
    }
    return "the write failed";
}

/// What the record `wanted` holds that `kept` lacks, in words, passed levels first.
std::vector<std::string> lost_values(JsonView kept, JsonView wanted) {
    std::vector<std::string> lost;
    // With no record kept, a comparison key by key would only list everything.
    if (!kept.is_record()) return {"the whole record"};
    const std::size_t passed = wanted["levels_passed"].size();
    const std::size_t kept_passed = kept["levels_passed"].size();
    if (passed > kept_passed) {
        // With 12 levels wanted and 10 kept, this says "2 of 12 passed levels". Equal counts with
        // other stars or scores go to the next branch.
        lost.push_back(fmt::format("{} of {} passed levels", passed - kept_passed, passed));
    } else if (kept["levels_passed"].json() != wanted["levels_passed"].json()) {
        lost.emplace_back("results of passed levels");
    }
    // Only the wanted keys are walked, so a key that has since been removed from the record is not
    // reported as lost.
    for (const auto& [key, value] : wanted.members()) {
        if (key == "levels_passed" || kept[key].json() == value.json()) continue;
        const auto* named = std::ranges::find(NAMED_VALUES, key, [](const auto& pair) { return pair.first; });
        lost.emplace_back(named == std::end(NAMED_VALUES) ? key : named->second);
    }
    return lost;
}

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
    // Having no document is no damage: the record is empty and nothing is set aside.
    if (!text) return {};
    std::optional<MendedJson> read = parse_json_mending(*text);
    const bool whole = read && !read->mended;
    // Null is no object, so text that cannot be parsed takes the same way out as a document of the
    // wrong shape, such as a list or an "info" that is a number.
    Json document = read ? std::move(read->value) : nullptr;
    if (!document.is_object() || (document.contains("info") && !document["info"].is_object()))
        return {.set_aside = set_aside(true)};

    // Remembered before the key is erased, since the check below has to know that the document
    // differs from its text.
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
        // This path leaves written_ empty, so the next flush sees the mended document as changed
        // and writes it.
        opened.set_aside = set_aside(false);
        return opened;
    }
    // Only a document that needed no mending counts as already written.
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
    // written_ is empty while nothing is known to be stored. An empty document then needs no
    // write, although its text differs from the empty string.
    if (written_.empty() && document.empty()) return true;
    if (!store_.write(text)) {
        // A running timer is left alone. If each failure started it anew, saves that come more
        // often than every 10 s would keep putting the retry off.
        if (!retry_write_.active()) retry_write_ = scope_.every(WRITE_RETRY_PERIOD, [this] { flush(); });
        // Whichever write fails first, at start or at a save, the player hears of it.
        if (!told_) tell();
        return false;
    }
    // Set only after a write that succeeded, so that a failed text still counts as changed at the
    // next try.
    written_ = std::move(text);
    retry_write_.cancel();
    if (std::exchange(told_, false)) send(SAVED_AGAIN);
    return true;
}

void StoredDocument::save() {
    // flush tells of the first failure itself, so save repeats it only to a player who had been
    // told before this call. If saves fail at 0:00, 1:50 and 2:10, the first and the third are
    // told. The timer calls flush directly and so gives no reminders.
    const bool told_before = told_;
    if (flush() || !told_before) return;
    if (scheduler_.now() - told_at_ >= REMIND_AFTER) tell();
}

void StoredDocument::tell() {
    told_ = true;
    told_at_ = scheduler_.now();
    send(SAVE_FAILED, {store_.fault(), store_.folder()});
}

std::optional<std::string> StoredDocument::unkept() {
    if (flush()) return std::nullopt;
    const Json wanted = contents_();
    // An empty or unreadable written_ becomes an empty object, which makes lost_values report the
    // whole record.
    const Json kept = parse_json(written_).value_or(Json::object());
    std::vector<std::string> lost = lost_values(JsonView(kept)["info"], JsonView(wanted)["info"]);
    // A document that should hold no record cannot lose one, but lost_values would still name it
    // when none is kept.
    if (!JsonView(wanted)["info"].exists()) lost.clear();
    // The null default makes a key that is missing on both sides compare equal.
    if (kept.value("unsent_saves", Json()) != wanted.value("unsent_saves", Json()))
        lost.emplace_back("the saves that the game server has not taken");
    // The write failed, yet the difference lies outside the two keys compared above.
    if (lost.empty()) lost.emplace_back("what changed since the last save");
    return fmt::format("progress could not be saved in {} ({}), so this is lost: {}", store_.folder(),
                       fault_words(store_.fault()), join(lost, ", "));
}

}  // namespace pendrake
