#include "support/driven_game.h"
#include "support/legibility.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

/// Every row of the window table, and each further look that a request can give a dialog.
std::vector<Json> requests() {
    const Json usual{
        {"level_id", 2}, {"score", 1234560}, {"required_stars", 594}, {"timeout", 120000}, {"users", {"1"}}};
    std::vector<Json> all;
    const auto add = [&](std::string_view window_id, const Json& more = Json::object()) {
        all.emplace_back(usual).update(more);
        all.back()["window_id"] = window_id;
    };
    for (const WindowKind& kind : window_table()) {
        // A level that has a picture and words to share.
        add(kind.window_id, kind.window_id == "share_friends" ? Json{{"level_id", 12}} : Json::object());
    }
    for (const int stars : {1, 2, 3}) add("level_complete", {{"stars", stars}});
    for (const BonusId booster : BOOSTERS) add("buy_boosters", {{"bonus_id", BONUS_IDS[booster]}});
    add("select_friends", {{"type", "gift_money"}});
    for (const char* reason : {"time", "stuck"}) add("level_failed", {{"fail_id", reason}});
    add("unexpected_present", {{"level_id", 100}});
    return all;
}

struct EveryDialog : testing::TestWithParam<const char*>, DrivenGame {
    void expect_readable_texts() {
        const GameWindow* dialog = session->game().windows().game_window();
        ASSERT_NE(dialog, nullptr);
        for (const TextField* field : texts_in_view(dialog->clip())) EXPECT_NE(field->text(), "") << field->name();
        expect_legible_texts(session->stage.root(), dialog->clip());
    }
};

TEST_P(EveryDialog, HasAllItsTextsAndTheyFit) {
    set_levels_passed(1);
    set("init_user_data.lang", GetParam());
    set("mobile", false);
    set("urls.facebook_page", "https://example.com/");
    set("sale.first_payment.pendrake_money_5", 50);
    // With no English to fall back on, a missing phrase shows as its key.
    set("langs", {GetParam()});

    for (const Json& request : requests()) {
        SCOPED_TRACE(request.dump());
        start();
        show_window(request);
        expect_readable_texts();
        for (int page = 2; page <= 4 && request["window_id"] == "level_help"; ++page) {
            click("arrow_right");
            expect_readable_texts();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, EveryDialog, testing::Values("en", "ru", "fr", "de"));

}  // namespace
}  // namespace pendrake
