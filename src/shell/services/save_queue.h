#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scheduler.h"
#include "engine/scope.h"
#include "shell/services/saving_events.h"
#include "shell/services/user_data.h"

namespace pendrake {

/// A logged-in player's saves on their way to the game server. One is on its way at a time, so that an older cannot
/// overtake a newer. One that fails goes back in, where newer values of its keys win, and is sent again after 1 s,
/// then twice as late each time, up to 30 s. It sends SAVES_HELD when none has been taken for 10 s, and SAVED_AGAIN
/// when one is taken after that.
class SaveQueue : public Emitter {
public:
    /// Sends one save of these keys, and calls back with whether the game server took it.
    using Post = std::function<void(const Json& keys, std::function<void()> taken, std::function<void()> failed)>;

    /// `on_taken` runs each time the game server has taken a save.
    SaveQueue(Scheduler& scheduler, Post post, std::function<void()> on_taken);

    /// Adds these values, newer than those that the queue holds, and makes a save due even if it is empty.
    void add(const Json& keys);
    /// What the last run could not send is laid over the server's record, and sent again.
    void take_kept(JsonView kept, UserData& record);
    /// Sends what is due, unless a save is on its way or waits to be tried again.
    void send_due();
    /// The keys that the game server has not taken, those on their way among them.
    Json pending() const;
    /// SAVES_HELD has been sent, and SAVED_AGAIN not yet.
    bool held() const { return told_held_; }

private:
    void failed();

    Scheduler& scheduler_;
    Post post_;
    std::function<void()> on_taken_;
    /// The latest values of the keys that the game server has not taken, apart from those on their way.
    std::unique_ptr<Json> unsent_;
    /// Null while none is.
    std::unique_ptr<Json> in_flight_;
    /// A save has been asked for since the last one left, if only an empty one.
    bool due_ = false;
    Duration retry_delay_;
    Handle retry_;
    /// The game server has taken no save since this moment.
    std::optional<Duration> unsent_since_;
    bool told_held_ = false;
    Scope scope_;
};

}  // namespace pendrake
