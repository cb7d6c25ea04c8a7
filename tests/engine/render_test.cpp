/*
 * Checks the drawing side of the engine by comparing real pixels. A scene is shown on the
 * fixture's stage, a View turns the stage into blits with the shared rasterizer, and paint() puts
 * those blits into bitmaps. Damage sits between the two steps: it compares each frame's blits with
 * those it was given before and yields the boxes that need painting. The tests probe single pixels
 * through rgb_at(), compare whole bitmaps, or add up the damaged area.
 */
#include "engine/clip_fixture.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"
#include "engine/render/blit.h"
#include "engine/render/damage.h"
#include "engine/render/view.h"

namespace pendrake {
namespace {

struct RenderTest : ClipFixture {
    // Draws the whole stage anew for each call, so a probe sees the changes made just before it.
    // The top byte is masked off and only red, green and blue are compared. In the default view a
    // pixel has the same coordinates as its stage point.
    std::uint32_t rgb_at(int x, int y, const View& view = {1024, 768}) {
        return view.photograph(stage.root(), rasterizer).row(y)[x] & 0xffffff;
    }

    // Lives as long as the test, so what it keeps between frames adds up in memory().
    Rasterizer rasterizer;
};

bool same_colours(const Bitmap& a, const Bitmap& b) {
    return std::ranges::equal(a.pixels(), b.pixels(), [](auto x, auto y) { return ((x ^ y) & 0xffffff) == 0; });
}

/// One random change of the kinds that the game makes.
void disturb(Clip& scene, Random& random) {
    // Cases 7 and 8 change the scene itself: the text is rewritten whichever child was picked, and
    // the child is inserted at another index to alter the drawing order.
    const NodePtr node = random.pick(scene.children());
    switch (random.below(9)) {
        // The range reaches beyond the 1024 by 768 stage, so that nodes also hang over its edges
        // or leave it.
        case 0: return node->set_position({random.between(-50, 1050), random.between(-50, 800)});
        case 1: return node->set_rotation(random.chance(0.5) ? 0 : random.between(0, 360));
        case 2: return node->set_scale(random.between(0.3, 2.5));
        case 3: return node->set_alpha(random.between(0.2, 1.3));
        case 4: return node->set_visible(random.chance(0.8));
        case 5: return node->set_shine(random.unit());
        case 6: return node->set_glow(Glow{Color::rgb(0x00ff00)}, random.unit());
        case 7: return scene.text("t").set_text(std::to_string(random.below(1000)));
        default: return scene.insert(node, random.below(scene.children().size()));
    }
}

TEST_F(RenderTest, RepaintingOnlyWhatChangedGivesTheSamePixelsAsRepaintingAll) {
    stage.root().add(test_bundle().make("Bg2"));
    // The pictures, the half transparent rect, the text and the group overlap on purpose: a patch
    // that repaints one of them must also bring back what lies above and below it.
    Clip& scene = show(R"(<clip name="T">
        <repeat count="6" as="i"><picture src="ui/star" x="{400 + 9*i}" y="300"/></repeat>
        <picture src="ui/heart" x="420" y="310" blend="add" tint="#40ff80"/>
        <rect x="380" y="280" w="200" h="90" fill="#ff000080"/>
        <text name="t" x="400" y="290" w="120" h="40" size="30" outline="#000" outline_width="3">0</text>
        <group x="450" y="320" flatten="true"><picture src="ui/coin"/><ellipse w="40" h="70" mask="true"/></group>
    </clip>)");

    // Each view starts with a fresh Damage and fresh bitmaps, while the scene stays as the
    // previous view's changes left it.
    for (const View& view : {View(640, 480), View(1111, 777)}) {
        Damage damage;
        Bitmap patched(view.target().w, view.target().h, true);
        Bitmap whole = patched;
        for (int frame = 0; frame < 120; ++frame) {
            disturb(scene, random);
            // Both bitmaps are painted from this one list, so they can differ only through the
            // boxes that are painted.
            const std::vector<Blit> blits = view.frame(stage.root(), rasterizer);
            // The patched bitmap is never cleared. Whatever a missing box leaves stale stays there
            // and shows in the comparison below.
            paint(PixelView::of(patched), blits, damage.compare(blits, view.target()));
            paint(PixelView::of(whole), blits, {&view.target(), 1});
            // Stops at the first difference, since later frames would mostly repeat it.
            ASSERT_TRUE(same_colours(patched, whole)) << "frame " << frame;
        }
    }
}

TEST_F(RenderTest, AStillScreenNeedsNoPaintingAndASmallChangeLittle) {
    const Clip& scene =
        show(R"(<clip name="T"><rect w="1024" h="768"/><picture name="star" src="ui/star" x="99" y="99"/></clip>)");
    const View view(1024, 768);
    Damage damage;
    // Each call also makes the current frame the one that the next call is compared with, so the
    // order of the calls below matters.
    const auto changed_pixels = [&] {
        int pixels = 0;
        for (const Box& box : damage.compare(view.frame(stage.root(), rasterizer), view.target()))
            pixels += box.w * box.h;
        return pixels;
    };
    // Nothing came before the first frame, so the whole target counts as changed.
    EXPECT_EQ(changed_pixels(), 1024 * 768);
    EXPECT_EQ(changed_pixels(), 0);
    scene.part("star").set_x(103);
    // The star moves by 4, from 99 to 103. The bound of 16384 pixels is about 2% of the screen,
    // and the lower bound catches a move that goes unnoticed.
    EXPECT_THAT(changed_pixels(), testing::AllOf(testing::Gt(0), testing::Le(128 * 128)));
}

TEST_F(RenderTest, TheStageIsLetterBoxedWithTheSceneryInTheMargins) {
    show(
        R"(<clip name="T"><rect x="-2000" y="-2000" w="5000" h="5000" fill="#00f"/><rect w="1024" h="768" fill="#f00"/></clip>)");
    // The scale is 1080 / 768 = 1.40625, so the stage is 1440 wide and leaves (2560 - 1440) / 2 =
    // 560 on each side. Pixel 560 is the stage's first column and 559 the last one of the margin.
    const View wide(2560, 1080);
    EXPECT_EQ(rgb_at(560, 0, wide), 0xff0000);
    EXPECT_EQ(rgb_at(559, 0, wide), 0x0000ff);
    // Pixel 300 is stage x (300 - 560) / 1.40625, about -185. The blue rect reaches that far, but
    // must not be what shows there.
    EXPECT_NE(rgb_at(300, 0, wide), 0x0000ff);
    // Here the width decides: the scale is 800 / 1024 = 0.78125, the stage is 600 high and starts
    // at (1280 - 600) / 2 = 340. Its lower right corner is therefore pixel (800, 940).
    const View tall(800, 1280);
    EXPECT_EQ(rgb_at(0, 340, tall), 0xff0000);
    EXPECT_EQ(rgb_at(0, 339, tall), rgb_at(0, 0, wide));
    EXPECT_LT(distance(tall.to_stage({800, 940}), {1024, 768}), 1e-6);
}

TEST_F(RenderTest, MasksHolesGlowsAndSnapshotsShowWhereTheyShould) {
    Clip& scene = show(R"(<clip name="T">
        <rect w="1024" h="768" fill="#000"/>
        <group><rect w="100" h="100" fill="#f00"/><ellipse x="50" y="50" w="100" h="100" mask="true"/></group>
        <rect name="lamp" x="200" y="20" w="50" h="50" fill="#fff"/>
        <group x="400" alpha=".5" flatten="true"><rect w="50" h="50" fill="#f00"/><rect w="50" h="50" fill="#00f"/></group>
    </clip>)");
    // The holes overlap from (30, 230) to (60, 260). A fill that merely toggled at each outline
    // would paint that part again.
    scene.add(Sprite::shape(WHITE, rectangle({0, 200, 100, 100}),
                            {rectangle({10, 210, 50, 50}), rectangle({30, 230, 50, 50})}));
    scene.part("lamp").set_glow(Glow{Color::rgb(0x00ff00)});
    // Taken before the next line moves the masked circle, so the picture at 600 must go on showing
    // the circle where it was.
    scene.add(Sprite::snapshot(scene, {0, 0, 50, 100}), {600, 0});
    scene.children()[1]->set_x(100);

    EXPECT_EQ(rgb_at(150, 50), 0xff0000);
    // Local point (3, 3) of the moved group lies in the red square but outside the circle, so the
    // mask must hide it.
    EXPECT_EQ(rgb_at(103, 3), 0);
    // Three pixels to the right of the lamp, whose edge is at 250, there must be green light and
    // neither red nor blue.
    EXPECT_GT(rgb_at(253, 45), 0x004000);
    EXPECT_EQ(rgb_at(253, 45) & 0xff00ff, 0);
    // The group is flattened before its alpha applies, so blue hides red completely and is then
    // halved over black. Blended one by one, the two rects would let some red through.
    EXPECT_EQ(rgb_at(425, 25), 0x000080);
    EXPECT_EQ(rgb_at(5, 205), 0xffffff);
    EXPECT_EQ(rgb_at(40, 240), 0) << "where two holes overlap";
    EXPECT_EQ(rgb_at(640, 50), 0xff0000);
    // The snapshot is 50 wide and ends at 650, although the circle in the scene went on.
    EXPECT_EQ(rgb_at(660, 50), 0);
}

TEST_F(RenderTest, PaintingsThatHaveLeftTheScreenLeaveMemory) {
    for (int i = 1; i <= 10; ++i) {
        // The old painting goes before the next one comes, so a single one is on the stage in each
        // frame.
        stage.root().remove_children();
        stage.root().add(test_bundle().make("Bg" + std::to_string(i)));
        View(1024, 768).frame(stage.root(), rasterizer);
    }
    // The limit is 20 MiB. A bitmap of 1024 by 768 with four bytes a pixel takes 3 MiB, so ten of
    // that size would exceed it.
    EXPECT_LT(rasterizer.memory(), 20 << 20);
}

TEST_F(RenderTest, AStripDrawnAslantCoversExactlyItsOwnPixels) {
    // Long thin strokes at many angles, as the lightning draws them: a pixel whose centre falls on the strip is
    // painted, and one whose centre is clearly off it is not.
    auto strip = std::make_shared<Bitmap>(8, 60, true);
    std::ranges::fill(strip->pixels(), 0xffffffff);
    const Rect source = strip->box().rect();
    for (int turn = 0; turn < 24; ++turn) {
        // Steps of about 15 degrees go nearly once around; the extra 0.01 keeps the strip from
        // lying exactly along an axis.
        const double angle = turn * 0.262 + 0.01;
        const double stretch = random.between(0.5, 3);
        // The strip's x axis is scaled by 0.8 and its y axis by the stretch, then its corner is
        // put at (300, 200). At most 60 * 3 = 180 long, it stays inside the 600 by 400 target at
        // every angle, which the loops below need because they read the box without clipping.
        const Affine m{std::cos(angle) * 0.8,
                       std::sin(angle) * 0.8,
                       -std::sin(angle) * stretch,
                       std::cos(angle) * stretch,
                       300,
                       200};
        const Blit blit{.bitmap = strip, .transform = m, .box = Box::covering(m(source.grown(0.5)))};
        Bitmap target(600, 400, true);
        paint(PixelView::of(target), {&blit, 1}, {&blit.box, 1});

        int wrong = 0;
        const Affine back = m.inverse();
        for (int y = blit.box.y; y < blit.box.y + blit.box.h; ++y) {
            for (int x = blit.box.x; x < blit.box.x + blit.box.w; ++x) {
                // Pixel centres are taken back into the strip's own coordinates, where its slanted
                // edges are straight limits.
                const Point p = back(Point{x + 0.5, y + 0.5});
                // Between the two limits a pixel is not judged: with a width of 8, x from 1 to 7
                // must be white and x below -1.5 or above 9.5 untouched, while the rim may be
                // blended.
                const bool inside = p.x > 1 && p.y > 1 && p.x < source.w - 1 && p.y < source.h - 1;
                const bool outside = p.x < -1.5 || p.y < -1.5 || p.x > source.w + 1.5 || p.y > source.h + 1.5;
                const std::uint32_t painted = target.row(y)[x] & 0xffffff;
                wrong += (inside && painted != 0xffffff) || (outside && painted != 0);
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << angle << " radians, stretched " << stretch << " times";
    }
}

}  // namespace
}  // namespace pendrake
