/*
 * Builds a Config with its default values, then changes it through dotted settings, merged JSON or
 * an environment variable and reads the typed fields back. Each test makes its own Config, so no
 * change carries over to the next one. The one thing shared with the rest of the process is the
 * environment, and the test that writes to it removes its variable again.
 */
#include "config/config.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/json.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Config, TimesAreReadInTheirOwnUnits) {
    const Config config;
    EXPECT_EQ(config->hint_delay, 6s);
    EXPECT_EQ(config->money_gems.timeout, 5s);
    EXPECT_EQ(config->hearts_data.wait_time, 30min);
    EXPECT_EQ(config->time_limited_offer.timeout, 2min);
    EXPECT_EQ(config->fortune_wheel.free_timeout, 24h);
}

TEST(Config, TablesAreFoundByTheirKeys) {
    const Config config;
    EXPECT_EQ(config->bonus(BonusId::dracula).level_id, 61);
    EXPECT_EQ(config->bonus(BonusId::unlock).price, 500);
    EXPECT_EQ(config->locked_levels.at(220), 594);
    EXPECT_EQ(config->unexpected_present.at(100).id, Present::Id::unlimit);
    EXPECT_EQ(config->shop_item(ShopItem::Type::money)->amount, 750);
    EXPECT_EQ(config->shop_item("nothing"), nullptr);
    EXPECT_EQ(config->users_info.size(), 28);
}

TEST(Config, ADottedKeyChangesOneValueOfOneCopy) {
    const Config defaults;
    Config config = defaults;
    // The number counts in the field's own unit, here minutes, and may be a fraction: 0.5 has to
    // come out as 30s, not be rounded to whole minutes.
    config.set("hearts_data.wait_time=0.5");
    config.set("shop.1.price=3");
    // Setting a number to true makes it a member, so wall_post ends up holding just 12.
    config.set("wall_post.12=true");
    // Only the first "=" parts the key from the value; the one inside "a=b" belongs to the text.
    config.set(R"(standalone.publisher=[2, "a=b"])");

    EXPECT_EQ(config->hearts_data.wait_time, 30s);
    EXPECT_EQ(config->hearts_data.max, 5);
    EXPECT_EQ(config->shop.at(1).price, 3);
    EXPECT_THAT(config->wall_post, ElementsAre(12));
    using Frame = std::variant<int, std::string>;
    EXPECT_THAT(config->standalone.publisher, ElementsAre(Frame(2), Frame("a=b")));
    EXPECT_EQ(defaults->shop.at(1).price, 4.99);
}

TEST(Config, ABadSettingIsNamedButItsValueIsNotRepeated) {
    Config config;
    // In order: no "=", an empty key, an empty part between two dots, and no value.
    for (const char* setting : {"debug", "=1", "a..b=1", "debug="}) {
        EXPECT_THROW(config.set(setting), std::invalid_argument) << setting;
    }
    EXPECT_THAT([&] { config.set("sign_suffix=secret"); },
                ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("sign_suffix"), Not(HasSubstr("secret")))));
}

TEST(Config, PlatformDataReplacesWholeTopLevelKeys) {
    Config config;
    // The new hearts_data names only max, so available falls to false instead of keeping its
    // former value. money_gift is not named and stays. Loosely typed values are converted: "7"
    // gives 7, and 1 gives true.
    config.merge(Json::parse(R"({"hearts_data": {"max": "7"}, "ads": {"reward": {"available": 1, "money": 30}}})"));
    EXPECT_EQ(config->hearts_data.max, 7);
    EXPECT_FALSE(config->hearts_data.available);
    EXPECT_TRUE(config->ad(AdId::reward).available);
    EXPECT_EQ(config->money_gift, 10);
}

TEST(Config, NonsenseLeavesValuesThatAreSafeToUse) {
    Config config;
    config.merge(Json::parse(R"({"dim": {"W": 0}, "score": [], "shop": [1, null], "hint_delay": 1e300,
                                 "volume_fade_time": -5, "bonuses": {"hammer": {"price": 1e30}}})"));
    EXPECT_EQ(config->dim.W, 1024);
    EXPECT_THAT(config->score.normal, ElementsAre(0));
    EXPECT_EQ(config->shop.at(0).type, ShopItem::Type::other);
    // 1e300 is beyond any duration, so it must end as a long delay and not wrap round to a short
    // or negative one.
    EXPECT_GT(config->hint_delay, 24h);
    EXPECT_EQ(config->volume_fade_time, 0s);
    EXPECT_GT(config->bonus(BonusId::hammer).price, 0);
}

TEST(Config, TheDeploymentsValuesComeFromTheEnvironment) {
    Config config;
    EXPECT_EQ(config->urls.php_url + config->sign_suffix + config->android_license_key, "");
    // The leading zeros show that the value stays text: read as a number it would come back as 7.
    setenv("PENDRAKE_ADMOB_BANNER_KEY", "007", 1);
    config.read_environment();
    unsetenv("PENDRAKE_ADMOB_BANNER_KEY");
    EXPECT_EQ(config->admob.banner_key, "007");
}

}  // namespace
}  // namespace pendrake
