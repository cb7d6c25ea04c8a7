#include "host/desktop_system.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/render/bitmap.h"
#include "host/save_dialog.h"
#include "host/sdl_handles.h"

namespace pendrake {
namespace {

constexpr int LARGEST_PICTURE_SIDE = 4096;

}  // namespace

void DesktopSystem::open_url(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return browse(url);
    log::warning("a link was not opened: it is not an http or https address");
}

std::shared_ptr<Bitmap> DesktopSystem::decode_picture(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    const Sdl<SDL_Surface> decoded(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                   : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                       : nullptr);
    SDL_RWclose(stream);
    if (!decoded || std::max(decoded->w, decoded->h) > LARGEST_PICTURE_SIDE) return nullptr;

    const Sdl<SDL_Surface> argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(argb->w, argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap->pixels().data(), argb->w * 4);
    return bitmap;
}

void DesktopSystem::save_file(const std::string& name, std::string text, std::function<void(SaveOutcome)> on_done) {
    on_done(save_text(data_dir_ / name, text, SaveOutcome::Result::saved_unasked));
}

void write_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL's interface has no const, but the pixels are only read.
    const Sdl<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels().data()), bitmap.width(),
                                           bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pendrake
