#pragma once

#include <functional>

#include "engine/event.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace pendrake {

class Scheduler;

/// Starts timers, tweens and listeners, and cancels those that are left when it ends or is told to `cancel`. So a
/// callback may capture `this` of the scope's owner. Declare a scope after the members that its callbacks use.
class Scope : public Owner {
public:
    using Action = std::function<void()>;

    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}

    Scheduler& scheduler() const { return scheduler_; }
    /// The program clock.
    Duration now() const;

    /// Delays and periods count as at least a millisecond, so that no chain of timers can stop the clock.
    Handle after(Duration delay, Action action);
    Handle every(Duration period, Action action);
    /// Fires `count` times, the first one period from now, counting from 0.
    Handle repeat(Duration period, int count, std::function<void(int)> action);

    Handle each_frame(Action action);
    Handle next_frame(Action action);
    /// Tests the condition on each frame tick, and acts once, the first time it holds.
    Handle when(std::function<bool()> condition, Action action);

    /// The tween does not keep the node alive: when the node is gone it ends, without its `then`.
    Tween& tween(Node& node, Duration duration);

    /// The callback takes the params by reference, or nothing.
    template <class Params, class Callback>
    Handle listen(Emitter& source, const EventType<Params>& type, Callback callback) {
        return source.subscribe(*this, type,
                                [&type, callback = std::move(callback)](const ExtendedEvent& event) mutable {
                                    if constexpr (std::is_invocable_v<Callback&, Params&>) {
                                        callback(event.params(type));
                                    } else {
                                        callback();
                                    }
                                });
    }

    /// Wraps a completion callback for someone outside the scope, such as an HTTP request. The wrapper calls through
    /// once, and not at all when the scope was cancelled first.
    template <class Callback>
    auto guard(Callback callback) {
        struct Waiting : Pending {
            explicit Waiting(Callback given) : call(std::move(given)) {}
            Callback call;
        };
        return [weak = std::weak_ptr(adopt<Waiting>(std::move(callback)))](auto&&... args) {
            const auto waiting = weak.lock();
            if (!waiting || !waiting->live()) return;
            waiting->cancel();
            waiting->call(std::forward<decltype(args)>(args)...);
        };
    }

private:
    Scheduler& scheduler_;
};

}  // namespace pendrake
