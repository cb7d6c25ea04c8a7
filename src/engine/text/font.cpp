/*
 * Opens one font file twice, with HarfBuzz to place glyphs and with FreeType to draw their
 * outlines. `shape` gives glyph ids and distances in ems, which a caller multiplies by its size;
 * `cover` then takes an id with a place and size in pixels. Both methods are const but work on
 * shared handles (the buffer, the face's glyph slot, the stroker), so calls on one font must not
 * overlap.
 */
#include "engine/text/font.h"

#include <hb-ot.h>
#include <hb.h>

#include "engine/files.h"
#include "engine/render/coverage.h"
#include "engine/render/hash.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace pendrake {
namespace {

/// In ems. The title font's own space is so narrow that the outlines of two words would meet.
constexpr double NARROWEST_SPACE = 0.27;

// The cast holds for outline glyphs alone, which is what loading with FT_LOAD_NO_SCALE gives.
FT_Outline& outline_of(FT_Glyph glyph) { return reinterpret_cast<FT_OutlineGlyph>(glyph)->outline; }

}  // namespace

struct Font::Handles {
    template <class T, auto release>
    struct Release {
        void operator()(T* object) const { release(object); }
    };
    template <class T, auto release>
    using Owned = std::unique_ptr<T, Release<T, release>>;

    // Declared first so that it is destroyed last: the face and the stroker must be released while
    // the library still exists.
    FreeTypeLibrary library = open_freetype();
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

// The key comes from the path, not from the file's contents.
Font::Font(const std::filesystem::path& file) : key_(Hash::of(file.native())), handles_(std::make_unique<Handles>()) {
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_New_Face(handles_->library.get(), file.c_str(), 0, &face) != 0)
        throw DataError("cannot read " + file.string());
    handles_->face.reset(face);
    FT_Stroker_New(handles_->library.get(), &stroker);
    handles_->stroker.reset(stroker);

    // The blob and the face may go at the end of the constructor, because HarfBuzz counts
    // references and the font keeps its own. A new font's scale is its units per em, so positions
    // come in font units.
    const Handles::Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handles::Owned<hb_face_t, hb_face_destroy> shaped_face(hb_face_create(blob.get(), 0));
    handles_->shaper.reset(hb_font_create(shaped_face.get()));
}

Font::~Font() = default;

double Font::cap_height() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(handles_->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return static_cast<double>(height) / handles_->face->units_per_EM;
}

std::vector<Glyph> Font::shape(std::string_view text) const {
    hb_buffer_t* buffer = handles_->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    // A fixed language, since the default follows the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in just what is still unset, here the script, so the language and direction must be
    // set before it.
    hb_buffer_guess_segment_properties(buffer);
    const hb_feature_t level_figures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->shaper.get(), buffer, &level_figures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double unit = 1.0 / handles_->face->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& at = positions[i];
        // Clusters are byte offsets into `text`, since the buffer was filled from UTF-8. A space
        // of 0.2 em is widened to 0.27; other glyphs keep their advance.
        const double advance = std::max(at.x_advance * unit, text[infos[i].cluster] == ' ' ? NARROWEST_SPACE : 0);
        // HarfBuzz's y axis points up and ours down, hence the minus.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance, {at.x_offset * unit, -at.y_offset * unit}});
    }
    return glyphs;
}

void Font::cover(Coverage& coverage, unsigned glyph, Point origin, double size, double spread) const {
    FT_Face face = handles_->face.get();
    FT_Glyph copy = nullptr;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || FT_Get_Glyph(face->glyph, &copy) != 0) return;

    // Takes font units to 1/64 pixel, as 16.16 fixed point. At 32 pixels and 2048 units per em the
    // factor is 32 * 64 / 2048 = 1, stored as 0x10000.
    const FT_Fixed scale = std::lround(size * 64 / face->units_per_EM * 0x10000);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Vector shift{std::lround(origin.x * 64), std::lround(-origin.y * 64)};
    FT_Glyph_Transform(copy, &matrix, &shift);
    coverage.add(handles_->library.get(), outline_of(copy));
    if (spread > 0) {
        FT_Stroker_Set(handles_->stroker.get(), std::lround(spread * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The stroke is a ring along the contour, so it is added to the filled letter instead of
        // replacing it. On success the call frees the old glyph and puts the new one in `copy`; on
        // failure `copy` stays as it was. Either way one release below is right.
        if (FT_Glyph_Stroke(&copy, handles_->stroker.get(), 1) == 0)
            coverage.add(handles_->library.get(), outline_of(copy));
    }
    FT_Done_Glyph(copy);
}

}  // namespace pendrake
