/*
 * Draws each frame as a list of blits through an SDL renderer. `present` frees the textures whose
 * bitmap is gone, draws the blits in the order given, so later ones lie on top, and then shows the
 * result. Bitmaps are uploaded on first use and found again by address. Colours are premultiplied
 * by their alpha, and the blend modes count on that.
 */
#include <array>
#include <filesystem>
#include <unordered_map>

#include "host/canvas.h"
#include "host/sdl_handles.h"

namespace pendrake {
namespace {

// The source is premultiplied, so it is added whole, and the mode only decides how much of the
// destination stays. A red of 128 with alpha 128 over a red of 100 gives 128 + 100 * 127 / 255,
// about 178, or 228 when additive.
SDL_BlendMode blend_mode(bool additive) {
    const SDL_BlendFactor kept = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

// Alpha is the top byte: 0x80402010 becomes red 0x40, green 0x20, blue 0x10 and alpha 0x80.
SDL_Color sdl_color(std::uint32_t pixel) {
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
            static_cast<Uint8>(pixel >> 24)};
}

class GpuCanvas : public Canvas {
public:
    explicit GpuCanvas(Sdl<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    Box size() override {
        Box box;
        SDL_GetRendererOutputSize(renderer_.get(), &box.w, &box.h);
        return box;
    }

    /// The back buffer does not survive a frame, so all is drawn whatever changed.
    void present(std::span<const Blit> blits, std::span<const Box>) override {
        std::erase_if(textures_, [](const auto& entry) { return entry.second.bitmap.expired(); });
        for (const Blit& blit : blits) draw(blit);
        SDL_RenderPresent(renderer_.get());
    }

private:
    /// It lasts as long as the rasterizer keeps the bitmap.
    struct Upload {
        std::weak_ptr<const Bitmap> bitmap;
        Sdl<SDL_Texture> texture;
    };

    void draw(const Blit& blit) {
        const SDL_Rect box{blit.box.x, blit.box.y, blit.box.w, blit.box.h};
        // A transformed bitmap may reach beyond its box, and only the part inside may be painted.
        SDL_RenderSetClipRect(renderer_.get(), &box);
        const SDL_Color color = sdl_color((blit.bitmap ? WHITE : blit.color).premultiplied(blit.alpha));
        if (!blit.bitmap) {
            SDL_SetRenderDrawBlendMode(renderer_.get(), blend_mode(blit.additive));
            SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer_.get(), &box);
            return;
        }

        SDL_Texture* texture = texture_of(blit.bitmap);
        if (!texture) return;
        const auto corner = [&](float u, float v) {
            // For a bitmap of 200 by 100, the corner (1, 0) is the point (200, 0) before the
            // transform.
            const Point p = blit.transform(Point{u * 1.0 * blit.bitmap->width(), v * 1.0 * blit.bitmap->height()});
            return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_SetTextureBlendMode(texture, blend_mode(blit.additive));
        SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), triangles.data(),
                           triangles.size());
    }

    SDL_Texture* texture_of(const BitmapPtr& bitmap) {
        // A new entry holds an empty weak pointer, which counts as expired, so a bitmap seen first
        // and one that reuses a dead one's address are both uploaded. Pixels are copied only then:
        // a later change to them would not show.
        Upload& upload = textures_[bitmap.get()];
        if (upload.bitmap.expired()) {
            const Uint32 format = bitmap->opaque() ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
            upload = {bitmap, Sdl<SDL_Texture>(SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC,
                                                                 bitmap->width(), bitmap->height()))};
            SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
            SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap->pixels().data(), bitmap->width() * 4);
        }
        return upload.texture.get();
    }

    // Declared before the textures, so that it is destroyed after them: SDL frees a renderer's
    // textures along with it.
    Sdl<SDL_Renderer> renderer_;
    std::unordered_map<const Bitmap*, Upload> textures_;
};

}  // namespace

std::unique_ptr<Canvas> make_gpu_canvas(SDL_Window* window) {
    Sdl<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Not every SDL backend supports custom blend modes, so one is tried here, and the caller gets
    // null instead of a canvas.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), blend_mode(false)) != 0) return nullptr;
    return std::make_unique<GpuCanvas>(std::move(renderer));
}

// Only looks for the device files and opens none. A path that cannot be examined counts as absent.
bool has_gpu() {
    std::error_code ignored;
    const auto exists = [&](const char* device) { return std::filesystem::exists(device, ignored); };
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"}, exists);
}

}  // namespace pendrake
