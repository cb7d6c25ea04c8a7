#include <gmock/gmock.h>

#include "engine/json.h"
#include "engine/random.h"
#include "utils/address.h"
#include "utils/lists.h"
#include "utils/md5.h"
#include "utils/words.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Address, NoRelativeAddressLeavesTheRoot) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b.png?size=2#top", "/root/a/b.png"},
        {"../global_library/users/bot1.png", "/root/global_library/users/bot1.png"},
        {"a/../../../etc/passwd", "/root/etc/passwd"},
        {"/etc/passwd", "/root/etc/passwd"},
        {"..", "/root/"},
        {"file:///etc/passwd", "refused"},
        {"//host/a.png", "refused"},
        {"javascript:alert(1)", "refused"},
    };
    for (const auto& [address, file] : cases) EXPECT_EQ(resolve_inside("/root", address).value_or("refused"), file);
}

TEST(Address, SecretsStayOutOfTheLog) {
    EXPECT_EQ(loggable_address("https://me:secret@host/fb.do?session_key=secret"), "host/fb.do");
}

TEST(Signature, IsTheDigestOfDataAndSuffixBy16BitUnits) {
    EXPECT_EQ(sign_request("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sign_request("ж🎃", ""), md5_hex("ж\xed\xa0\xbc\xed\xbe\x83"));
}

TEST(Words, NumbersBecomeTexts) {
    EXPECT_EQ(spell(22, {"жизнь", "жизни", "жизней"}), "22 жизни");
    EXPECT_EQ(generate_string("%val of %val", {"1", "2", "3"}), "1 of 2");
    EXPECT_EQ(convert_msec_to_text(65'999ms), "01:05");
    EXPECT_EQ(convert_msec_to_text(100min), "100:00");
}

TEST(Lists, RecordsAreSearchedLooselyFromEitherEnd) {
    const Json list = Json::parse(R"([{"id": 2}, {"id": 1, "n": "first"}, {"id": "1", "n": "last"}])");
    EXPECT_EQ(find_object(list, "id", Json("1"))["n"].text(), "first");
    EXPECT_FALSE(find_object(list, "id", Json(3)).exists());
    EXPECT_EQ(array_search(list, Json{{"id", 1}})["n"], "last");
}

TEST(Lists, AreReordered) {
    Random random(1);
    EXPECT_THAT(permutation(random, 4), UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(permut_array(std::vector{'a', 'b', 'c'}, {2, 0, 1}, 2), ElementsAre('c', 'a'));
    EXPECT_THAT(array_unique(std::vector{3, 1, 3, 2, 1}), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace pendrake
