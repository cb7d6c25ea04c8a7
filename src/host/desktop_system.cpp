/*
 * Opens web links, decodes PNG and JPEG pictures, and writes text and PNG files. A picture's size
 * is read from its raw header before SDL_image unpacks it; the result is then converted to ARGB
 * and premultiplied into a Bitmap. Decoding reports failure as null, while writing a PNG throws.
 */
#include "host/desktop_system.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/render/bitmap.h"
#include "host/save_dialog.h"
#include "host/sdl_handles.h"

namespace pendrake {
namespace {

constexpr std::size_t LARGEST_PICTURE_SIDE = 4096;

/// Most significant byte first; 0 beyond the end.
std::size_t number_at(std::string_view bytes, std::size_t start, std::size_t length) {
    // Two bytes 01 02 give 1 << 8 | 2 = 258. The 0 for a read past the end also stops the JPEG
    // walk below.
    if (start + length > bytes.size()) return 0;
    std::size_t number = 0;
    for (const unsigned char byte : bytes.substr(start, length)) number = number << 8 | byte;
    return number;
}

/// Walks from segment to segment as far as the frame's header.
std::size_t longer_jpeg_side(std::string_view bytes) {
    // Skips the two-byte start marker; from there on, `at` should stand on the 0xff that opens a
    // marker.
    for (std::size_t at = 2; number_at(bytes, at, 1) == 0xff;) {
        const std::size_t marker = number_at(bytes, at + 1, 1);
        const bool is_frame = marker >= 0xc0 && marker <= 0xc2;
        // Marker, length and sample precision take 2 + 2 + 1 bytes, so the height is at 5 and the
        // width at 7.
        if (is_frame) return std::max(number_at(bytes, at + 5, 2), number_at(bytes, at + 7, 2));
        const bool has_length = marker == 0xc4 || (marker >= 0xdb && marker != 0xff);
        if (!has_length && marker != 0xff) break;
        // A segment's length counts its own two bytes but not the marker's: a length of 16 moves
        // on by 18. A second 0xff is padding and is stepped over singly.
        at += has_length ? 2 + number_at(bytes, at + 2, 2) : 1;
    }
    return 0;
}

/// Goes by the header, because a small file can unpack to gigabytes.
Sdl<SDL_Surface> decode_unless_huge(std::string_view bytes) {
    // The 8 signature bytes and the 4 of the chunk's length put its name at 12, the width at 16
    // and the height at 20.
    const bool is_png = bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12;
    const std::size_t side =
        is_png ? std::max(number_at(bytes, 16, 4), number_at(bytes, 20, 4)) : longer_jpeg_side(bytes);
    if (side == 0 || side > LARGEST_PICTURE_SIDE) return nullptr;

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Sdl<SDL_Surface> decoded(is_png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    // The format-specific loaders leave the stream open, whether they succeed or not.
    SDL_RWclose(stream);
    return decoded;
}

}  // namespace

void DesktopSystem::open_url(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return browse(url);
    log::warning("a link was not opened: it is not an http or https address");
}

std::shared_ptr<Bitmap> DesktopSystem::decode_picture(std::string_view bytes) {
    const Sdl<SDL_Surface> decoded = decode_unless_huge(bytes);
    if (!decoded) return nullptr;

    const Sdl<SDL_Surface> argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(argb->w, argb->h);
    // SDL may pad the rows of its surface, so the source goes by its pitch, while the bitmap's
    // rows are packed at 4 bytes a pixel.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap->pixels().data(), argb->w * 4);
    return bitmap;
}

void DesktopSystem::save_file(const std::string& name, std::string text, std::function<void(SaveOutcome)> on_done) {
    on_done(save_text(data_dir_ / name, text, SaveOutcome::Result::saved_unasked));
}

// XRGB8888 ignores the alpha byte, so the file has no transparency. The surface borrows the
// bitmap's pixels and does not free them.
void write_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL's interface has no const, but the pixels are only read.
    const Sdl<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels().data()), bitmap.width(),
                                           bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pendrake
