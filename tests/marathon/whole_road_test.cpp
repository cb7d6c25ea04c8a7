#include <malloc.h>
#include <unistd.h>

#include "engine/render/view.h"
#include "marathon/traveller.h"

namespace pendrake {
namespace {

constexpr double MEGABYTE = 1 << 20;

struct Memory {
    double resident_mb = 0;
    /// What is in use of the heap, without the pixels that the rasterizer keeps within its own budget.
    double objects_mb = 0;
};

Memory measure(const Rasterizer& rasterizer) {
    std::size_t pages = 0;
    std::size_t resident_pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident_pages;
    const auto heap = mallinfo2();
    return {static_cast<double>(resident_pages * getpagesize()) / MEGABYTE,
            (static_cast<double>(heap.uordblks + heap.hblkhd) - static_cast<double>(rasterizer.memory())) / MEGABYTE};
}

void print(const Traveller& traveller) {
    for (const auto& [event, count] : traveller.diary) fmt::print("{}: {}\n", event, count);
}

/// A missing phrase, sound or dialog would show in the log.
struct WholeRoad : testing::Test, DrivenGame {
    void SetUp() override { testing::internal::CaptureStderr(); }
    void TearDown() override { EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); }
};

TEST_F(WholeRoad, ANewPlayerLosesNothingFromTheIntroToTheReset) {
    // The bot earns stars so easily that no lock would stop it.
    set("score.stars_coef", {40, 80, 135});
    start();
    Traveller traveller(*this, {.restarts = true});
    traveller.travel_to_the_reset();
    print(traveller);

    auto& diary = traveller.diary;
    EXPECT_EQ(diary["game_finished"], 1);
    EXPECT_EQ(diary["hidden_complete"], 8);
    EXPECT_EQ(diary["unexpected_present"], 2);
    EXPECT_EQ(diary["square"], 39) << "each piece of the square is built once, where the road reaches it";
    for (const char* event : {"restart", "no_hearts", "super_deal", "played on", "lock earned", "lock paid"})
        EXPECT_GT(diary[event], 0) << event;
}

TEST_F(WholeRoad, MemoryDoesNotGrowFromTheTwentiethLevelToTheLast) {
    start();
    Rasterizer rasterizer;
    const View view(1024, 768);
    double most_pixels_mb = 0;
    Scope screen(session->scheduler);
    // Few enough frames to be quick, and enough to decode every picture and letter every text that is shown.
    screen.every(500ms, [&] {
        view.frame(session->stage.root(), rasterizer);
        most_pixels_mb = std::max(most_pixels_mb, static_cast<double>(rasterizer.memory()) / MEGABYTE);
    });

    Traveller traveller(*this, {});
    std::map<int, Memory> memory;
    for (const int level : {20, 50, 100, 150, 200, 249}) {
        traveller.travel_to(level);
        memory[level] = measure(rasterizer);
        fmt::print("{} levels passed: {:.1f} MB resident, {:.1f} MB of objects\n", level, memory[level].resident_mb,
                   memory[level].objects_mb);
    }
    EXPECT_LT(memory[249].objects_mb, memory[20].objects_mb + 4);
    fmt::print("at most {:.1f} MB of pixels\n", most_pixels_mb);
    EXPECT_LT(most_pixels_mb, 45);
}

}  // namespace
}  // namespace pendrake
