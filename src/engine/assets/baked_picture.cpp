/*
 * Reads parts of a picture file on demand, to draw a strip at a given scale and to tell whether a
 * point is on solid ink. The mask lies at the start of the file, so a hit test needs no decoding.
 * A strip has two WebP images side by side in the file, and rasterize decodes one of them straight
 * into a bitmap of the final size.
 */
#include "engine/assets/baked_picture.h"

#include <webp/decode.h>

#include <fstream>

#include "engine/files.h"
#include "engine/render/hash.h"

namespace pendrake {
namespace {

/// Decodes and resizes in one pass.
bool decode_into(Bitmap& bitmap, std::string_view webp) {
    WebPDecoderConfig config;
    const auto* data = reinterpret_cast<const std::uint8_t*>(webp.data());
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, webp.size(), &config.input) != VP8_STATUS_OK)
        return false;
    config.options.use_scaling = config.input.width != bitmap.width() || config.input.height != bitmap.height();
    config.options.scaled_width = bitmap.width();
    config.options.scaled_height = bitmap.height();
    // Either way a pixel is one 32-bit word with alpha in the top byte, and colours multiplied by
    // alpha.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    // The decoder writes into the bitmap's own memory, so there is no output buffer to free. Rows
    // are 4 bytes a pixel without padding.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()), bitmap.width() * 4,
                            bitmap.pixels().size_bytes()};
    return WebPDecode(data, webp.size(), &config) == VP8_STATUS_OK;
}

}  // namespace

std::string PictureFile::read(std::size_t offset, std::size_t size) const {
    std::ifstream file(path_, std::ios::binary);
    std::string bytes(size, '\0');
    file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(size));
    // One check is enough: a failed open, seek or short read all leave the stream in a failed
    // state.
    if (!file) throw DataError("cannot read " + path_.string());
    return bytes;
}

bool PictureFile::solid_at(Point point) const {
    if (opaque_) return true;
    // Read at the first question and then kept. It has a bit for each pixel, rounded up to whole
    // bytes: ink of 10 by 3 needs 30 bits, so 4 bytes.
    if (mask_.empty()) mask_ = read(0, (static_cast<std::size_t>(ink_.w) * ink_.h + 7) / 8);
    // Rows follow each other without padding, lowest bit first. In ink 10 wide, column 3 of row 2
    // is bit 23: byte 2, bit 7. The point must lie within the ink.
    const int bit =
        (static_cast<int>(std::floor(point.y)) - ink_.y) * ink_.w + static_cast<int>(std::floor(point.x)) - ink_.x;
    return (mask_[bit / 8] >> bit % 8 & 1) != 0;
}

BakedStrip::BakedStrip(std::shared_ptr<const PictureFile> file, const Rect& ink, const Bytes& bytes)
    : Graphic(Hash::of(file->path().native(), bytes.offset), ink), file_(std::move(file)), bytes_(bytes) {}

Raster BakedStrip::rasterize(double scale, Rasterizer&) const {
    const Box box = Box::nearest(Affine::scaling(scale, scale)(ink()));
    // The plain image serves at full size and at half or below; 0.75 or 2 takes the fine one,
    // stored right after it.
    const bool plain_will_do = scale == 1 || scale <= 0.5;
    const std::string webp = plain_will_do ? file_->read(bytes_.offset, bytes_.plain_size)
                                           : file_->read(bytes_.offset + bytes_.plain_size, bytes_.fine_size);
    const auto bitmap = std::make_shared<Bitmap>(box.w, box.h, file_->opaque());
    if (!decode_into(*bitmap, webp)) throw DataError(file_->path().string() + " is damaged");
    return {bitmap, box.x, box.y};
}

}  // namespace pendrake
