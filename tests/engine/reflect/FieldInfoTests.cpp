/*
 * Checks reading and writing record fields through their reflected descriptions. GetValue wraps a
 * field in a Box of its exact type, and SetValue takes a Box, converts it if the field allows and
 * reports success. A refused value leaves the field as it was. Together the two calls can copy a
 * whole record without naming its members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/FieldInfo.h"
#include "tests/engine/reflect/ReflectTestTypes.h"

namespace engine {
namespace {

// The name must be a registered field of Everything, because the lookup result is dereferenced
// without a check.
const FieldInfo& Field(const char* name) {
    return *TypeOf<game::Everything>().FindField(name);
}

TEST(FieldInfo, GetValueBoxesTheFieldsExactType) {
    game::Everything value;
    value.i64 = 5;
    value.quality = game::Quality::Mid;
    value.prices = {1, 2};
    EXPECT_TRUE(Field("i64").GetValue(&value).Is<int64_t>());
    EXPECT_EQ(Field("i64").GetValue(&value).Get<int64_t>(), 5);
    EXPECT_TRUE(Field("quality").GetValue(&value).Is<game::Quality>());
    EXPECT_EQ(Field("prices").GetValue(&value).Get<std::vector<int>>(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Field("inner").GetValue(&value).Is<game::Inner>());
}

TEST(FieldInfo, SetValueConvertsBetweenNumberKindsWhenTheValueFits) {
    struct Case {
        const char* field;
        Box value;
        bool ok;
        const char* after;
    };
    // The last column is the field's text afterwards; for refused values it is the default of a
    // fresh record. Numbers must fit exactly: 3.0 goes into i32 but 3.5 does not, and 10 to the
    // 19th exceeds the int64_t maximum of about 9.22e18. Enums convert one way only: the int 6
    // becomes High, but High does not become an int, nor does a Plain become a Quality.
    const Case cases[] = {
        {"i32", Box(int64_t{77}), true, "77"},
        {"i32", Box(int64_t{1} << 40), false, "0"},
        {"i32", Box(3.0), true, "3"},
        {"i32", Box(3.5), false, "0"},
        {"i32", Box(BigInteger(12)), true, "12"},
        {"i32", Box(true), false, "0"},
        {"i32", Box("12"), false, "0"},
        {"i32", Box(game::Quality::High), false, "0"},
        {"i64", Box(9), true, "9"},
        {"i64", Box(BigInteger::Pow(10, 19)), false, "0"},
        {"d", Box(7), true, "7"},
        {"f", Box(0.5), true, "0.5"},
        {"f", Box(1e300), false, "0"},
        {"money", Box(int64_t{-5}), true, "-5"},
        {"money", Box(2.5), false, "0"},
        {"quality", Box(6), true, "High"},
        {"quality", Box(game::Quality::Mid), true, "Mid"},
        {"quality", Box(game::Plain::B), false, "Low"},
        {"flag", Box(1), false, "False"},
        {"text", Box("hello"), true, "hello"},
        {"text", Box(5), false, ""},
        {"maybe", Box(4), true, "4"},
        {"maybe", Box(4.5), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.value.TypeName() + " " + c.value.ToString());
        game::Everything value;
        const FieldInfo& field = Field(c.field);
        EXPECT_EQ(field.SetValue(&value, c.value), c.ok);
        const Box now = field.GetValue(&value);
        // An optional is read straight from the record, so that an empty one compares as empty
        // text.
        const std::string text = field.Kind() == FieldKind::Optional
                                     ? (value.maybe ? std::to_string(*value.maybe) : "")
                                     : now.ToString();
        EXPECT_EQ(text, c.after);
    }
}

TEST(FieldInfo, ContainerAndRecordFieldsTakeOnlyTheirOwnType) {
    game::Everything value;
    EXPECT_TRUE(Field("prices").SetValue(&value, Box(std::vector<int>{4, 5})));
    EXPECT_EQ(value.prices, (std::vector<int>{4, 5}));
    // Elements are not converted one by one: a vector of int64_t is refused whole, even though 6
    // would fit an int.
    EXPECT_FALSE(Field("prices").SetValue(&value, Box(std::vector<int64_t>{6})));
    EXPECT_EQ(value.prices, (std::vector<int>{4, 5}));
    EXPECT_TRUE(Field("inner").SetValue(&value, Box(game::Inner{3, "x"})));
    EXPECT_EQ(value.inner, (game::Inner{3, "x"}));
    EXPECT_FALSE(Field("inner").SetValue(&value, Box(game::BaseConfig{})));
}

TEST(FieldInfo, AnEmptyBoxClearsAnOptional) {
    game::Everything value;
    value.maybe = 3;
    EXPECT_TRUE(Field("maybe").SetValue(&value, Box()));
    EXPECT_FALSE(value.maybe.has_value());
    // Only the optional accepts an empty box; a plain int has no empty state.
    EXPECT_FALSE(Field("i32").SetValue(&value, Box()));
}

TEST(FieldInfo, CopiesRowsPositionallyBetweenTypes) {
    // Channel rows are copied field by field in declaration order.
    game::ShopConfig source;
    source.price = 10;
    source.prices = {1};
    source.quality = game::Quality::High;
    source.id = 2;
    source.note = "n";
    game::ShopConfig target;
    // The list includes the inherited id and note. BaseConfig does not start at the address of a
    // ShopConfig, so access to those two has to allow for the offset from the complete object
    // passed in.
    const std::vector<FieldInfo>& fields = TypeOf<game::ShopConfig>().Fields();
    for (const FieldInfo& field : fields) EXPECT_TRUE(field.SetValue(&target, field.GetValue(&source)));
    EXPECT_EQ(target.price, 10);
    EXPECT_EQ(target.prices, source.prices);
    EXPECT_EQ(target.quality, game::Quality::High);
    EXPECT_EQ(target.id, 2);
    EXPECT_EQ(target.note, "n");
}

}  // namespace
}  // namespace engine
