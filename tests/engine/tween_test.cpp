/*
 * Checks easing curves as plain functions, and tweens by where they have put a node at chosen
 * moments. The fixture makes a 20 by 10 shape, and linear() starts a tween on it whose end is
 * counted, so positions can be worked out by simple proportion. Running the scheduler moves the
 * node; the scope owns the tweens and is idle once they are gone.
 */
#include <gtest/gtest.h>

#include "engine/display/sprite.h"
#include "engine/scope.h"

namespace pendrake {
namespace {

struct TweenTest : testing::Test {
    Scheduler scheduler;
    Scope scope{scheduler};
    NodePtr node = Sprite::shape(WHITE, rectangle({0, 0, 20, 10}));
    int ended = 0;

    Tween& linear(Duration duration) {
        return scope.tween(*node, duration).ease(Ease::linear).then([this] { ++ended; });
    }
};

TEST(Easing, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    for (int i = static_cast<int>(Ease::quad_in); i <= static_cast<int>(Ease::elastic_out); ++i) {
        // A step of 0.001 may change the value by 0.02 at most, which leaves room for steep curves
        // but not for a break between two pieces.
        for (double t = 0; t < 1; t += 0.001)
            EXPECT_NEAR(eased(Ease{i}, t), eased(Ease{i}, t + 0.001), 0.02) << i << " at " << t;
    }
    // By hand: 1 - 0.5³ = 0.875 here, and 2 * 0.25² = 0.125 below.
    EXPECT_DOUBLE_EQ(eased(*ease_named("cubic_out"), 0.5), 0.875);
    EXPECT_DOUBLE_EQ(eased(*ease_named("quad_in_out"), 0.25), 0.125);
}

TEST_F(TweenTest, SetsOutAfterItsDelayFromWhereTheNodeIsThen) {
    linear(1s).by({100, 0}).width(60).delay(500ms);
    scheduler.run_for(400ms);
    // Moved during the delay, so the tween must start from 10 and not from the 0 at which it was
    // ordered.
    node->set_x(10);
    scheduler.run_for(600ms);
    // At 1 s the tween is half done: x is 10 + 50, and the width is midway from 20 to 60.
    EXPECT_DOUBLE_EQ(node->x(), 60);
    EXPECT_DOUBLE_EQ(node->width(), 40);
    scheduler.run_for(500ms);
    EXPECT_EQ(node->x(), 110);
    EXPECT_EQ(ended, 1);
}

TEST_F(TweenTest, RepeatsFromTheStartOrBackAndForth) {
    linear(200ms).x(100).repeat(2);
    linear(200ms).y(100).repeat(1).yoyo();
    scheduler.run_for(250ms);
    // 50 ms into the second run, x has started again and reached 25, while y is on its way back
    // from 100 to 75.
    EXPECT_EQ(node->position(), (Point{25, 75}));
    scheduler.run_for(350ms);
    EXPECT_EQ(node->position(), (Point{100, 0}));
    // A repeated tween reports its end once, not after each run.
    EXPECT_EQ(ended, 2);
}

TEST_F(TweenTest, APathPassesThroughItsPointsWhileACurveOnlyLeansTowardsThem) {
    linear(1s).through({{50, -40}, {100, 0}});
    scheduler.run_for(500ms);
    EXPECT_EQ(node->position(), (Point{50, -40}));
    scheduler.run_for(500ms);

    linear(1s).curve({{50, -40}, {0, 0}});
    scheduler.run_for(500ms);
    // From (100, 0) the curve's middle is a quarter of each end plus half of the control point: y
    // = 0.5 * -40 = -20.
    EXPECT_EQ(node->position(), (Point{50, -20}));
}

TEST_F(TweenTest, ALaterTweenTakesOverOnlyWhatItMoves) {
    linear(1s).to({100, 100});
    scheduler.run_for(100ms);
    linear(100ms).x(-5);
    scheduler.run_for(1s);
    EXPECT_EQ(node->position(), (Point{-5, 100}));
    // The first tween loses x but carries y on to 100, so both reach their ends.
    EXPECT_EQ(ended, 2);
}

TEST_F(TweenTest, EndsSilentlyWhenCancelledByItsNodeOrWhenThatIsGone) {
    linear(1s).x(100).on_update([this] {
        if (node->x() >= 50) node->cancel_tweens();
    });
    scheduler.run_for(2s);
    // Frame 30 falls on 500 ms, where x is exactly 50; the cancelled tween leaves it there.
    EXPECT_EQ(node->x(), 50);

    linear(1s).x(0);
    // Lets go of the fixture's pointer while the tween runs. The tween must drop out without
    // calling its end.
    node.reset();
    scheduler.run_for(2s);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(scope.busy());
}

}  // namespace
}  // namespace pendrake
