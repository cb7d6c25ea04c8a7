#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace pendrake {

class Coverage;

struct Glyph {
    /// 0 when the font lacks the character.
    unsigned id = 0;
    /// The byte of the text that it stands for.
    std::size_t offset = 0;
    /// In sizes.
    double advance = 0;
    Point shift;
};

/// One typeface. HarfBuzz sets it without hinting, so a text breaks the same way at every scale.
class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();

    std::uint64_t key() const { return key_; }
    /// In sizes.
    double cap_height() const;

    /// With kerning and level figures.
    std::vector<Glyph> shape(std::string_view text) const;

    /// Adds a glyph of `size` pixels with its baseline's start at `origin`, made bolder all round by `spread` pixels.
    void cover(Coverage& coverage, unsigned glyph, Point origin, double size, double spread) const;

private:
    struct Handles;

    std::uint64_t key_;
    std::unique_ptr<Handles> handles_;
};

}  // namespace pendrake
