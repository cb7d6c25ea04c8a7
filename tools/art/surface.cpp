/*
 * Draws SVG documents with librsvg onto Cairo surfaces and encodes the pixels as PNG, JPEG or
 * WebP. Cairo keeps colours multiplied by their alpha, whereas the encoders here are given
 * straight ones, so both ways of encoding pass through straight_rgba(). Failures of the libraries
 * become DataError.
 */
#include "surface.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include "engine/files.h"

namespace pendrake::art {
namespace {

template <class T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over the error and frees it even when it throws. Null means success and passes straight
// through.
void check(GError* error, const std::string& subject) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (error) throw DataError(subject + ": " + error->message);
}

/// The pixels of a part as rows of red, green, blue and straight alpha.
std::vector<std::uint8_t> straight_rgba(const Surface& surface, const Box& part) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t{4} * part.w * part.h);
    for (int y = part.y; y < part.y + part.h; ++y) {
        for (const std::uint32_t pixel : surface.row(y).subspan(part.x, part.w)) {
            const std::uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                // Divides the alpha out again, rounding to the nearest: a channel of 64 at alpha
                // 128 gives (64 * 255 + 64) / 128 = 128. Clear pixels become zero, which avoids a
                // division by zero, and the limit keeps the result within a byte.
                bytes.push_back(alpha ? std::min(255U, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) : 0);
            }
            bytes.push_back(alpha);
        }
    }
    return bytes;
}

}  // namespace

Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports a failure through the surface's status and does not return null.
    if (cairo_surface_status(get()) != CAIRO_STATUS_SUCCESS) throw DataError("a picture is too large");
}

Surface Surface::render(const Drawing& drawing, double scale) {
    GError* error = nullptr;
    // The stream reads the drawing's text in place, so the drawing must outlive it.
    const Object<GInputStream> stream(
        g_memory_input_stream_new_from_data(drawing.svg.data(), std::ssize(drawing.svg), nullptr), g_object_unref);
    const Object<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    check(error, drawing.name);

    // Rounded up, so that a fraction of a pixel at the edge still has room: 33 units at a scale of
    // 0.5 take 17 pixels.
    const RsvgRectangle viewport{0, 0, std::ceil(drawing.area.w * scale), std::ceil(drawing.area.h * scale)};
    Surface surface(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    rsvg_handle_render_document(handle.get(), draw_on(surface).get(), &viewport, &error);
    check(error, drawing.name);
    // Pixels may be read directly only after a flush, which completes pending drawing.
    cairo_surface_flush(surface.get());
    return surface;
}

// The stride counts bytes and may exceed four times the width, so rows have to be found by it. The
// caller must keep y below the height; it is not checked here.
std::span<std::uint32_t> Surface::row(int y) const {
    unsigned char* start =
        cairo_image_surface_get_data(get()) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(get());
    return {reinterpret_cast<std::uint32_t*>(start), static_cast<std::size_t>(width())};
}

Surface Surface::halved() const {
    Surface half(width() / 2, height() / 2);
    const Context context = draw_on(half);
    cairo_scale(context.get(), 0.5, 0.5);
    cairo_set_source_surface(context.get(), get(), 0, 0);
    // The filter belongs to the source pattern, so it is set after the source. The centre of a
    // half pixel falls where four pixels meet (0.5 maps to 1.0), and there bilinear weights are
    // equal. An odd last row or column is dropped: 5 pixels become 2.
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(context.get());
    cairo_surface_flush(half.get());
    return half;
}

std::string Surface::encode_for(const fs::path& path) const {
    const std::vector<std::uint8_t> pixels = straight_rgba(*this, {0, 0, width(), height()});
    // The pixbuf borrows the pixels without copying them, so the vector has to live longer.
    const Object<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, true, 8, width(),
                                                            height(), width() * 4, nullptr, nullptr),
                                   g_object_unref);
    char* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    if (path.extension() == ".jpg") {
        gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, "jpeg", &error, "quality", "92", nullptr);
    } else {
        gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, "png", &error, nullptr);
    }
    check(error, path.string());
    const std::unique_ptr<char, decltype(&g_free)> owned(bytes, g_free);
    return {bytes, size};
}

std::string Surface::encode_webp(const Box& part, bool lossy) const {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw DataError("libwebp is of another version");
    config.lossless = !lossy;
    // In lossless mode this number sets the effort of compression and costs no detail.
    config.quality = lossy ? 95 : 20;
    config.method = lossy ? 2 : 1;
    config.use_sharp_yuv = 1;

    std::string bytes;
    picture.use_argb = 1;
    picture.width = part.w;
    picture.height = part.h;
    picture.custom_ptr = &bytes;
    // The encoder may deliver its output in several pieces, so they are appended. The library
    // takes a plain function pointer, which rules out a capture; the string arrives through
    // custom_ptr instead.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded =
        WebPPictureImportRGBA(&picture, straight_rgba(*this, part).data(), part.w * 4) && WebPEncode(&config, &picture);
    // Freed before the check, so that a failure releases the picture too.
    WebPPictureFree(&picture);
    if (!encoded) throw DataError("a picture could not be encoded");
    return bytes;
}

}  // namespace pendrake::art
