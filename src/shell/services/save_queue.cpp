/*
 * Keeps what the game server has not taken in two sets of keys: unsent_ gathers, in_flight_ holds
 * the one save on its way. send_due turns the first into the second and posts it. When it is
 * taken, whatever gathered meanwhile goes next; when it fails, its keys are merged back and a
 * timer calls send_due again. add and take_kept only make a save due, so send_due has to be called
 * after them.
 */
#include "shell/services/save_queue.h"

#include "engine/json.h"

namespace pendrake {
namespace {

constexpr Duration FIRST_RETRY = 1s;
constexpr Duration LATEST_RETRY = 30s;
/// A blip of the network is not worth a word, since nothing is lost.
constexpr Duration HELD_BEFORE_TOLD = 10s;

/// They travel with a save, but are no keys of the record.
constexpr const char* SAVE_NOTICES[] = {"preroll_ads", "reward_ads"};

/// The results of both, level by level: a win that either knows is kept.
Json best_results(JsonView ours, JsonView theirs) {
    Json results = Json::array();
    for (std::size_t index = 0; index < std::max(ours.size(), theirs.size()); ++index) {
        const JsonView a = ours.at(index);
        const JsonView b = theirs.at(index);
        if (!a.is_record() || !b.is_record()) {
            // With one record there is nothing to compare, so it goes in whole. Something is
            // pushed in either case, so that each result keeps its level's index.
            results.push_back(a.is_record() ? a.json() : b.json());
            continue;
        }
        Json best = a.json();
        // Stars and score are raised apart: 3 stars with 900 and 2 stars with 1200 become 3 stars
        // with 1200.
        best["stars"] = std::max(a["stars"].integer(), b["stars"].integer());
        best["score"] = std::max(a["score"].large(), b["score"].large());
        results.push_back(std::move(best));
    }
    return results;
}

}  // namespace

SaveQueue::SaveQueue(Scheduler& scheduler, Post post, std::function<void()> on_taken)
    : scheduler_(scheduler),
      post_(std::move(post)),
      on_taken_(std::move(on_taken)),
      unsent_(std::make_unique<Json>(Json::object())),
      retry_delay_(FIRST_RETRY),
      scope_(scheduler) {}

void SaveQueue::add(const Json& keys) {
    for (const auto& [key, value] : keys.items()) (*unsent_)[key] = value;
    due_ = true;
}

void SaveQueue::take_kept(JsonView kept, UserData& record) {
    if (!kept.is_record()) return;
    due_ = true;
    for (const auto& [key, value] : kept.members()) {
        (*unsent_)[key] = key == "levels_passed" ? best_results(value, record.get(key)) : value.json();
        if (std::ranges::find(SAVE_NOTICES, key) == std::end(SAVE_NOTICES)) record.json()[key] = (*unsent_)[key];
    }
}

void SaveQueue::send_due() {
    if (in_flight_ || !due_ || retry_.active()) return;
    due_ = false;
    in_flight_ = std::exchange(unsent_, std::make_unique<Json>(Json::object()));
    post_(
        *in_flight_,
        [this] {
            // Cleared before on_taken_ runs, so that pending() no longer lists these keys, and
            // before send_due, which returns while a save is in flight.
            in_flight_.reset();
            retry_delay_ = FIRST_RETRY;
            unsent_since_.reset();
            on_taken_();
            if (std::exchange(told_held_, false)) send(SAVED_AGAIN);
            send_due();
        },
        [this] { failed(); });
}

void SaveQueue::failed() {
    // What was saved since is newer.
    for (const auto& [key, value] : in_flight_->items()) unsent_->emplace(key, value);
    in_flight_.reset();
    due_ = true;
    retry_ = scope_.after(retry_delay_, [this] {
        // send_due does nothing while this handle is active.
        retry_.cancel();
        send_due();
    });
    retry_delay_ = std::min(retry_delay_ * 2, LATEST_RETRY);
    const Duration now = scheduler_.now();
    // Counted from the first failure. If each post fails at once, failures come after 0, 1, 3, 7
    // and 15 s, and the fifth sends SAVES_HELD.
    if (!unsent_since_) unsent_since_ = now;
    if (!told_held_ && now - *unsent_since_ >= HELD_BEFORE_TOLD) {
        told_held_ = true;
        send(SAVES_HELD);
    }
}

Json SaveQueue::pending() const {
    Json pending = *unsent_;
    if (in_flight_) {
        for (const auto& [key, value] : in_flight_->items()) pending.emplace(key, value);
    }
    return pending;
}

}  // namespace pendrake
