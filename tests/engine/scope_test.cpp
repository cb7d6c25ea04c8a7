/*
 * Drives a Scheduler by hand and checks what a Scope promises about timers, frames, tweenless
 * callbacks and event listeners. Most tests register named notes through the scope, move the clock
 * with run_for() or send an event, and then compare the order of the words heard. No real time
 * passes, so moments can be stated exactly. The later tests cover lifetime: callbacks that destroy
 * their scope or their sender while it is still at work.
 */
#include "engine/scope.h"

#include <gmock/gmock.h>

#include "engine/scheduler.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

struct ScopeTest : testing::Test {
    Scheduler scheduler;
    // Declared after the scheduler, and so destroyed before it.
    Scope scope{scheduler};
    std::vector<std::string> heard;

    Scope::Action note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }
};

TEST_F(ScopeTest, TimersRunByDueTimeThenByAgeAndBeforeTheTick) {
    // Frames come 60 a second, so from 40 ms the next one is the third, at 50 ms. The two 10 ms
    // timers fall due at that same moment and must precede it; the 11 ms timer follows at 51 ms.
    scheduler.run_for(40ms);
    scope.next_frame(note("tick"));
    scope.after(11ms, note("late"));
    scope.after(10ms, note("first"));
    scope.after(10ms, note("second"));
    scheduler.run_for(1s);
    EXPECT_THAT(heard, ElementsAre("first", "second", "tick", "late"));
}

TEST_F(ScopeTest, RatesHoldHoweverTheClockIsMoved) {
    int ticks = 0;
    int timers = 0;
    scope.each_frame([&] { ++ticks; });
    // Inside a callback the clock must read the timer's own due time, even when one long step
    // covers many of them.
    scope.every(10ms, [&] { EXPECT_EQ(scheduler.now(), ++timers * 10ms); });
    // The steps add up to 10 s, hence 600 frames and 1000 periods of 10 ms.
    for (const Duration step : {3ms, 997ms, 1ms, 8999ms}) scheduler.run_for(step);
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(timers, 1000);
}

TEST_F(ScopeTest, APeriodOfZeroCannotStopTheClock) {
    // Orders itself again without delay each time it runs. It captures itself by reference and
    // must therefore outlive the run.
    std::function<void()> again = [&] { scope.after(0ms, again); };
    again();
    scope.every(0ms, [] {});
    scheduler.run_for(1s);
    EXPECT_EQ(scheduler.frame(), 60);
}

TEST_F(ScopeTest, AHeldClockStandsStillFromTheTaskThatHoldsItOn) {
    // The hold takes effect at once: the other timer due at 10 ms must wait, and the first frame,
    // at about 16.7 ms, is not reached.
    scope.after(10ms, [&] { scheduler.hold(true); });
    scope.after(10ms, note("due with the hold"));
    scope.next_frame(note("tick"));
    scheduler.run_for(1s);
    EXPECT_EQ(scheduler.now(), 10ms);
    EXPECT_EQ(scheduler.frame(), 0);

    scheduler.hold(false);
    // Goes on from 10 ms to 20 ms, which first runs the timer left over and then passes the frame.
    scheduler.run_for(10ms);
    EXPECT_THAT(heard, ElementsAre("due with the hold", "tick"));
    EXPECT_EQ(scheduler.now(), 20ms);
}

TEST_F(ScopeTest, ACountedTimerCountsAndThenLeavesTheScopeIdle) {
    const Handle timer = scope.repeat(50ms, 3, [&](int turn) { heard.push_back(std::to_string(turn)); });
    EXPECT_TRUE(scope.busy());
    scheduler.run_for(1s);
    EXPECT_THAT(heard, ElementsAre("0", "1", "2"));
    EXPECT_FALSE(timer.active() || scope.busy());
}

TEST_F(ScopeTest, ACallbackMayDestroyItsOwnScopeWhichReleasesEverything) {
    auto level = std::make_unique<Scope>(scheduler);
    const auto captured = std::make_shared<std::string>("ended");
    // Never falls due. It is here to hold a reference that the scope must give up when it is
    // destroyed.
    level->after(1h, [captured] {});
    level->every(10ms, [&, captured] {
        // Destroys the scope that owns the running callback. The next line still reads the
        // callback's own copy of the pointer, so the callback must stay alive until it returns.
        level.reset();
        heard.push_back(*captured);
    });
    level->after(10ms, note("same moment"));
    level->each_frame(note("tick"));
    const auto reply = level->guard(note("reply"));

    scheduler.run_for(1s);
    // The guarded action outlives its scope and must then do nothing.
    reply();
    EXPECT_THAT(heard, ElementsAre("ended"));
    // Only the local pointer is left, so neither the pending timer nor the repeating one still
    // holds its copy.
    EXPECT_EQ(captured.use_count(), 1);
}

struct Request {
    int level_id = 0;
};
constexpr EventType<Request> REQUEST{"REQUEST"};
constexpr EventType<> OTHER{"OTHER"};

TEST_F(ScopeTest, ARelayPassesOnTheSameRecordAndOnlyTheNamedTypes) {
    Emitter marker;
    Emitter map;
    map.relay(marker, REQUEST);
    scope.listen(map, REQUEST, [](Request& request) { request.level_id += 1; });
    scope.listen(map, OTHER, note("other"));

    // The listener gets the record by reference: its 6 becomes 7 in the sender's own variable.
    Request request{6};
    marker.send(REQUEST, request);
    marker.send(OTHER);
    EXPECT_EQ(request.level_id, 7);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ScopeTest, ListenersMayChangeTheListOrDestroyTheSenderMidway) {
    auto source = std::make_unique<Emitter>();
    Handle second;
    scope.listen(*source, OTHER, [&] {
        // The second listener is cancelled after sending has begun but before its turn, and must
        // no longer be called.
        second.cancel();
        scope.listen(*source, OTHER, note("added"));
    });
    second = scope.listen(*source, OTHER, note("cancelled"));
    scope.listen(*source, OTHER, note("third"));
    // Frees the emitter inside its own send(), which must then neither reach the last listener nor
    // touch the emitter again.
    scope.listen(*source, OTHER, [&] { source.reset(); });
    scope.listen(*source, OTHER, note("after the end"));

    source->send(OTHER);
    EXPECT_THAT(heard, ElementsAre("third"));
}

}  // namespace
}  // namespace pendrake
