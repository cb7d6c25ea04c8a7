/*
 * Delivers events to subscribed callbacks, matching types by address rather than by name. The
 * emitter keeps only weak references, so a listener that is gone just leaves an expired entry
 * behind, which the next subscription sweeps out.
 */
#include "engine/event.h"

#include <algorithm>

namespace pendrake {

struct Emitter::Listener : Pending {
    explicit Listener(Callback callback) : call(std::move(callback)) {}
    bool passive() const override { return true; }

    Callback call;
};

Emitter::~Emitter() {
    for (const Entry& entry : entries_) {
        // Listeners can outlive the emitter, so those still there are cancelled with it.
        if (const auto listener = entry.listener.lock()) listener->cancel();
    }
}

void Emitter::dispatch(const ExtendedEvent& event) {
    // A listener may destroy this emitter, so nothing of it is touched once the first one runs.
    std::vector<std::shared_ptr<Listener>> due;
    for (const Entry& entry : entries_) {
        if (entry.type == &event.type() && !entry.listener.expired()) due.push_back(entry.listener.lock());
    }
    // The strong references in this local list keep each callback in existence while it runs,
    // whatever the earlier ones release.
    for (const auto& listener : due) {
        if (listener->live()) listener->call(event);
    }
}

Handle Emitter::subscribe(Owner& owner, const EventName& type, Callback callback) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.listener.expired(); });
    const auto listener = owner.adopt<Listener>(std::move(callback));
    entries_.push_back({&type, listener});
    return *listener;
}

bool Emitter::has_listener(const EventName& type) const {
    return std::ranges::any_of(entries_, [&](const Entry& e) { return e.type == &type && !e.listener.expired(); });
}

}  // namespace pendrake
