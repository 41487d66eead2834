/*
 * Turns reflected records into text with Json::ToJson, reads them back with Json::ToObject and
 * checks the exact text, the values and the paths of failed fields. Filled supplies a record with
 * no field left at its default, and Written completes a few members into a whole record, because
 * the reader counts a missing field as failed. A field that fails keeps its constructor value, so
 * the tests compare against the defaults in JsonTestTypes.h. Failures come back through a list of
 * paths or a ReadReport, and a LogCapture made before the read sees the logged error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Each value differs from the field's default, so a field the reader skipped shows up as a
// difference. The exact text of this record is pinned in
// WritesEveryKindInDeclarationOrderOwnFieldsFirst, and the shape cases search that text for
// fragments, so changing a value here means changing both.
Everything Filled() {
    Everything e;
    e.total = -5;
    // The smallest int32. It is spelled as a subtraction because 2147483648 does not fit an int
    // and the minus sign would apply only afterwards.
    e.i = -2147483647 - 1;
    e.l = 1234567890123456789;
    e.f = 0.1f;
    e.d = -2.5e-7;
    e.b = true;
    e.s = "say \"hi\"\\ now\nnext\tline \x01 名字";
    e.money = engine::BigInteger::Parse("1234567890123456789012345678901234567890");
    e.quality = Quality::High;
    e.ints = {1, 2, 3};
    // The colon and brace inside the second name would mislead a reader that looked for structure
    // without minding quotes.
    e.slots = {Slot{1, "a"}, Slot{2, "b:c}"}};
    e.grid = {{"x", ""}, {}};
    // std::map sorts its keys, so the empty key comes first in the text although it is listed
    // second here.
    e.byName = {{"gold \"bar\"", 3}, {"", 0}};
    e.byId = {{-4, "minus"}, {10, "ten"}};
    e.byQuality[Quality::Mid] = Slot{5, "mid"};
    e.note = "kept";
    e.slot = Slot{8, "own"};
    return e;
}

// The text the writer writes for `base`, with `members` (its text between braces) in place of the
// record's own: the writer writes every field, so a text of a few members would lack the rest.
std::string Written(std::string_view members, const Everything& base = Everything{}) {
    // A field is left out of the filler when its quoted name and colon occur anywhere in
    // `members`, nested objects included. For `"i":1.5,"b":true` the filler holds every field but
    // i and b, and those two follow at the end.
    std::string out = "{";
    for (const engine::FieldInfo& field : engine::TypeOf<Everything>().Fields()) {
        if (members.find("\"" + field.Name() + "\":") != std::string_view::npos) continue;
        out += "\"" + field.Name() + "\":" + Json::ToJson(field.Value(), field.Address(&base)) + ",";
    }
    // The given members stand last, so a text cut off after `"i":` is followed by nothing but the
    // closing brace. Each filler field brings its own comma, which is why none is added here.
    return out + std::string(members) + "}";
}

// An ASSERT in here returns from this helper alone, and the calling test goes on.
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
    // The sizes must agree before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(a.slots.size(), b.slots.size());
    for (size_t k = 0; k < a.slots.size(); ++k) {
        EXPECT_EQ(a.slots[k].id, b.slots[k].id);
        EXPECT_EQ(a.slots[k].name, b.slots[k].name);
    }
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.byName, b.byName);
    EXPECT_EQ(a.byId, b.byId);
    ASSERT_EQ(a.byQuality.size(), b.byQuality.size());
    // at() throws for a key that is absent, so both records need an entry for Quality::Mid.
    EXPECT_EQ(a.byQuality.at(Quality::Mid).name, b.byQuality.at(Quality::Mid).name);
    EXPECT_EQ(a.note, b.note);
    EXPECT_EQ(a.slot.name, b.slot.name);
}

// An empty optional is written as null and not left out, so the text still names every field.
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
    // Strings escape quotes, backslashes and control characters but keep UTF-8 as it is. The big
    // integer is quoted, an enum value is an object with value__, and integer or enum map keys
    // stand bare. The float prints as 0.1, its shortest text, not as the longer digits of the
    // double it widens to. The inherited total closes the record.
    EXPECT_EQ(Json::ToJson(Filled()),
              "{\"i\":-2147483648,\"l\":1234567890123456789,\"f\":0.1,\"d\":-2.5e-07,\"b\":true,"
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
    // In each case `"b":true` is the healthy neighbour: b is false by default, so finding it true
    // shows that reading went on past the damage. The ranges are missed by size as well as by
    // kind: 3000000000 is above the int32 limit of 2147483647, 1e39 above float's 3.4e38, and 1e19
    // above int64's 9.2e18. Paths name list elements by index from zero and map entries by key.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"("i":1.5,"b":true)", "i"},
        {R"("i":3000000000,"b":true)", "i"},
        {R"("i":"abc","b":true)", "i"},
        {R"("i":true,"b":true)", "i"},
        {R"("f":1e39,"b":true)", "f"},
        {R"("l":1e19,"b":true)", "l"},
        {R"("money":"12x","b":true)", "money"},
        {R"("quality":{"value__":1.5},"b":true)", "quality"},
        {R"("byId":{"x":"y","3":"z"},"b":true)", "byId[x]"},
        {R"("ints":[1,2.5,3],"b":true)", "ints[1]"},
        // Null, or no value at all, for a field that is not optional: it was damaged.
        {R"("i":null,"b":true)", "i"},
        {R"("b":true,"i":)", "i"},
        {R"("money":null,"b":true)", "money"},
        {R"("byId":{"3":null},"b":true)", "byId[3]"},
        // An enum is {"value__":N}; a bare number is another writer's, or damage.
        {R"("quality":2,"b":true)", "quality"},
        {R"("quality":{"value__":null},"b":true)", "quality"},
        {R"("s":{"x":1},"b":true)", "s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::LogCapture log;
        std::vector<std::string> failed;
        std::optional<Everything> back = Json::ToObject<Everything>(Written(c.text), &failed);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->b);
        EXPECT_EQ(failed, std::vector<std::string>{c.field});
        // Holds for every case: either i is the damaged field and keeps its default, or the filler
        // wrote it as 0.
        EXPECT_EQ(back->i, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.field));
    }
    // A bad element costs only itself: [1,2.5,3] gives {1,3}, not the constructor's {9,9}, and the
    // entry with key 3 survives beside the key that is no integer.
    std::optional<Everything> partial =
        Json::ToObject<Everything>(Written(R"("ints":[1,2.5,3],"byId":{"x":"y","3":"z"})"));
    EXPECT_EQ(partial->ints, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(partial->byId, (std::map<int32_t, std::string>{{3, "z"}}));
}

TEST(Json, NumbersReadByTheFieldsType) {
    // The field's type decides how a token is taken: 2.5e1 is a whole number and fits an int, a
    // quoted 0.25 fills a double, and a bare 25 fills a string as its text. The text is not
    // completed by Written, so only the fields it gives are checked.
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
    // 12345678 lies below 2^24 (16777216), where a float holds each whole number exactly, so the
    // writer can give all its digits without an exponent.
    Everything big;
    big.f = 12345678.0f;
    EXPECT_NE(Json::ToJson(big).find("\"f\":12345678,"), std::string::npos);
}

// Comparing bits tells -0 from 0, which == treats as equal. Copying the bytes is the defined way
// to see them; reading through a cast pointer is not.
uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatOf(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A float field is read from its text straight to the nearest float: no detour through a double,
// whose second rounding lands some texts one step off and puts float's largest out of range.
TEST(Json, AFloatFieldReadsItsTextToTheNearestFloat) {
    // The rows near the limit trace the rounding: the midpoint between float's largest value and
    // 2^128 is about 3.40282357e38, so 3.40282356e38 rounds down to the largest while 3.4028236e38
    // is out of range. 16777217 lies halfway between 16777216 and 16777218 and goes to the even
    // one, 0x4b800000. Only 1e999 and its negative read as infinity; other texts that are too
    // large fail.
    const struct {
        const char* text;
        std::optional<uint32_t> bits;  // none: the field does not fit
    } cases[] = {
        // The writer's shortest texts whose double lies exactly between two floats.
        {"7.038531e-26", 0x15ae43fdu},
        {"-7.038531e-26", 0x95ae43fdu},
        // Float's largest, as the writer writes it, and the texts just past it.
        {"3.4028235e+38", 0x7f7fffffu},
        {"-3.4028235E+38", 0xff7fffffu},
        {"3.40282356e38", 0x7f7fffffu},
        {"3.4028236e38", std::nullopt},
        {"-3.5e38", std::nullopt},
        // The smallest floats, and a text below them (zero, keeping its sign).
        {"1E-45", 0x00000001u},
        {"1.1754942E-38", 0x007fffffu},
        {"1.17549435E-38", 0x00800000u},
        {"1e-50", 0x00000000u},
        {"-1e-50", 0x80000000u},
        {"-0", 0x80000000u},
        // The writer's infinities.
        {"1e999", 0x7f800000u},
        {"-1e999", 0xff800000u},
        // Texts older writers left: a float widened to a double, a long integer, a quoted number.
        {"0.10000000149011612", 0x3dcccccdu},
        {"0.1", 0x3dcccccdu},
        {"16777217", 0x4b800000u},
        {"1.234568E+07", 0x4b3c6150u},
        {R"("7.038531e-26")", 0x15ae43fdu},
        {R"(" 2.5 ")", 0x40200000u},
        {R"("plenty")", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::LogCapture log;
        std::vector<std::string> failed;
        std::optional<Everything> back =
            Json::ToObject<Everything>(Written(std::string(R"("b":true,"f":)") + c.text), &failed);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->b);
        // Without expected bits the field has to fail by name and stay at 0. With them the failed
        // list must be empty too, so a right value that was also reported as failed does not pass.
        if (c.bits) {
            EXPECT_TRUE(failed.empty());
            EXPECT_EQ(BitsOf(back->f), *c.bits) << back->f;
        } else {
            EXPECT_EQ(failed, std::vector<std::string>{"f"});
            EXPECT_EQ(back->f, 0.0f) << "the field keeps its default";
        }
    }
}

// Every float the writer writes reads back to the same bits: a sweep across the bit patterns
// (both signs, every exponent, the subnormals) and the edges of each binade.
TEST(Json, EveryWrittenFloatReadsBackToTheSameBits) {
    std::vector<float> values;
    // The counter is 64 bits wide because a 32-bit one would wrap and never exceed 0xffffffff. The
    // step gives about 143,000 patterns, and being odd it varies the low bits as well.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 30011) {
        const float value = FloatOf(static_cast<uint32_t>(bits));
        // NaN is left out because the dialect has no token for it: the suite's [NaN] is refused.
        if (!std::isnan(value)) values.push_back(value);
    }
    // Exponent 255 is left out because it holds just the infinities and NaN; the infinities are
    // added by hand below.
    for (uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (uint32_t sign : {0u, 0x80000000u}) {
            const uint32_t low = sign | (exponent << 23);
            // First, second, just below the middle, middle, last but one and last value of the
            // binade. For exponent 127 the first is 1.0 (0x3f800000) and the middle is 1.5
            // (0x3fc00000). Exponent 0 gives zero and the subnormals.
            for (uint32_t bits : {low, low + 1, low + 0x3fffff, low + 0x400000, low + 0x7ffffe, low + 0x7fffff})
                values.push_back(FloatOf(bits));
        }
    }
    values.push_back(FloatOf(0x15ae43fdu));
    values.push_back(std::numeric_limits<float>::infinity());
    values.push_back(-std::numeric_limits<float>::infinity());
    const std::string text = Json::ToJson(values);
    std::vector<std::string> failed;
    const std::optional<std::vector<float>> back = Json::ToObject<std::vector<float>>(text, &failed);
    ASSERT_TRUE(back);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(failed.empty()) << failed.size() << " values did not fit, the first " << failed.front();
    // A failed element is left out of the list and would shift those after it, so the sizes must
    // match before elements are compared by index.
    ASSERT_EQ(back->size(), values.size());
    int differ = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (BitsOf((*back)[i]) == BitsOf(values[i])) continue;
        // Details are printed for the first five differences only, so a broad failure stays
        // readable; the last check gives the total.
        if (++differ <= 5) {
            ADD_FAILURE() << std::hex << "0x" << BitsOf(values[i]) << " read back as 0x" << BitsOf((*back)[i]);
        }
    }
    EXPECT_EQ(differ, 0) << "of " << values.size() << " floats";
}

TEST(Json, MissingAndNullMembersKeepConstructorValuesAndFail) {
    std::vector<std::string> failed;
    // Here the text is deliberately not completed by Written. slot is present but lacks its name,
    // so the path slot.name fails, not slot. The failed paths follow the order of declaration,
    // with the inherited total last.
    std::optional<Everything> e =
        Json::ToObject<Everything>(R"({"i":4,"s":null,"byName":{},"slot":{"id":3}})", &failed);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->i, 4);
    EXPECT_EQ(e->ints, (std::vector<int32_t>{9, 9}));
    EXPECT_EQ(e->slot.id, 3);
    EXPECT_EQ(e->slot.name, "slot");
    // The writer writes every field: those missing (and the null text) are damage, each failed.
    EXPECT_EQ(failed, (std::vector<std::string>{"l", "f", "d", "b", "s", "money", "quality", "ints", "slots", "grid",
                                                "byId", "byQuality", "note", "slot.name", "total"}));
    // An empty array is a value and replaces the constructor's {9,9}; a missing member leaves it
    // alone.
    EXPECT_EQ(Json::ToObject<Everything>(Written(R"("ints":[])"))->ints, std::vector<int32_t>{});
    EXPECT_EQ(Json::ToObject<Everything>("{}")->ints, (std::vector<int32_t>{9, 9}));
}

// The initial values are neither zero nor empty where it matters: gems at 5 and badges at {1} show
// whether an absent field was left alone.
struct Grown {
    int32_t coins = 0;
    int32_t gems = 5;
    std::vector<int32_t> badges{1};
    std::optional<std::string> title;
    // FIELD_OPTIONAL lets the member be absent, while a std::optional type lets its value be null.
    // They are separate: note in Everything is a std::optional under plain FIELD, and its absence
    // counts as a failure.
    REFLECT_ROOT(Grown, "Test.Grown", FIELD(coins), FIELD_OPTIONAL(gems), FIELD_OPTIONAL(badges),
                 FIELD_OPTIONAL(title))
};
REFLECT_DEFINE(Grown)

// Fields that joined a record later are declared optional: a record written before them reads
// cleanly and they keep their initial values; given, they read as any field.
TEST(Json, AFieldDeclaredOptionalMayBeAbsent) {
    // Being optional excuses absence alone. A null for gems still fails, since an int32 cannot
    // hold it, and a doubled gems returns to 5 instead of taking 1 or 2. coins is a plain field,
    // so leaving it out fails.
    const struct {
        const char* text;
        int32_t gems;
        std::vector<int32_t> badges;
        std::vector<std::string> failed;
    } cases[] = {
        {R"({"coins":3})", 5, {1}, {}},
        {R"({"coins":3,"gems":9,"badges":[],"title":null})", 9, {}, {}},
        {R"({"coins":3,"gems":null})", 5, {1}, {"gems"}},
        {R"({"coins":3,"gems":1,"gems":2})", 5, {1}, {"gems"}},
        {R"({"gems":2})", 2, {1}, {"coins"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json::ReadReport report;
        std::optional<Grown> g = Json::ToObject<Grown>(c.text, report);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->gems, c.gems);
        EXPECT_EQ(g->badges, c.badges);
        EXPECT_EQ(report.failedFields, c.failed);
        EXPECT_EQ(report.clean(), c.failed.empty());
    }
    EXPECT_EQ(Json::ToObject<Grown>(R"({"coins":3})")->coins, 3);
}

// A value the reader cannot take as the writer wrote it: only that field fails (and keeps its
// default), every other value is read, and the report is not clean, so a save is kept aside.
TEST(Json, AShapeTheWriterNeverWritesFailsThatFieldAlone) {
    const Everything filled = Filled();
    const std::string written = Json::ToJson(filled);
    // Each row replaces one fragment of the written text, names the paths that must fail, and
    // edits a copy of Filled into the record expected back. The edits are lambdas without
    // captures, so they convert to the plain function pointer.
    const struct {
        const char* from;
        const char* to;
        std::vector<std::string> failed;
        void (*expected)(Everything&);
    } cases[] = {
        // A list that is not an array keeps the constructor's list.
        {R"("ints":[1,2,3])", R"("ints":7)", {"ints"}, [](Everything& e) { e.ints = {9, 9}; }},
        {R"("ints":[1,2,3])", R"("ints":{})", {"ints"}, [](Everything& e) { e.ints = {9, 9}; }},
        {R"("ints":[1,2,3])", R"("ints":"1,2,3")", {"ints"}, [](Everything& e) { e.ints = {9, 9}; }},
        {R"("ints":[1,2,3])", R"("ints":null)", {"ints"}, [](Everything& e) { e.ints = {9, 9}; }},
        // A null element is left out and fails.
        {R"("ints":[1,2,3])", R"("ints":[1,null,3])", {"ints[1]"}, [](Everything& e) { e.ints = {1, 3}; }},
        {R"("slots":[{)", R"("slots":[null,{)", {"slots[0]"}, [](Everything&) {}},
        {R"([["x",""],[]])", R"([["x",null],[]])", {"grid[0][1]"}, [](Everything& e) { e.grid = {{"x"}, {}}; }},
        // A record that is not an object keeps the record its constructor made.
        {R"("slot":{"id":8,"name":"own"})", R"("slot":5)", {"slot"}, [](Everything& e) { e.slot = Slot{}; }},
        {R"("slot":{"id":8,"name":"own"})", R"("slot":"own")", {"slot"}, [](Everything& e) { e.slot = Slot{}; }},
        {R"("slot":{"id":8,"name":"own"})", R"("slot":[8])", {"slot"}, [](Everything& e) { e.slot = Slot{}; }},
        {R"({"id":1,"name":"a"})", "3", {"slots[0]"}, [](Everything& e) { e.slots.erase(e.slots.begin()); }},
        // A map that is not an object.
        {R"("byId":{-4:"minus",10:"ten"})", R"("byId":7)", {"byId"}, [](Everything& e) { e.byId.clear(); }},
        {R"("byId":{-4:"minus",10:"ten"})", R"("byId":"x")", {"byId"}, [](Everything& e) { e.byId.clear(); }},
        // A field that is missing, or whose key is damaged.
        {R"("i":-2147483648,)", "", {"i"}, [](Everything& e) { e.i = 0; }},
        {R"("i":-2147483648,)", R"("j":-2147483648,)", {"i"}, [](Everything& e) { e.i = 0; }},
        {R"(,"name":"own"})", "}", {"slot.name"}, [](Everything& e) { e.slot.name = "slot"; }},
        {R"("total":-5)", R"("tota":-5)", {"total"}, [](Everything& e) { e.total = 0; }},
        // A key given twice: neither value is known to be the one written.
        {R"("i":-2147483648,)", R"("i":-2147483648,"i":0,)", {"i"}, [](Everything& e) { e.i = 0; }},
        {R"("l":1234567890123456789,)", R"("l":1234567890123456789,"b":true,"l":1,)", {"l", "b"},
         [](Everything& e) {
             // The inserted text doubles l and also b, whose own member follows later in the
             // record. Both values of b are true, yet it still falls back to false.
             e.l = 0;
             e.b = false;
         }},
        {R"(10:"ten")", R"(10:"ten",-4:"again")", {"byId[-4]"}, [](Everything& e) { e.byId.erase(-4); }},
        {R"({"id":8,"name":"own"})", R"({"id":8,"name":"own","id":9})", {"slot.id"},
         [](Everything& e) { e.slot.id = 7; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const size_t at = written.find(c.from);
        // Stops the case when the writer's text no longer holds the fragment; replace() would
        // throw at npos.
        ASSERT_NE(at, std::string::npos);
        std::string text = written;
        text.replace(at, std::strlen(c.from), c.to);
        engine::testing::LogCapture log;
        Json::ReadReport report;
        std::optional<Everything> back = Json::ToObject<Everything>(text, report);
        ASSERT_TRUE(back);
        EXPECT_EQ(report.failedFields, c.failed);
        EXPECT_FALSE(report.clean());
        EXPECT_FALSE(report.noFields);
        Everything expected = filled;
        c.expected(expected);
        ExpectSame(*back, expected);
        // One error is logged for the whole read, even in the case where two fields fail.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.failed.front()));
    }
}

TEST(Json, ARecordReadFromAnObjectWithNoneOfItsFieldsIsReported) {
    // What counts is whether a known key is present, not whether its value could be used:
    // `"i":null` fails i but still clears noFields. A root that is an array, or a lone opening
    // brace, has no keys and sets it.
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
        // The read still gives a record, made of defaults, so a caller learns that nothing matched
        // only from the report.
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
    // A bare 1 is not accepted, so quality stays Low. Mid would mean the number was taken, and
    // High, from value_or, that no record came back.
    EXPECT_EQ(Json::ToObject<Everything>(R"({"quality":1})", nullptr).value_or(high).quality, Quality::Low);
}

TEST(Json, ANullListElementIsLeftOutAndFails) {
    EXPECT_EQ(Json::ToJson(std::vector<int32_t>{1, 2, 3}), "[1,2,3]");
    std::vector<std::optional<int32_t>> withHole{1, std::nullopt, 2};
    EXPECT_EQ(Json::ToJson(withHole), "[1,null,2]");
    // A list of optionals keeps its empty element where it was.
    Json::ReadReport report;
    // For an optional element null is a value of its own, so the list keeps three elements and the
    // report is clean. The same text read as plain int32 below loses the middle one and fails [1].
    EXPECT_EQ(Json::ToObject<std::vector<std::optional<int32_t>>>("[1,null,2]", report), withHole);
    EXPECT_TRUE(report.clean());
    std::vector<std::string> failed;
    EXPECT_EQ(Json::ToObject<std::vector<int32_t>>("[1,null,2]", &failed), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(failed, std::vector<std::string>{"[1]"});
}

TEST(Json, TextThatIsNotJsonGivesNothing) {
    // An unknown word as a value refuses the whole text, unlike a value of the wrong kind, which
    // costs one field. So does a text cut off after a comma.
    for (const char* text : {"", "   ", "hello", "{\"i\":abc}", "{\"i\":1, "}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::ToObject<Everything>(text));
    }
}

TEST(Json, OlderFilesWithBareBackslashesAndLineBreaksStillRead) {
    // After C++ unescaping the text holds single backslashes before d and x. Neither pair is a
    // JSON escape, so both characters are kept as they stand.
    std::optional<Entry> e = Json::ToObject<Entry>("{\"Key\":\"C:\\dir\\x\",\r\n \"IntVar\":\n2}");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Key, "C:\\dir\\x");
    EXPECT_EQ(e->IntVar, 2);
}

TEST(Json, TreeWriterGivesTheTreeBack) {
    // Without a type argument ToObject gives the tree itself. No record is involved, so the null
    // member is kept and nothing is checked against fields.
    std::unique_ptr<JsonData> tree = Json::ToObject(R"({"k":[1,"s",false],"n":null})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Json::ToJson(*tree), R"({"k":[1,"s",false],"n":null})");
}

// int8_t and uint8_t are character types in C++, so code that treats them as such would write a
// character in place of a number.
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
    // 2^64 - 1 fits neither an int64 nor, exactly, a double, so the value must keep its unsigned
    // 64-bit form in both directions.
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
        Json::ToObject<SmallInts>(R"({"i8":128,"u8":-1,"u16":65536,"u32":"12","u64":-5,"i16":1.5,"bytes":[]})", &failed);
    ASSERT_TRUE(back);
    // The failed paths follow the order of declaration, not that of the text, where i16 comes near
    // the end. The quoted 12 is absent from the list because it reads as a number.
    EXPECT_EQ(failed, (std::vector<std::string>{"i8", "i16", "u8", "u16", "u64"}));
    EXPECT_EQ(back->u32, 12u);
    // 128 is one above the int8 limit; the field keeps 0 and does not wrap to -128.
    EXPECT_EQ(back->i8, 0);
}

}  // namespace
}  // namespace GameFrame
