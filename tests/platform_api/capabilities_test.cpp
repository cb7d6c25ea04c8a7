/*
 * Builds one front end after another and compares what each says about itself with a line of
 * words. capabilities() writes a word just for an answer that departs from the default, so a row
 * in CASES lists the differences alone.
 */
#include <gtest/gtest.h>

#include "engine/strings.h"
#include "platform_api/front_end.h"
#include "platform_api/outside_services.h"
#include "shell/services/platform_api.h"
#include "support/services_fixture.h"

namespace pendrake {
namespace {

/// What the front end says it can do, the answers that differ from the interface's own in words.
std::string capabilities(const PlatformApi& api) {
    // The words follow the order of these checks, and a row's `answers` must keep to it, since
    // whole strings are compared. The ok row, for example, ends in "ru currency=ok": the start
    // language comes before the currency.
    std::vector<std::string> words;
    if (api.is_mobile()) words.emplace_back("mobile");
    if (api.is_social()) words.emplace_back("social");
    if (api.picks_friends()) words.emplace_back("picks_friends");
    if (api.sets_language()) words.emplace_back("sets_language");
    if (api.spans_page()) words.emplace_back("spans_page");
    if (api.proves_purchases()) words.emplace_back("proves_purchases");
    if (api.start_lang() != "en") words.push_back(api.start_lang());
    if (api.get_currency() != "dollar") words.push_back("currency=" + api.get_currency());
    return join(words, " ");
}

struct Case {
    const char* front_end;
    FrontEndKind kind;
    StartParams params;
    const char* answers;
};

// A web page's network is told by which user id parameter it has: logged_user_id, viewer_id or
// facebook.
const Case CASES[] = {
    {"default", FrontEndKind::web, {}, ""},
    {"android", FrontEndKind::android, {}, "mobile"},
    {"ok",
     FrontEndKind::web,
     {{"logged_user_id", "7"}},
     "social picks_friends sets_language spans_page ru currency=ok"},
    {"vk", FrontEndKind::web, {{"viewer_id", "7"}}, "social ru currency="},
    {"facebook", FrontEndKind::web, {{"facebook", "7"}}, "social proves_purchases"},
};

struct Capabilities : testing::Test, ServicesFixture {};

TEST_F(Capabilities, EachFrontEndAnswersForItsPlatform) {
    for (const Case& row : CASES) {
        // No services are supplied and init() is not called, so the answers must be ready once the
        // front end exists.
        create_front_end(game_data, row.kind, row.params, OutsideServices{});
        EXPECT_EQ(capabilities(*game_data.platformApi), row.answers) << row.front_end;
    }
}

}  // namespace
}  // namespace pendrake
