#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "engine/render/bitmap.h"

namespace pendrake {

/// The text fits its box in type that can be read, and is neither a phrase's key nor a phrase with gaps left in it.
inline void expect_legible(const TextField& field) {
    constexpr double SMALLEST_TYPE = 14;
    SCOPED_TRACE(field.name() + ": " + field.text());
    EXPECT_THAT(field.text(), testing::Not(testing::ContainsRegex("[a-z]/[a-z_0-9]+/|%val|\\[")));
    EXPECT_TRUE(field.fits());
    EXPECT_GE(field.fitted_size() * std::sqrt(std::abs(field.world_transform().determinant())), SMALLEST_TYPE);
}

inline std::vector<const TextField*> texts_in_view(const Clip& root) {
    std::vector<const TextField*> fields;
    for (const Node* node : nodes_in_view(root)) {
        if (const auto* field = dynamic_cast<const TextField*>(node)) fields.push_back(field);
    }
    return fields;
}

/// How well a text stands out from what lies behind it.
struct Contrast {
    double ratio = 21;
    /// The least ratio that reads well for type of its size and kind.
    double needed = 1;
    /// The colour of the ground where it is poorest for the text.
    Color ground;
    /// Whether the ratio is that of the outline rather than the letters'.
    bool by_outline = false;
};

/// The stage as it looks without any of its texts: the ground on which each of them stands. Only what lies behind the
/// given texts is drawn.
class Grounds {
public:
    Grounds(Clip& stage_root, const std::vector<const TextField*>& texts);

    Contrast of(const TextField& field) const;

private:
    Box area_;
    Bitmap picture_;
};

/// As above, and the text stands out from its ground on the stage.
void expect_legible(const TextField& field, const Grounds& grounds);

/// Every text that is seen inside `part`, on the stage of that root.
void expect_legible_texts(Clip& stage_root, const Clip& part);
inline void expect_legible_texts(Clip& stage_root) { expect_legible_texts(stage_root, stage_root); }

}  // namespace pendrake
