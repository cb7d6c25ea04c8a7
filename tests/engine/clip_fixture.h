#pragma once

#include <gmock/gmock.h>

#include "support/test_machine.h"

namespace pendrake {

struct ClipFixture : testing::Test, TestMachine {
    /// Puts the last of the given clips on the stage.
    Clip& show(const std::string& clips) {
        const auto names = test_bundle().add_clips("<clips>" + clips + "</clips>", "test.clip");
        return *stage.root().add(test_bundle().make(names.back()));
    }

    Scope scope{scheduler};
};

}  // namespace pendrake
