#pragma once

#include <cassert>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/owner.h"

namespace pendrake {

/// The params of an event that has nothing to say.
struct NoParams {};

struct EventName {
    std::string_view name;
};

/// Declare each type once, as `inline constexpr EventType<SoundObj> SOUND_EVENT{"SOUND_EVENT"};`. The constant itself
/// is the identity, so a listener can never be handed params of another type.
template <class Params = NoParams>
struct EventType : EventName {
    constexpr explicit EventType(std::string_view type_name) : EventName{type_name} {}
    EventType(const EventType&) = delete;
};

/// One message: its type, and the very record that the sender gave. It reaches only the sender's own listeners.
class ExtendedEvent {
public:
    template <class Params>
    ExtendedEvent(const EventType<Params>& type, Params& params) : type_(&type), params_(&params) {}

    const EventName& type() const { return *type_; }

    template <class Params>
    Params& params([[maybe_unused]] const EventType<Params>& type) const {
        assert(&type == type_);
        return *static_cast<Params*>(params_);
    }

private:
    const EventName* type_;
    void* params_;
};

/// A source of events. Listen to it through a Scope.
class Emitter {
public:
    using Callback = std::function<void(const ExtendedEvent&)>;

    Emitter() = default;
    virtual ~Emitter();

    /// Runs the listeners, in the order in which they came, before it returns. One that is added meanwhile waits for
    /// the next event; one that is cancelled meanwhile is passed over.
    void dispatch(const ExtendedEvent& event);

    template <class Params>
    void send(const EventType<Params>& type, std::type_identity_t<Params>& params) {
        dispatch(ExtendedEvent(type, params));
    }

    template <class Params>
    void send(const EventType<Params>& type, std::type_identity_t<Params>&& params = {}) {
        dispatch(ExtendedEvent(type, params));
    }

    /// Sends these events of `source` on as this emitter's own, with the same record, for as long as both live.
    template <class... Params>
    void relay(Emitter& source, const EventType<Params>&... types) {
        (source.subscribe(relays_, types, [this](const ExtendedEvent& event) { dispatch(event); }), ...);
    }

    Handle subscribe(Owner& owner, const EventName& type, Callback callback);
    bool has_listener(const EventName& type) const;

private:
    struct Listener;
    struct Entry {
        const EventName* type;
        std::weak_ptr<Listener> listener;
    };

    std::vector<Entry> entries_;
    Owner relays_;
};

}  // namespace pendrake
