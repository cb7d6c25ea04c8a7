/*
 * Times a fixed picture on SDL's software renderer, as a yardstick for the speed of the machine.
 * texture_of paints the textures once, outside the timing. Each of the 600 frames then draws them
 * back to front into a surface in memory, and the median time is returned.
 */
#include "floor.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "host/sdl_handles.h"
#include "stopwatch.h"

namespace pendrake {
namespace {

constexpr int FRAMES = 600;

Sdl<SDL_Texture> texture_of(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend, auto alpha_at) {
    const Sdl<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(
        0, width, height, 32, blend == SDL_BLENDMODE_NONE ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed the width, hence a quarter of it in 32-bit pixels.
        const std::span row(static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4, width);
        // The modulo keeps the colour in the low 24 bits, clear of the alpha above: pixel (1, 0)
        // gets 0x010203.
        for (int x = 0; x < width; ++x) row[x] = Uint32{alpha_at(x, y)} << 24 | (x * 0x10203 + y * 0x30201) % 0x1000000;
    }
    Sdl<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    SDL_SetTextureBlendMode(texture.get(), blend);
    return texture;
}

}  // namespace

double measure_floor() {
    const Sdl<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_XRGB8888));
    const Sdl<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    if (!renderer) throw std::runtime_error(SDL_GetError());

    const auto solid = [](int, int) { return Uint8{255}; };
    const auto background = texture_of(renderer.get(), 1024, 768, SDL_BLENDMODE_NONE, solid);
    const auto panel = texture_of(renderer.get(), 250, 768, SDL_BLENDMODE_BLEND, solid);
    const auto cell = texture_of(renderer.get(), 70, 70, SDL_BLENDMODE_BLEND, [](int, int) { return Uint8{210}; });
    // A disc whose rim fades over three pixels: at 30.5 from the middle, (32 - 30.5) / 3 leaves
    // half the alpha.
    const auto gem = texture_of(renderer.get(), 64, 64, SDL_BLENDMODE_BLEND, [](int x, int y) {
        return static_cast<Uint8>(255 * std::clamp((32 - std::hypot(x - 32, y - 32)) / 3, 0.0, 1.0));
    });

    const auto draw = [&](const Sdl<SDL_Texture>& texture, SDL_Rect place) {
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &place);
    };
    Stopwatch stopwatch;
    for (int frame = 0; frame < FRAMES; ++frame) {
        stopwatch.time([&] {
            draw(background, {0, 0, 1024, 768});
            for (int i = 0; i < 81; ++i) draw(cell, {300 + i % 9 * 70, 40 + i / 9 * 70, 70, 70});
            // Three pixels centre a 64-pixel gem across its 70-pixel cell. The frame number shifts
            // it down by 0 to 5 pixels, so the picture keeps changing.
            for (int i = 0; i < 81; ++i) draw(gem, {303 + i % 9 * 70, 40 + i / 9 * 70 + frame % 6, 64, 64});
            draw(panel, {0, 0, 250, 768});
            SDL_RenderPresent(renderer.get());
        });
    }
    return stopwatch.percentile(50);
}

}  // namespace pendrake
