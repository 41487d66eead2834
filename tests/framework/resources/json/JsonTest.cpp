#include <gtest/gtest.h>

#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/Json.h"
#include "tests/framework/resources/json/JsonTestTypes.h"
#include "tests/support/LogCapture.h"

namespace GameFrame {
namespace {

using testing::Entry;
using testing::Everything;
using testing::Quality;
using testing::Slot;

Everything Filled() {
    Everything e;
    e.total = -5;
    e.i = -2147483647 - 1;
    e.l = 1234567890123456789;
    e.f = 0.1f;
    e.d = -2.5e-7;
    e.b = true;
    e.s = "say \"hi\"\\ now\nnext\tline \x01 名字";
    e.money = engine::BigInteger::Parse("1234567890123456789012345678901234567890");
    e.quality = Quality::High;
    e.ints = {1, 2, 3};
    e.slots = {Slot{1, "a"}, Slot{2, "b:c}"}};
    e.grid = {{"x", ""}, {}};
    e.byName = {{"gold \"bar\"", 3}, {"", 0}};
    e.byId = {{-4, "minus"}, {10, "ten"}};
    e.byQuality[Quality::Mid] = Slot{5, "mid"};
    e.note = "kept";
    e.slot = Slot{8, "own"};
    return e;
}

void ExpectSame(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.l, b.l);
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.quality, b.quality);
    EXPECT_EQ(a.ints, b.ints);
    ASSERT_EQ(a.slots.size(), b.slots.size());
    for (size_t k = 0; k < a.slots.size(); ++k) {
        EXPECT_EQ(a.slots[k].id, b.slots[k].id);
        EXPECT_EQ(a.slots[k].name, b.slots[k].name);
    }
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.byName, b.byName);
    EXPECT_EQ(a.byId, b.byId);
    ASSERT_EQ(a.byQuality.size(), b.byQuality.size());
    EXPECT_EQ(a.byQuality.at(Quality::Mid).name, b.byQuality.at(Quality::Mid).name);
    EXPECT_EQ(a.note, b.note);
    EXPECT_EQ(a.slot.name, b.slot.name);
}

TEST(Json, WritesTheFrameworkDialect) {
    Entry entry;
    entry.Key = "a";
    entry.IntVar = 3;
    entry.FloatVar = 0.5f;
    EXPECT_EQ(Json::ToJson(entry), R"({"Key":"a","StrVar":null,"IntVar":3,"FloatVar":0.5})");
    std::optional<Entry> back = Json::ToObject<Entry>(Json::ToJson(entry));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Key, "a");
    EXPECT_FALSE(back->StrVar);
    EXPECT_EQ(back->IntVar, 3);
    EXPECT_EQ(back->FloatVar, 0.5f);
}

TEST(Json, WritesEveryKindInDeclarationOrderOwnFieldsFirst) {
    EXPECT_EQ(Json::ToJson(Filled()),
              "{\"i\":-2147483648,\"l\":1234567890123456789,\"f\":0.1,\"d\":-2.5E-07,\"b\":true,"
              "\"s\":\"say \\\"hi\\\"\\\\ now\\nnext\\tline \\u0001 名字\","
              "\"money\":\"1234567890123456789012345678901234567890\",\"quality\":{\"value__\":2},"
              "\"ints\":[1,2,3],\"slots\":[{\"id\":1,\"name\":\"a\"},{\"id\":2,\"name\":\"b:c}\"}],"
              "\"grid\":[[\"x\",\"\"],[]],\"byName\":{\"\":0,\"gold "
              "\\\"bar\\\"\":3},\"byId\":{-4:\"minus\",10:\"ten\"},"
              "\"byQuality\":{1:{\"id\":5,\"name\":\"mid\"}},\"note\":\"kept\",\"slot\":{\"id\":8,\"name\":"
              "\"own\"},"
              "\"total\":-5}");
}

TEST(Json, RoundTripsEveryFieldKind) {
    const Everything original = Filled();
    std::vector<std::string> failed;
    std::optional<Everything> back = Json::ToObject<Everything>(Json::ToJson(original), &failed);
    ASSERT_TRUE(back);
    EXPECT_TRUE(failed.empty());
    ExpectSame(original, *back);
}

TEST(Json, AMemberThatDoesNotFitFailsThatFieldAlone) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"i":1.5,"b":true})", "i"},
        {R"({"i":3000000000,"b":true})", "i"},
        {R"({"i":"abc","b":true})", "i"},
        {R"({"i":true,"b":true})", "i"},
        {R"({"f":1e39,"b":true})", "f"},
        {R"({"l":1e19,"b":true})", "l"},
        {R"({"money":"12x","b":true})", "money"},
        {R"({"quality":{"value__":1.5},"b":true})", "quality"},
        {R"({"byId":{"x":"y","3":"z"},"b":true})", "byId[x]"},
        {R"({"ints":[1,2.5,3],"b":true})", "ints[1]"},
        // Null, or no value at all, for a field that is not optional: it was damaged.
        {R"({"i":null,"b":true})", "i"},
        {R"({"b":true,"i":})", "i"},
        {R"({"money":null,"b":true})", "money"},
        {R"({"byId":{"3":null},"b":true})", "byId[3]"},
        // An enum is {"value__":N}; a bare number is another writer's, or damage.
        {R"({"quality":2,"b":true})", "quality"},
        {R"({"quality":{"value__":null},"b":true})", "quality"},
        {R"({"s":{"x":1},"b":true})", "s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::LogCapture log;
        std::vector<std::string> failed;
        std::optional<Everything> back = Json::ToObject<Everything>(c.text, &failed);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->b);
        EXPECT_EQ(failed, std::vector<std::string>{c.field});
        EXPECT_EQ(back->i, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.field));
    }
    std::optional<Everything> partial =
        Json::ToObject<Everything>(R"({"ints":[1,2.5,3],"byId":{"x":"y","3":"z"}})");
    EXPECT_EQ(partial->ints, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(partial->byId, (std::map<int32_t, std::string>{{3, "z"}}));
}

TEST(Json, NumbersReadByTheFieldsType) {
    std::optional<Everything> e = Json::ToObject<Everything>(
        R"({"i":2.5e1,"l":1600000000000,"f":1.234568E+07,"d":"0.25","s":25,"b":"True","money":1e3})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->i, 25);
    EXPECT_EQ(e->l, 1600000000000);
    EXPECT_EQ(e->f, 12345680.0f);
    EXPECT_EQ(e->d, 0.25);
    EXPECT_EQ(e->s, "25");
    EXPECT_TRUE(e->b);
    EXPECT_EQ(e->money, engine::BigInteger(1000));
    Everything big;
    big.f = 12345678.0f;
    EXPECT_NE(Json::ToJson(big).find("\"f\":1.234568E+07"), std::string::npos);
}

TEST(Json, MissingAndNullMembersKeepConstructorValues) {
    std::optional<Everything> e =
        Json::ToObject<Everything>(R"({"i":4,"s":null,"byName":{},"slot":{"id":3}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->i, 4);
    EXPECT_EQ(e->ints, (std::vector<int32_t>{9, 9}));
    EXPECT_EQ(e->slot.id, 3);
    EXPECT_EQ(e->slot.name, "slot");
    EXPECT_EQ(Json::ToObject<Everything>(R"({"ints":[]})")->ints, std::vector<int32_t>{});
    EXPECT_EQ(Json::ToObject<Everything>("{}")->ints, (std::vector<int32_t>{9, 9}));
}

TEST(Json, ARecordReadFromAnObjectWithNoneOfItsFieldsIsReported) {
    const struct {
        const char* text;
        bool noFields;
    } cases[] = {
        {"{}", true}, {R"({"other":1,"more":[2]})", true}, {"[1,2]", true}, {"{", true},
        {R"({"i":1})", false}, {R"({"note":null})", false}, {R"({"i":null})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json::ReadReport report;
        ASSERT_TRUE(Json::ToObject<Everything>(c.text, report));
        EXPECT_EQ(report.noFields, c.noFields);
        if (c.noFields) {
            EXPECT_FALSE(report.clean());
        }
    }
    // A list or a map has no fields to miss.
    Json::ReadReport report;
    ASSERT_TRUE(Json::ToObject<std::vector<int32_t>>("[]", report));
    EXPECT_TRUE(report.clean());
}

TEST(Json, EnumsReadFromTheirValueObject) {
    EXPECT_EQ(Json::ToObject<Everything>(R"({"quality":{"value__":2,}})")->quality, Quality::High);
    Everything high;
    high.quality = Quality::High;
    EXPECT_EQ(Json::ToObject<Everything>(R"({"quality":1})", nullptr).value_or(high).quality, Quality::Low);
}

TEST(Json, ListsDropNullElements) {
    EXPECT_EQ(Json::ToJson(std::vector<int32_t>{1, 2, 3}), "[1,2,3]");
    std::vector<std::optional<int32_t>> withHole{1, std::nullopt, 2};
    EXPECT_EQ(Json::ToJson(withHole), "[1,null,2]");
    EXPECT_EQ(Json::ToObject<std::vector<int32_t>>("[1,null,2]"), (std::vector<int32_t>{1, 2}));
}

TEST(Json, TextThatIsNotJsonGivesNothing) {
    for (const char* text : {"", "   ", "hello", "{\"i\":abc}", "{\"i\":1, "}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::ToObject<Everything>(text));
    }
}

TEST(Json, OlderFilesWithBareBackslashesAndLineBreaksStillRead) {
    std::optional<Entry> e = Json::ToObject<Entry>("{\"Key\":\"C:\\dir\\x\",\r\n \"IntVar\":\n2}");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Key, "C:\\dir\\x");
    EXPECT_EQ(e->IntVar, 2);
}

TEST(Json, TreeWriterGivesTheTreeBack) {
    std::unique_ptr<JsonData> tree = Json::ToObject(R"({"k":[1,"s",false],"n":null})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Json::ToJson(*tree), R"({"k":[1,"s",false],"n":null})");
}

struct SmallInts {
    int8_t i8 = 0;
    int16_t i16 = 0;
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    std::vector<uint8_t> bytes;
    REFLECT_ROOT(SmallInts, "Test.SmallInts", FIELD(i8), FIELD(i16), FIELD(u8), FIELD(u16), FIELD(u32), FIELD(u64),
                 FIELD(bytes))
};
REFLECT_DEFINE(SmallInts)

TEST(Json, SmallAndUnsignedIntegersAreSavedAndReadAsNumbers) {
    SmallInts v;
    v.i8 = -128;
    v.i16 = -32768;
    v.u8 = 255;
    v.u16 = 65535;
    v.u32 = 4294967295u;
    v.u64 = 18446744073709551615ull;
    v.bytes = {0, 7, 255};
    const std::string text = Json::ToJson(v);
    EXPECT_EQ(text,
              R"({"i8":-128,"i16":-32768,"u8":255,"u16":65535,"u32":4294967295,"u64":18446744073709551615,)"
              R"("bytes":[0,7,255]})");
    std::optional<SmallInts> back = Json::ToObject<SmallInts>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i8, -128);
    EXPECT_EQ(back->i16, -32768);
    EXPECT_EQ(back->u8, 255);
    EXPECT_EQ(back->u16, 65535);
    EXPECT_EQ(back->u32, 4294967295u);
    EXPECT_EQ(back->u64, 18446744073709551615ull);
    EXPECT_EQ(back->bytes, (std::vector<uint8_t>{0, 7, 255}));
}

TEST(Json, SmallIntegersOutOfRangeFailThatFieldAlone) {
    engine::testing::LogCapture log;
    std::vector<std::string> failed;
    std::optional<SmallInts> back =
        Json::ToObject<SmallInts>(R"({"i8":128,"u8":-1,"u16":65536,"u32":"12","u64":-5,"i16":1.5})", &failed);
    ASSERT_TRUE(back);
    EXPECT_EQ(failed, (std::vector<std::string>{"i8", "i16", "u8", "u16", "u64"}));
    EXPECT_EQ(back->u32, 12u);
    EXPECT_EQ(back->i8, 0);
}

}  // namespace
}  // namespace GameFrame
