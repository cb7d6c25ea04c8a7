/*
 * Runs the same texts through the strict JSON reader and the mending one, then checks the depth
 * limit that they share. The strict reader gives a value or nothing, while the mending one also
 * tells whether it had to drop something.
 */
#include <gmock/gmock.h>

#include "engine/json.h"
#include "engine/json_view.h"

namespace pendrake {
namespace {

// nested(3) gives [[[]]].
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// What comes from outside is read whole or refused; what is mended loses only the parts that cannot be read.
TEST(JsonReading, TheStrictReaderRefusesWhatTheMendingOneDropsAlone) {
    // An empty mended beside a filled strict means that both readers agree and nothing was
    // dropped; with both empty, neither can read the text. For a repeated key the strict reader
    // keeps the last value, the mending one the first.
    const struct {
        std::string text;
        std::optional<Json> strict;
        std::optional<Json> mended;
    } cases[] = {
        {R"({"a": [{"b": true}, false, null, -1.5e3, 7], "q": "say \"hi\" \\"})",
         R"({"a": [{"b": true}, false, null, -1500.0, 7], "q": "say \"hi\" \\"})"_json, std::nullopt},
        {R"({"a": 1, "a": 2})", R"({"a": 2})"_json, R"({"a": 1})"_json},
        {R"({"a": "\ud800", "b": "ok"})", std::nullopt, R"({"a": null, "b": "ok"})"_json},
        {R"({"\udc00": 1, "b": 2})", std::nullopt, R"({"b": 2})"_json},
        {"{\"a\": \"\xff\", \"b\": \"\xc3\xa9\"}", std::nullopt, R"({"a": null, "b": "é"})"_json},
        {R"({"a": 1e400, "b": [2, -3e999]})", std::nullopt, R"({"a": null, "b": [2, null]})"_json},
        {R"({"keep": 1, "deep": [)" + nested(DEEPEST_JSON) + "]}", std::nullopt, R"({"keep": 1})"_json},
        {R"({"keep": [{"deep": )" + nested(DEEPEST_JSON) + "}]}", std::nullopt, R"({"keep": [{}]})"_json},
        {R"({"a": 1)", std::nullopt, std::nullopt},
        {nested(DEEPEST_JSON + 2), std::nullopt, std::nullopt},
    };
    for (const auto& [text, strict, mended] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(parse_json(text), strict);
        const std::optional<MendedJson> read = parse_json_mending(text);
        EXPECT_EQ(read.has_value(), strict || mended);
        if (!read) continue;
        // Falls back on the strict value where nothing needed mending.
        EXPECT_EQ(read->value, mended.value_or(strict.value_or(nullptr)));
        EXPECT_EQ(read->mended, mended.has_value());
    }
}

/// The game server keeps to the reader's limit by counting levels, so the two must agree.
TEST(JsonReading, TheDeepestTextReadHoldsAsManyLevelsAsTheLimit) {
    // The outermost array counts as level 0, so DEEPEST_JSON + 1 pairs of brackets make exactly
    // DEEPEST_JSON levels, and one more pair is refused.
    const std::optional<Json> deepest = parse_json(nested(DEEPEST_JSON + 1));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(nesting(*deepest), DEEPEST_JSON);
    EXPECT_EQ(parse_json(nested(DEEPEST_JSON + 2)), std::nullopt);
}

}  // namespace
}  // namespace pendrake
