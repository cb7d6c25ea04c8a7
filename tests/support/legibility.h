#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/display/lookout.h"
#include "engine/display/text_field.h"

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

}  // namespace pendrake
