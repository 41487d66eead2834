/*
 * Checks the mapping between reflected values and JSON, in both directions and at the limits of
 * each kind. Writing follows the declared field order, with a type's own fields before inherited
 * ones. Reading starts from an existing record: absent keys leave fields alone, and a value that
 * does not fit is reported by its path while the rest is still read. Text that does not parse
 * changes nothing. Floats get their own tests, which compare bit patterns, and the last tests
 * cover types found by name, bare lists and enums, and small integers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/JsonValue.h"
#include "tests/engine/reflect/ReflectTestTypes.h"

namespace engine {
namespace {

// Gives every field, inherited ones included, a value unlike its default, so a field lost on the
// way shows up in the comparison. Several are chosen to be awkward: quotes and a line break, a
// number past 64 bits, a negative map key, an empty inner list and keys out of alphabetical order.
game::Everything FullRecord() {
    game::Everything value;
    value.id = 9;
    value.note = "base \"quoted\" \u00e9";
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not be
    // an int expression.
    value.i32 = -2147483647 - 1;
    value.i64 = 9223372036854775807;
    value.f = 0.1f;
    value.d = 1.0 / 3.0;
    value.flag = true;
    value.text = "line\nbreak";
    value.quality = game::Quality::High;
    value.money = BigInteger::Parse("-123456789012345678901234567890");
    value.prices = {3, 1, 2};
    value.inners = {{1, "a"}, {2, "b"}};
    value.bonus = {{"zeta", 1}, {"alpha", 2}};
    value.names = {{-1, "minus"}, {10, "ten"}};
    value.byKey = {{"k", {5, "five"}}};
    // A present zero, which must not come back as an empty optional.
    value.maybe = 0;
    value.maybeInner = game::Inner{7, "seven"};
    value.inner = {8, "eight"};
    value.grid = {{"a", "b"}, {}, {"c"}};
    value.perQuality = {{game::Quality::Mid, 1}};
    return value;
}

TEST(Json, RecordWithEveryKindRoundTripsThroughText) {
    const game::Everything original = FullRecord();
    for (bool pretty : {false, true}) {
        for (bool enumNames : {false, true}) {
            SCOPED_TRACE(std::string(pretty ? "pretty" : "compact") + (enumNames ? ", enum names" : ""));
            // Reading takes no options, so it must accept enums both as numbers and as names.
            const std::string text = ToJsonText(original, pretty, JsonOptions{enumNames});
            game::Everything copy;
            std::vector<std::string> failed;
            EXPECT_TRUE(FromJsonText(text, copy, &failed)) << text;
            EXPECT_TRUE(failed.empty());
            EXPECT_EQ(copy, original) << text;
        }
    }
}

TEST(Json, WritesFieldsInDeclarationOrderWithTheirJsonForms) {
    game::ShopConfig shop;
    shop.price = 5;
    shop.prices = {1, 2};
    shop.quality = game::Quality::Mid;
    shop.id = 3;
    shop.note = "x";
    // The fields of ShopConfig come first, then id and note from its base. Mid is written as its
    // value 5, not its position 1.
    EXPECT_EQ(ToJsonText(shop), R"({"price":5,"prices":[1,2],"quality":5,"id":3,"note":"x"})");
    EXPECT_EQ(ToJson(shop, JsonOptions{true})["quality"], "Mid");

    game::Everything value;
    value.f = 0.1f;
    value.money = BigInteger::Pow(10, 30);
    value.perQuality = {{game::Quality::High, 2}};
    const Json json = ToJson(value);
    // Position 1 is directly after the opening brace, which makes i32 the first key.
    EXPECT_EQ(json.dump().find("\"i32\""), 1u);
    // The shortest text that reads back to the same float is expected, not the digits of the float
    // widened to double.
    EXPECT_EQ(json["f"].dump(), "0.1");
    // Big integers are written as strings, so all 31 digits survive.
    EXPECT_EQ(json["money"], "1000000000000000000000000000000");
    EXPECT_TRUE(json["maybe"].is_null());
    // JSON keys are text, so an enum key becomes its number in quotes, or its name when names are
    // asked for.
    EXPECT_EQ(json["perQuality"].dump(), R"({"6":2})");
    EXPECT_EQ(ToJson(value, JsonOptions{true})["perQuality"].dump(), R"({"High":2})");
}

TEST(Json, MapsKeepTheirOwnOrder) {
    game::Everything value;
    value.bonus = {{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
    EXPECT_EQ(ToJson(value)["bonus"].dump(), R"({"zeta":1,"alpha":2,"mid":3})");
    game::Everything copy;
    // Reading must keep the order as well: b comes before a in the text and stays first.
    ASSERT_TRUE(FromJsonText(R"({"bonus":{"b":1,"a":2}})", copy));
    ASSERT_EQ(copy.bonus.size(), 2u);
    EXPECT_EQ(copy.bonus.begin()->first, "b");
}

TEST(Json, MissingFieldsKeepTheirValuesAndUnknownKeysAreIgnored) {
    game::ShopConfig shop;
    shop.price = 42;
    shop.note = "keep";
    ASSERT_TRUE(FromJsonText(R"({"id": 7, "unknown": [1, 2]})", shop));
    EXPECT_EQ(shop.id, 7);
    EXPECT_EQ(shop.price, 42);
    EXPECT_EQ(shop.note, "keep");
}

struct ScalarCase {
    const char* field;
    const char* json;
    bool ok;
};

TEST(Json, ScalarFieldsAcceptOnlyValuesOfTheirKindThatFit) {
    // Each row is read as the only key of an object into a fresh record. Whole numbers may be
    // written with a fraction part or exponent if the value is integral and in range, so 5.0 suits
    // i32 but 5.5 and 1e20 do not. A money field also takes digits in a string, with spaces around
    // them. An enum takes its number, that number as text, or its name with exact case. A null
    // suits text and optionals but not i32.
    const ScalarCase cases[] = {
        {"i32", "2147483647", true},
        {"i32", "-2147483648", true},
        {"i32", "2147483648", false},
        {"i32", "-2147483649", false},
        {"i32", "1e20", false},
        {"i32", "5.0", true},
        {"i32", "5.5", false},
        {"i32", "\"5\"", false},
        {"i32", "true", false},
        {"i32", "null", false},
        {"i64", "9223372036854775807", true},
        {"i64", "9223372036854775808", false},
        {"i64", "-9223372036854775808", true},
        {"f", "3.5", true},
        {"f", "1e39", false},
        {"f", "7", true},
        {"d", "1e300", true},
        {"d", "\"1\"", false},
        {"flag", "false", true},
        {"flag", "1", false},
        {"text", "\"t\"", true},
        {"text", "null", true},
        {"text", "3", false},
        {"money", "\"123456789012345678901234567890\"", true},
        {"money", "\" -42 \"", true},
        {"money", "18446744073709551615", true},
        {"money", "1e20", true},
        {"money", "1.5", false},
        {"money", "\"12x\"", false},
        {"money", "[]", false},
        {"quality", "5", true},
        {"quality", "\"High\"", true},
        {"quality", "\"6\"", true},
        {"quality", "\"high\"", false},
        {"quality", "1e20", false},
        {"quality", "2.5", false},
        {"prices", "[1, 2]", true},
        {"prices", "{}", false},
        {"bonus", "{\"a\": 1}", true},
        {"bonus", "[1]", false},
        {"maybe", "null", true},
        {"maybe", "3", true},
        {"maybe", "\"3\"", false},
        {"inner", "{\"count\": 1}", true},
        {"inner", "3", false},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.json);
        game::Everything value;
        std::vector<std::string> failed;
        const bool ok = FromJsonText(std::string("{\"") + c.field + "\": " + c.json + "}", value, &failed);
        EXPECT_EQ(ok, c.ok);
        // A failure names exactly the field concerned, and a success names nothing.
        EXPECT_EQ(failed, c.ok ? std::vector<std::string>{} : std::vector<std::string>{c.field});
    }
}

// Copying the bytes reads the representation without breaking aliasing rules. Comparing bits also
// tells 0 from -0, which compare equal as floats.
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

// A float field reads the float nearest its text, though the parser hands over a double: the
// writer's shortest texts whose double lies halfway between two floats, float's largest (a double
// just above it) and texts past it.
TEST(Json, AFloatFieldReadsTheFloatNearestItsText) {
    const struct {
        const char* text;
        std::optional<uint32_t> bits;  // none: the field does not fit
    } cases[] = {
        {"7.038531e-26", 0x15ae43fdu},
        {"-7.038531e-26", 0x95ae43fdu},
        {"3.4028235e+38", 0x7f7fffffu},
        {"-3.4028235e+38", 0xff7fffffu},
        {"3.4028236e38", std::nullopt},
        {"1e39", std::nullopt},
        {"1e-45", 0x00000001u},
        {"1e-50", 0x00000000u},
        {"0.1", 0x3dcccccdu},
        {"0.10000000149011612", 0x3dcccccdu},
        {"16777217", 0x4b800000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game::Everything value;
        std::vector<std::string> failed;
        const bool ok = FromJsonText(std::string("{\"f\": ") + c.text + "}", value, &failed);
        EXPECT_EQ(ok, c.bits.has_value());
        if (c.bits) {
            EXPECT_EQ(BitsOf(value.f), *c.bits) << value.f;
        } else {
            EXPECT_EQ(failed, std::vector<std::string>{"f"});
        }
    }
}

// Every float written reads back to the same bits: a sweep across the bit patterns and the
// edges of each binade, both signs.
TEST(Json, EveryWrittenFloatReadsBackToTheSameBits) {
    std::vector<float> values;
    // The counter is 64 bits wide because a 32-bit one could never exceed 0xffffffff and the loop
    // would not end. The step gives about 143,000 patterns spread over the whole range.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 30011) {
        const float value = FloatOf(static_cast<uint32_t>(bits));
        // Infinities and NaNs are skipped, since JSON has no number for them.
        if (std::isfinite(value)) values.push_back(value);
    }
    // Exponent 255 is left out because it holds only infinities and NaNs.
    for (uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (uint32_t sign : {0u, 0x80000000u}) {
            const uint32_t low = sign | (exponent << 23);
            // The first two, middle two and last two floats of the binade. For exponent 127 they
            // run from 1.0 (0x3f800000) to the float just below 2 (0x3fffffff); exponent 0 covers
            // zero and the subnormals.
            for (uint32_t bits : {low, low + 1, low + 0x3fffff, low + 0x400000, low + 0x7ffffe, low + 0x7fffff})
                values.push_back(FloatOf(bits));
        }
    }
    values.push_back(FloatOf(0x15ae43fdu));
    std::vector<float> back;
    std::vector<std::string> failed;
    EXPECT_TRUE(FromJsonText(ToJsonText(values), back, &failed));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(failed.empty()) << failed.size() << " values did not fit, the first " << failed.front();
    ASSERT_EQ(back.size(), values.size());
    int differ = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (BitsOf(back[i]) == BitsOf(values[i])) continue;
        // Only the first five mismatches are printed, while the total is still counted for the
        // check below.
        if (++differ <= 5) ADD_FAILURE() << std::hex << "0x" << BitsOf(values[i]) << " read back as 0x" << BitsOf(back[i]);
    }
    EXPECT_EQ(differ, 0) << "of " << values.size() << " floats";
}

TEST(Json, ABadFieldFailsAloneAndTheRestAreRead) {
    game::Everything value;
    value.i32 = 11;
    value.text = "before";
    std::vector<std::string> failed;
    const char* text = R"({
        "i32": 1e20,
        "i64": 12,
        "text": 5,
        "flag": true,
        "quality": "High",
        "money": 123,
        "prices": [1, "x", 3],
        "bonus": {"a": 1, "b": 2.5},
        "names": {"x": "bad key", "2": "two"},
        "inner": {"count": "no", "label": "kept"},
        "inners": [{"count": 1}, {"count": 1e10}],
        "perQuality": {"Mid": 1, "Huge": 2},
        "id": 4
    })";
    EXPECT_FALSE(FromJsonText(text, value, &failed));
    // Paths come in the order the record declares its fields, not in text order: inners is
    // reported before bonus although the text has it later. List items are named by index, map
    // entries by key, and nested fields after a dot.
    EXPECT_EQ(failed, (std::vector<std::string>{"i32", "text", "prices[1]", "inners[1].count", "bonus[b]",
                                                "names[x]", "inner.count", "perQuality[Huge]"}));
    EXPECT_EQ(value.i32, 11);
    EXPECT_EQ(value.text, "before");
    EXPECT_EQ(value.i64, 12);
    EXPECT_TRUE(value.flag);
    EXPECT_EQ(value.quality, game::Quality::High);
    EXPECT_EQ(value.money, 123);
    // The bad element keeps its place as 0, so later elements do not shift.
    EXPECT_EQ(value.prices, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(value.bonus.size(), 2u);
    // A bad key drops its entry, unlike bonus above, where a bad value under a good key still
    // leaves the entry in the map.
    EXPECT_EQ(value.names, (std::map<int, std::string>{{2, "two"}}));
    EXPECT_EQ(value.inner, (game::Inner{0, "kept"}));
    EXPECT_EQ(value.inners.size(), 2u);
    EXPECT_EQ(value.perQuality, (std::map<game::Quality, int>{{game::Quality::Mid, 1}}));
    EXPECT_EQ(value.id, 4);
}

TEST(Json, MalformedTextIsRejectedWithoutChangingTheRecord) {
    game::ShopConfig shop;
    shop.price = 3;
    // The last text holds a complete object with price 1, yet price must stay 3: the whole text
    // has to parse before any field is written.
    for (const char* text : {"", "{", "{\"price\": }", "[1,", "not json", "{\"price\": 1} trailing"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FromJsonText(text, shop));
        EXPECT_EQ(shop.price, 3);
    }
    // Valid JSON, but a list cannot fill a record.
    EXPECT_FALSE(FromJsonText("[1, 2]", shop));
}

TEST(Json, DynamicFormsWorkFromTheTypeFoundByName) {
    const TypeInfo* type = TypeRegistry::Find("Game.Config.SaleConfig");
    ASSERT_NE(type, nullptr);
    std::shared_ptr<void> object = type->Create();
    ASSERT_TRUE(FromJson(*type, Json::parse(R"({"discount": 0.25, "price": 8, "id": 2, "note": "n"})"),
                         object.get()));
    // The pointer carries no type, so this cast is right only because the object was created as a
    // SaleConfig.
    const auto* sale = static_cast<const game::SaleConfig*>(object.get());
    EXPECT_EQ(sale->discount, 0.25f);
    EXPECT_EQ(sale->price, 8);
    EXPECT_EQ(sale->id, 2);
    EXPECT_EQ(DumpJson(ToJson(*type, object.get())),
              R"({"discount":0.25,"price":8,"prices":[],"quality":0,"id":2,"note":"n"})");

    // Through a base pointer, the complete object is what the dynamic forms take.
    std::shared_ptr<game::BaseConfig> config = type->CreateAs<game::BaseConfig>();
    config->id = 5;
    const TypeInfo* runtime = RuntimeTypeOf(*config);
    ASSERT_EQ(runtime, type);
    EXPECT_EQ(ToJson(*runtime, MostDerived(config.get()))["id"], 5);
}

TEST(Json, ValuesOtherThanRecordsMapToo) {
    const std::vector<game::Inner> list{{1, "a"}};
    EXPECT_EQ(ToJsonText(list), R"([{"count":1,"label":"a"}])");
    std::vector<game::Inner> back;
    EXPECT_TRUE(FromJsonText(R"([{"count":2}])", back));
    // The label is absent from the text, so the new element has its default, an empty string.
    EXPECT_EQ(back, (std::vector<game::Inner>{{2, ""}}));
    EXPECT_EQ(ToJsonText(game::Quality::Mid), "5");
    const game::Quality quality = game::Quality::High;
    EXPECT_EQ(ToJson(TypeOf<game::Quality>(), &quality), 6);
}

// Covers the integer widths that Everything does not have. The 8-bit types are character types in
// C++, so they could easily be written as characters instead of numbers.
struct SmallInts {
    int8_t i8 = 0;
    int16_t i16 = 0;
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    REFLECT_ROOT(SmallInts, "Test.Engine.SmallInts", FIELD(i8), FIELD(i16), FIELD(u8), FIELD(u16), FIELD(u32),
                 FIELD(u64))
};
REFLECT_DEFINE(SmallInts)

TEST(JsonMapping, SmallAndUnsignedIntegersAreWrittenAndReadAsNumbers) {
    SmallInts v;
    v.i8 = -128;
    v.i16 = 32767;
    v.u8 = 200;
    v.u16 = 65535;
    v.u32 = 4294967295u;
    v.u64 = 18446744073709551615ull;
    const std::string text = ToJsonText(v);
    EXPECT_EQ(text, R"({"i8":-128,"i16":32767,"u8":200,"u16":65535,"u32":4294967295,"u64":18446744073709551615})");
    SmallInts back;
    ASSERT_TRUE(FromJsonText(text, back));
    EXPECT_EQ(back.i8, -128);
    EXPECT_EQ(back.i16, 32767);
    EXPECT_EQ(back.u8, 200);
    EXPECT_EQ(back.u32, 4294967295u);
    EXPECT_EQ(back.u64, 18446744073709551615ull);

    SmallInts wrong;
    std::vector<std::string> failed;
    EXPECT_FALSE(FromJsonText(R"({"u8":256,"i8":-129,"u16":-1,"u32":"7"})", wrong, &failed));
    // Again in declaration order: i8 precedes u8 although the text has them the other way round.
    // The string "7" is refused even though its number would fit.
    EXPECT_EQ(failed, (std::vector<std::string>{"i8", "u8", "u16", "u32"}));
}

}  // namespace
}  // namespace engine
