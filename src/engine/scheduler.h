#pragma once

#include <cstdint>
#include <queue>

#include "engine/owner.h"
#include "engine/time.h"

namespace pendrake {

/// Something that the scheduler runs.
class Task : public Pending {
public:
    virtual void run() = 0;
};

/// The program clock, and the order of everything that happens on it: timers by their due time, and a frame tick sixty
/// times a second. It moves only when told to, by the window's loop or by a script. Start things through a Scope.
class Scheduler {
public:
    /// Inside a callback this is the moment at which it was due, however late the machine is.
    Duration now() const { return now_; }
    /// How many frame ticks have run.
    std::int64_t frame() const { return frame_; }
    Duration next_frame_time() const { return Duration(1s) * (frame_ + 1) / FRAME_RATE; }

    /// Does nothing while the clock is held.
    void run_until(Duration time);
    void run_for(Duration span) { run_until(now_ + span); }

    /// While held, the clock stands still however long its driver waits, and nothing that is due runs: the game holds
    /// it while the player is away. Whatever drives it need not wake for it then.
    void hold(bool held) { held_ = held; }
    bool held() const { return held_; }

    /// Runs the task once. Tasks due together run in the order in which they were given, and before that moment's tick.
    void schedule(std::weak_ptr<Task> task, Duration due);
    /// Runs the task on every tick from the next one on, until it is cancelled.
    void schedule_each_frame(std::weak_ptr<Task> task) { frame_tasks_.push_back(std::move(task)); }

private:
    struct Appointment {
        Duration due;
        std::uint64_t order;
        std::weak_ptr<Task> task;

        bool operator>(const Appointment& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void run_timers_until(Duration time);
    void tick();

    Duration now_{};
    std::int64_t frame_ = 0;
    bool held_ = false;
    std::uint64_t appointments_made_ = 0;
    std::priority_queue<Appointment, std::vector<Appointment>, std::greater<>> appointments_;
    std::vector<std::weak_ptr<Task>> frame_tasks_;
};

}  // namespace pendrake
