/*
 * Starts timers, frame tasks and tweens by adopting each as a task and handing it to the
 * scheduler, which holds only weak pointers, so a task runs only while something else owns it.
 */
#include "engine/scope.h"

#include "engine/display/node.h"
#include "engine/scheduler.h"

namespace pendrake {
namespace {

// With a period of 0 a repeating timer would be due again at the same moment, and the scheduler's
// loop would never get past it.
constexpr Duration SHORTEST_DELAY = 1ms;
constexpr int ENDLESS = -1;

class Timer : public Task {
public:
    Timer(Scheduler& scheduler, Duration period, int count, std::function<void(int)> action)
        : scheduler_(scheduler), period_(std::max(period, SHORTEST_DELAY)), count_(count), action_(std::move(action)) {}

    Handle start() {
        // Inside a callback now() is the moment at which the timer was due, so a late machine does
        // not make the beats drift.
        scheduler_.schedule(std::static_pointer_cast<Task>(shared_from_this()), scheduler_.now() + period_);
        return *this;
    }

    void run() override {
        // A count of 3 passes 0, 1 and 2 and cancels on the third; an endless timer leaves fired_
        // at 0, which never equals -1.
        const int turn = count_ == ENDLESS ? 0 : fired_++;
        if (fired_ == count_) {
            cancel();
        } else {
            start();
        }
        // Comes last, so an action that cancels its timer also stops the turn just booked.
        action_(turn);
    }

private:
    Scheduler& scheduler_;
    Duration period_;
    int count_;
    int fired_ = 0;
    std::function<void(int)> action_;
};

/// Without a condition it acts on every tick.
class FrameTask : public Task {
public:
    FrameTask(std::function<bool()> condition, Scope::Action action)
        : condition_(std::move(condition)), action_(std::move(action)) {}

    void run() override {
        if (condition_) {
            // The condition may itself cancel the task, hence the second look.
            if (!condition_() || !live()) return;
            cancel();
        }
        action_();
    }

private:
    std::function<bool()> condition_;
    Scope::Action action_;
};

auto without_turn(Scope::Action action) {
    return [action = std::move(action)](int) { action(); };
}

}  // namespace

Duration Scope::now() const { return scheduler_.now(); }

Handle Scope::after(Duration delay, Action action) { return repeat(delay, 1, without_turn(std::move(action))); }

Handle Scope::every(Duration period, Action action) {
    return adopt<Timer>(scheduler_, period, ENDLESS, without_turn(std::move(action)))->start();
}

Handle Scope::repeat(Duration period, int count, std::function<void(int)> action) {
    // Unchecked, a count of 0 would never match fired_, and -1 would mean endless.
    if (count <= 0) return {};
    return adopt<Timer>(scheduler_, period, count, std::move(action))->start();
}

Handle Scope::each_frame(Action action) { return when(nullptr, std::move(action)); }

Handle Scope::next_frame(Action action) {
    return when([] { return true; }, std::move(action));
}

Handle Scope::when(std::function<bool()> condition, Action action) {
    const auto task = adopt<FrameTask>(std::move(condition), std::move(action));
    scheduler_.schedule_each_frame(task);
    return *task;
}

Tween& Scope::tween(Node& node, Duration duration) {
    const auto tween = adopt<Tween>(scheduler_, node, duration);
    node.note_tween(tween);
    scheduler_.schedule_each_frame(tween);
    return *tween;
}

}  // namespace pendrake
