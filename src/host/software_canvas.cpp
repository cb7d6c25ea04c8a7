/*
 * Draws with the processor into the surface that SDL keeps for a window. `present` paints the
 * changed boxes straight into it when its pixels have the painter's layout, and otherwise by way
 * of a staging bitmap that is converted box by box. Then it asks SDL to show just those boxes.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include "host/canvas.h"
#include "host/sdl_handles.h"

namespace pendrake {
namespace {

class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(SDL_Window* window) : window_(window) {}

    Box size() override { return {0, 0, surface().w, surface().h}; }

    void present(std::span<const Blit> blits, std::span<const Box> changed) override {
        SDL_Surface& target = surface();
        const Uint32 format = target.format->format;
        if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
            // SDL counts the pitch in bytes, the view in 32-bit pixels: 4096 bytes are a row of
            // 1024.
            paint({static_cast<std::uint32_t*>(target.pixels), target.w, target.h, target.pitch / 4, true}, blits,
                  changed);
        } else {
            paint_converted(target, blits, changed);
        }

        std::vector<SDL_Rect> rects;
        for (const Box& box : changed) rects.push_back({box.x, box.y, box.w, box.h});
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }

private:
    // Asked for anew each time, because resizing the window makes the earlier surface invalid.
    SDL_Surface& surface() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
        return *surface;
    }

    /// For displays of another depth, such as some remote desktops.
    void paint_converted(SDL_Surface& target, std::span<const Blit> blits, std::span<const Box> changed) {
        // The bitmap lives on between pictures and is replaced only when the window's size has
        // changed.
        if (!staging_ || staging_->box() != size()) staging_.emplace(target.w, target.h, true);
        paint(PixelView::of(*staging_), blits, changed);
        for (const Box& box : changed) {
            auto* corner =
                static_cast<Uint8*>(target.pixels) + box.y * target.pitch + box.x * target.format->BytesPerPixel;
            // Staging rows are `target.w` pixels of 4 bytes without padding; the target's rows may
            // be padded, hence its own pitch.
            SDL_ConvertPixels(box.w, box.h, SDL_PIXELFORMAT_XRGB8888, &staging_->row(box.y)[box.x], target.w * 4,
                              target.format->format, corner, target.pitch);
        }
    }

    SDL_Window* window_;
    std::optional<Bitmap> staging_;
};

}  // namespace

// The hint has to be set before the first `SDL_GetWindowSurface`, which is when SDL picks the kind
// of surface.
std::unique_ptr<Canvas> make_software_canvas(SDL_Window* window) {
    // Or SDL would keep the surface in an OpenGL texture. Wayland has no other kind of surface.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwareCanvas>(window);
}

}  // namespace pendrake
