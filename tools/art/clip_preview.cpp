/*
 * Draws chosen frames of a clip as captioned pictures, using the game's own display list and
 * rasterizer. The frames are picked first, then a fresh copy of the clip is posed for each, and
 * only when all poses are known is the common area fixed and everything drawn. That way the
 * pictures share one size and can be compared.
 */
#include "clip_preview.h"

#include <fmt/core.h>

#include "engine/display/sprite.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/render/view.h"

namespace pendrake::art {
namespace {

constexpr Color GROUND = Color::rgb(0x201a48);
constexpr double MARGIN = 12;
constexpr int MOST_FRAMES = 24;

// Frames count from 1. Frames named in the options win; a stage view without a step shows only the
// first. Otherwise the step is rounded up to stay within MOST_FRAMES: 100 frames give (100 + 23) /
// 24 = 5, so 1, 6 and on to 96, which is 20 pictures.
std::vector<int> frames_to_show(int frame_count, const PreviewOptions& options) {
    if (!options.frames.empty()) return options.frames;
    if (options.stage && options.every == 0) return {1};
    const int step = options.every > 0 ? options.every : (frame_count + MOST_FRAMES - 1) / MOST_FRAMES;
    std::vector<int> frames;
    for (int frame = 1; frame <= frame_count; frame += step) frames.push_back(frame);
    return frames;
}

ClipPtr posed(Bundle& bundle, const std::string& name, int frame, const PreviewOptions& options) {
    Scheduler scheduler;
    const Stage stage(scheduler);
    const ClipPtr clip = stage.root().add(bundle.make(name), {options.at[0], options.at[1]});
    // The clip is held on its frame before the ticks run, so they can only move what is inside it.
    clip->go_to_and_stop(frame);
    while (scheduler.frame() < options.ticks) scheduler.run_until(scheduler.next_frame_time());
    clip->for_each_descendant([&](Node& node) {
        if (auto* field = dynamic_cast<TextField*>(&node); field && field->text().empty())
            field->set_text(options.text);
    });
    // The clip outlives this stage and scheduler, both of which end with the call, so it has to
    // leave them first.
    clip->remove();
    return clip;
}

Surface draw(const ClipPtr& clip, const Rect& area, double scale) {
    // The box is in whole pixels and may reach beyond the area. The ground is made from the box
    // scaled back, so no edge stays unpainted.
    const Box box = Box::covering(Affine::scaling(scale, scale)(area));
    DrawList list;
    list.add(make_fill(GROUND, rectangle(Affine::scaling(1 / scale, 1 / scale)(box.rect()))), {});
    clip->draw(list, {.crop = area});

    Rasterizer rasterizer;
    rasterizer.frame({}, scale);
    const auto bitmap = rasterizer.compose(list, scale, box);
    Surface surface(bitmap->width(), bitmap->height());
    for (int y = 0; y < surface.height(); ++y) std::ranges::copy(bitmap->row(y), surface.row(y).begin());
    // The rows were written past cairo, which has to be told before it uses the surface.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

std::vector<Exhibit> preview_clip(Bundle& bundle, const std::string& name, double scale,
                                  const PreviewOptions& options) {
    std::vector<ClipPtr> poses;
    Rect area;
    for (const int frame : frames_to_show(bundle.make(name)->frame_count(), options)) {
        area = area | poses.emplace_back(posed(bundle, name, frame, options))->bounds().grown(MARGIN);
    }
    if (options.stage) area = options.wide ? SCENERY_RECT : STAGE_RECT;

    std::vector<Exhibit> exhibits;
    for (const ClipPtr& pose : poses) {
        const std::string frame = fmt::format("{} {}", pose->frame(), pose->label());
        // Only the first caption carries the clip's name, which marks where its row of frames
        // begins.
        exhibits.push_back({exhibits.empty() ? name + " " + frame : frame, draw(pose, area, scale)});
    }
    return exhibits;
}

}  // namespace pendrake::art
