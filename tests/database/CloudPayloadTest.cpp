// The cloud payload: the compact JSON of the four containers as ASCII bytes,
// byte for byte, and its reading back in both the current and the legacy form.
#include <gtest/gtest.h>

#include <random>

#include "database/CloudExtention.h"
#include "database/JsonText.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/NrbfTestSupport.h"
#include "database/ProgressContainer.h"
#include "database/SOUserData.h"
#include "database/UserDataContainer.h"
#include "database/CakesContainer.h"
#include "database/SkinsContainer.h"
#include "database/nrbf/RecordCodec.h"

using namespace Scripts::Database;
using namespace Scripts::Database::Containers;
using Scripts::Database::JsonText;

namespace {

// The length comes from the string_view, and one made from a C string ends at the first zero byte.
std::vector<std::uint8_t> B(std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }
std::string S(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

// A payload as a new player would have it: all four containers take their values from the same
// starting record. The order of the AddContainer calls is the order of the texts in Jsons, and the
// byte-for-byte test depends on it.
LocalDatabaseCloudContainer Fresh() {
    const SOUserData start = SOUserData::StartingValues();
    ProgressContainer p;
    UserDataContainer u;
    SkinsContainer s;
    CakesContainer c;
    p.Migrate(start);
    u.Migrate(start);
    s.Migrate(start);
    c.Migrate(start);
    LocalDatabaseCloudContainer cloud;
    cloud.AddContainer(p).AddContainer(u).AddContainer(s).AddContainer(c);
    return cloud;
}

TEST(CloudPayload, StartingValuesByteForByte) {
    // Each container is first turned into JSON of its own and then stored as a string in the outer
    // JSON, which is why its quotes carry a backslash here. There is no blank or line break
    // between members, and a change in member order would break the comparison as well.
    const std::string expected =
        R"({"Count":4,"Jsons":[)"
        R"("{\"Records\":[{\"packID\":\"1\",\"isBonus\":false,\"isOpened\":true,\"completed\":0}]}",)"
        R"("{\"currencyItems\":[{\"currency\":0,\"amount\":100},{\"currency\":1,\"amount\":0},{\"currency\":2,\"amount\":3}],)"
        R"(\"timers\":[{\"type\":1,\"nextRecord\":\"\"},{\"type\":0,\"nextRecord\":\"\"}]}",)"
        R"("{\"skins\":[{\"id\":\"0\",\"Type\":0},{\"id\":\"0\",\"Type\":1}]}",)"
        R"("{\"cakeRecords\":[{\"id\":\"0\",\"totalLayers\":4,\"openedLayers\":0},{\"id\":\"1\",\"totalLayers\":4,\"openedLayers\":0},)"
        R"({\"id\":\"2\",\"totalLayers\":5,\"openedLayers\":0},{\"id\":\"3\",\"totalLayers\":5,\"openedLayers\":0},)"
        R"({\"id\":\"4\",\"totalLayers\":6,\"openedLayers\":0},{\"id\":\"5\",\"totalLayers\":6,\"openedLayers\":0},)"
        R"({\"id\":\"6\",\"totalLayers\":7,\"openedLayers\":0},{\"id\":\"7\",\"totalLayers\":8,\"openedLayers\":0}]}"]})";
    EXPECT_EQ(S(Extention::ToByteArray(Fresh())), expected);
}

TEST(CloudPayload, TextsAreEscapedLikeTheGameWritesThemThenMadeAscii) {
    struct Case {
        std::string text;
        std::string inPayload;  // the timer text as it stands in the payload (escaped twice)
    };
    // The text is escaped in the container's JSON and again in the outer one. A line break becomes
    // \n and then \\n; a quote becomes \" and then \\\". Whatever is still outside ASCII after
    // that turns into one '?' for each UTF-16 unit, so the emoji gives two. U+2028 and U+0085 are
    // escaped in the first step and so never reach the replacement.
    const Case cases[] = {
        {"plain 1.2.2026 08:00:00", "plain 1.2.2026 08:00:00"},
        {"\xc3\xa4\xe2\x82\xac", "??"},              // two characters of the basic plane
        {"\xf0\x9f\x98\x80", "??"},                  // one beyond it: two UTF-16 units
        {"a\"b\\c", R"(a\\\"b\\\\c)"},
        {"\n\t\r\b\f", R"(\\n\\t\\r\\b\\f)"},
        {std::string("\x01\x1f", 2), R"(\\u0001\\u001f)"},
        {"\xe2\x80\xa8\xc2\x85", R"(\\u2028\\u0085)"},  // escaped, not replaced
        {"\x7f/<>'", "\x7f/<>'"},
        {"\xff", "?"},  // a byte that is not UTF-8
    };
    for (const Case& c : cases) {
        UserDataContainer u;
        // With a single timer and no currencies, everything around the text is fixed, so the whole
        // payload can be compared and not just searched.
        u.timers.emplace_back(TimeRewardType::Furnace, c.text);
        LocalDatabaseCloudContainer cloud;
        cloud.AddContainer(u);
        const std::string payload = S(Extention::ToByteArray(cloud));
        EXPECT_EQ(payload, R"({"Count":1,"Jsons":["{\"currencyItems\":[],\"timers\":[{\"type\":0,\"nextRecord\":\")" + c.inPayload +
                               R"(\"}]}"]})")
            << c.inPayload;
        // The loop variable is unsigned because plain char may be signed: a byte such as 0xC3
        // would then be negative and slip under 0x80.
        for (unsigned char ch : payload) EXPECT_LT(ch, 0x80);
    }
}

TEST(CloudPayload, AbsentStringsAreNull) {
    ProgressContainer p;
    // The constructor takes the completed count third, although the JSON writes it last.
    p.Records().emplace_back(std::nullopt, true, 2, true);
    EXPECT_EQ(p.ToJson(), R"({"Records":[{"packID":null,"isBonus":true,"isOpened":true,"completed":2}]})");
    // null must come back as an absent id and not as an empty string, or the records would differ.
    EXPECT_EQ(ProgressContainer::FromJson(p.ToJson())->Records(), p.Records());
}

TEST(CloudPayload, ReadsBackWhatItWrote) {
    LocalDatabaseCloudContainer cloud = Fresh();
    auto read = Extention::ToLocalDatabaseCloudContainer(Extention::ToByteArray(cloud));
    ASSERT_TRUE(read);
    // The texts themselves are compared first; the lookups after it show that each can also be
    // turned back into its container.
    EXPECT_EQ(read->jsons, cloud.jsons);
    auto user = read->GetContainerSafe<UserDataContainer>();
    ASSERT_TRUE(user);
    // The 3 is the starting amount of currency 2; the others start at 100 and 0, so a mix-up of
    // currencies would show.
    EXPECT_EQ(user->GetCurrencyValue(Bank::Currency::Hint), 3);
    EXPECT_EQ(read->GetContainerSafe<CakesContainer>()->cakeRecords.size(), 8u);
    EXPECT_EQ(read->GetContainerSafe<SkinsContainer>()->skins.size(), 2u);
    EXPECT_EQ(read->GetContainerSafe<ProgressContainer>()->GetCompletedLevelAmount(), 0);
    EXPECT_FALSE(Extention::ToUserData(Extention::ToByteArray(cloud))) << "the current form is not the legacy one";
}

TEST(CloudPayload, ReaderTakesMembersByNameAndDefaultsTheMissing) {
    auto user = UserDataContainer::FromJson(
        R"({"extra":true,"timers":[{"nextRecord":"x","type":1,"more":[1]}],"currencyItems":[{"amount":5}]})");
    // Unknown members such as "extra" and "more" are passed over, and members may come in any
    // order: here the timers stand before the currencies, and nextRecord before type.
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetCurrencyValue(Bank::Currency::Candies), 5) << "a missing currency is value 0";
    EXPECT_EQ(user->GetNextTimer(TimeRewardType::Lootbox), "x");
    auto progress = ProgressContainer::FromJson(R"({"Records":[{"completed":3}]})");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->Records()[0], ProgressContainer::ProgressRecord(std::nullopt, false, 3, false));
    // An object without Records is still a container, just an empty one; the dereference relies on
    // that.
    EXPECT_TRUE(ProgressContainer::FromJson("{}")->Records().empty());
}

TEST(CloudPayload, SlotsThatDoNotReadAreMissing) {
    auto cloud = Extention::ToLocalDatabaseCloudContainer(
        B(R"({"Jsons":["{\"Records\":[{\"completed\":\"7\"}]}",null,"not json"],"Count":99})"));
    // The outer object is sound, so it reads even though none of its texts does: the first has a
    // string where a number belongs, the second is null, the third is not JSON. The damage stays
    // within each slot.
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->Count(), 3) << "Count is taken from the texts, not the member";
    EXPECT_FALSE(cloud->GetContainerSafe<ProgressContainer>());
    EXPECT_FALSE(cloud->GetContainerSafe<UserDataContainer>());
    EXPECT_FALSE(cloud->GetContainerSafe<SkinsContainer>());
    EXPECT_FALSE(cloud->GetContainerSafe<CakesContainer>());
}

TEST(CloudPayload, FormsAreTold) {
    // An older version's cloud copy is the legacy record's JSON: the fixture's string.
    const std::string legacy = Nrbf::RecordCodec::Read<StringFile>(nrbftest::LoadFixture("legacy/userdata.pso")).Get().text;
    auto record = Extention::ToUserData(B(legacy));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CandieAmount(), 250);
    EXPECT_EQ(record->packProgress.size(), 5u);
    // A copy must be taken by one reader only, since the caller learns from that which form it
    // holds.
    EXPECT_FALSE(Extention::ToLocalDatabaseCloudContainer(B(legacy)));

    // Members absent from a legacy copy are those of an empty record, not the starting values.
    auto partial = Extention::ToUserData(B(R"({"_candieAmount":12})"));
    // One known member is enough for the copy to count as a legacy record.
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->packProgress.empty());
    EXPECT_FALSE(partial->timeLootboxNext);

    // Neither reader may claim these: nothing at all, objects without a known member, an array, a
    // Jsons that is no array, and bytes that are not UTF-8. A number inside Jsons refuses the
    // whole copy, whereas a null there, as in the test above, costs one slot.
    for (const char* neither : {"", "{}", "[]", R"({"Jsons":"x"})", R"({"Jsons":[1]})", "\xff\xfe", R"({"other":1})"}) {
        EXPECT_FALSE(Extention::ToUserData(B(neither))) << neither;
        EXPECT_FALSE(Extention::ToLocalDatabaseCloudContainer(B(neither))) << neither;
    }
}

TEST(CloudPayload, Utf8DecodingReplacesMalformedBytes) {
    // The literal is split because b is a hex digit: written in one piece, the escape would run on
    // and take it in.
    EXPECT_EQ(JsonText::FromUtf8(B("a\xff" "b")), "a\xef\xbf\xbd" "b");
    // C0 80 is a two-byte spelling of the zero character, which UTF-8 forbids. Each of its bytes
    // gets a replacement character of its own, hence two.
    EXPECT_EQ(JsonText::FromUtf8(B("\xc0\x80")), "\xef\xbf\xbd\xef\xbf\xbd") << "an overlong form";
    EXPECT_EQ(JsonText::FromUtf8(B("\xe2\x82\xac")), "\xe2\x82\xac");
    auto cloud = Extention::ToLocalDatabaseCloudContainer(B("{\"Jsons\":[\"\xff\"]}"));
    // Bad bytes are replaced before the JSON is parsed, so the slot holds a readable string with
    // U+FFFD in it instead of the whole copy being refused.
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->jsons[0], std::optional<std::string>("\xef\xbf\xbd"));
}

TEST(CloudPayload, LegacyRecordAsBytes) {
    SOUserData d;
    d._candieAmount = 3;
    // Two bytes of UTF-8 but one UTF-16 unit, so a single '?' stands in the output.
    d.timeFurnaceNext = "\xc3\xa4";
    const std::string text = S(Extention::ToByteArray(d));
    // Only the head of the text is compared; the members after timeFurnaceNext are left open.
    EXPECT_TRUE(text.starts_with(R"({"_candieAmount":3,"_cakeAmount":0,"_hintAmount":0,"timeFurnaceNext":"?",)")) << text;
    EXPECT_EQ(Extention::ToUserData(B(text))->CandieAmount(), 3);
}

}  // namespace

namespace {

// Bytes from another device are outside input: mangled copies must read as
// something or as nothing, never fault.
TEST(CloudPayload, MangledCopiesNeverBreakTheReader) {
    // The seed is fixed and the standard defines this generator's sequence, so a failing copy
    // comes up again on the next run.
    std::mt19937 random(7);
    const auto good = Extention::ToByteArray(Fresh());
    const auto legacy = Extention::ToByteArray(SOUserData::StartingValues());
    int readable = 0;
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds mangle the current form, even rounds the legacy one, so both readers meet
        // near misses of their own format.
        std::vector<std::uint8_t> bytes = i % 2 ? good : legacy;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Cutting at position 0 leaves no bytes, and random() % 0 is undefined, so the edits stop
        // there.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = random() % bytes.size();
            // Overwrite a byte, cut off the tail, insert a character or drop one. The inserted
            // ones are picked from eleven that matter to JSON; the modulus must match the length
            // of that literal.
            switch (random() % 4) {
                case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
                case 1: bytes.resize(at); break;
                case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>("{}[]\",:\\0u9"[random() % 11])); break;
                case 3: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
            }
        }
        // Keep commas in this block inside parentheses: the preprocessor would otherwise split the
        // macro's argument at them.
        EXPECT_NO_THROW({
            auto record = Extention::ToUserData(bytes);
            auto cloud = Extention::ToLocalDatabaseCloudContainer(bytes);
            if (cloud) {
                (void)cloud->GetContainerSafe<ProgressContainer>();
                (void)cloud->GetContainerSafe<UserDataContainer>();
                (void)cloud->GetContainerSafe<SkinsContainer>();
                (void)cloud->GetContainerSafe<CakesContainer>();
            }
            if (record || cloud) ++readable;
        });
    }
    // Guards the test itself: if no copy were readable, the container lookups above would never
    // have run.
    EXPECT_GT(readable, 0);
}

}  // namespace
