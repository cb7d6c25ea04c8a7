#pragma once

#include <filesystem>
#include <string>

#include "engine/render/graphic.h"

namespace pendrake {

/// One picture's file: a hit mask of one bit a point, unless it is opaque, and then its strips.
class PictureFile {
public:
    PictureFile(std::filesystem::path path, const Box& ink, bool opaque)
        : path_(std::move(path)), ink_(ink), opaque_(opaque) {}

    const std::filesystem::path& path() const { return path_; }
    bool opaque() const { return opaque_; }
    std::string read(std::size_t offset, std::size_t size) const;
    /// The point must lie within its ink.
    bool solid_at(Point point) const;

private:
    std::filesystem::path path_;
    Box ink_;
    bool opaque_;
    mutable std::string mask_;
};

/// A strip of a picture, or all of it, kept as WebP at one and at two pixels a point.
class BakedStrip : public Graphic {
public:
    struct Bytes {
        std::size_t offset = 0;
        std::size_t plain_size = 0;
        std::size_t fine_size = 0;
    };

    BakedStrip(std::shared_ptr<const PictureFile> file, const Rect& ink, const Bytes& bytes);

    Raster rasterize(double scale, Rasterizer& rasterizer) const override;
    bool hit(Point point) const override { return ink().contains(point) && file_->solid_at(point); }
    bool fleeting() const override { return false; }

private:
    std::shared_ptr<const PictureFile> file_;
    Bytes bytes_;
};

}  // namespace pendrake
