#include "engine/scheduler.h"

namespace pendrake {
namespace {

void run_if_live(const std::shared_ptr<Task>& task) {
    if (task && task->live()) task->run();
}

}  // namespace

void Scheduler::run_until(Duration time) {
    // A task may hold the clock, and then what follows it waits.
    while (!held_ && next_frame_time() <= time) {
        run_timers_until(next_frame_time());
        if (!held_) tick();
    }
    run_timers_until(time);
}

void Scheduler::schedule(std::weak_ptr<Task> task, Duration due) {
    appointments_.push({due, appointments_made_++, std::move(task)});
}

void Scheduler::run_timers_until(Duration time) {
    while (!held_ && !appointments_.empty() && appointments_.top().due <= time) {
        now_ = std::max(now_, appointments_.top().due);
        const auto task = appointments_.top().task.lock();
        appointments_.pop();
        run_if_live(task);
    }
    if (!held_) now_ = std::max(now_, time);
}

void Scheduler::tick() {
    ++frame_;
    // By index and up to the present count: a task may add others, which begin with the next tick.
    for (std::size_t i = 0, count = frame_tasks_.size(); i < count; ++i) run_if_live(frame_tasks_[i].lock());
    std::erase_if(frame_tasks_, [](const auto& task) { return task.expired(); });
}

}  // namespace pendrake
