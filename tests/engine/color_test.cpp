/*
 * Compares contrast_ratio with known values, from 1 for equal colours to 21 for black and white.
 * The first two cases swap their colours, so the order of the arguments must not matter.
 */
#include <gmock/gmock.h>

#include "engine/color.h"

namespace pendrake {
namespace {

TEST(ColorTest, ContrastRatiosAreThoseOfTheUsualGuidanceOnLegibility) {
    const struct {
        std::uint32_t x, y;
        double ratio;
    } cases[]{
        {0x000000, 0xffffff, 21},   {0xffffff, 0x000000, 21}, {0x5a0c28, 0x5a0c28, 1},    {0x777777, 0xffffff, 4.48},
        {0x767676, 0xffffff, 4.54}, {0xff0000, 0xffffff, 4},  {0x00ff00, 0x000000, 15.3}, {0x0000ff, 0xffffff, 8.59},
    };
    for (const auto& [x, y, ratio] : cases) {
        EXPECT_NEAR(contrast_ratio(Color::rgb(x), Color::rgb(y)), ratio, 0.01) << std::hex << x << " on " << y;
    }
}

}  // namespace
}  // namespace pendrake
