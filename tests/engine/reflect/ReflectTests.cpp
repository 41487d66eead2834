/*
 * Checks that reflected enums and fields expose the names, kinds and values of the C++
 * declarations behind them. Holder supplies a nested enum and a const field, while the shared test
 * types supply the wider range of field types. Descriptors come from TypeOf, FindField or
 * ValueInfoOf and are then compared by kind, by type name or by address. The address checks rely
 * on TypeOf handing back the same descriptor for a type each time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/Reflect.h"
#include "tests/engine/reflect/ReflectTestTypes.h"

namespace engine {
namespace {

struct Holder {
    enum class Mood { Calm, Angry };
    REFLECT_NESTED_ENUM(Mood, "Game.Holder+Mood", Calm, Angry)

    Mood mood = Mood::Calm;
    const int fixed = 4;
    REFLECT_ROOT(Holder, "Game.Holder", FIELD(mood), FIELD(fixed))
};
REFLECT_DEFINE(Holder)

TEST(Reflect, TypedEnumHelpersUseTheDeclaredNames) {
    EXPECT_EQ(EnumName(game::Quality::Mid), "Mid");
    EXPECT_EQ(EnumName(game::SlotFeet), "SlotFeet");
    game::Quality quality = game::Quality::Low;
    EXPECT_TRUE(TryParseEnum("High", quality));
    EXPECT_EQ(quality, game::Quality::High);
    EXPECT_FALSE(TryParseEnum("Nope", quality));
    // A failed parse leaves the output untouched, so the High stored by the earlier success is
    // still there.
    EXPECT_EQ(quality, game::Quality::High);
    game::Slot slot = game::SlotHead;
    // Numeric text can fail too: 1000 is refused for Slot and the variable keeps SlotHead.
    EXPECT_FALSE(TryParseEnum("1000", slot));
    EXPECT_EQ(slot, game::SlotHead);
}

TEST(Reflect, NestedEnumsAreDeclaredInsideTheirClass) {
    EXPECT_EQ(TypeOf<Holder::Mood>().FullName(), "Game.Holder+Mood");
    EXPECT_EQ(EnumName(Holder::Mood::Angry), "Angry");
    EXPECT_EQ(TypeRegistry::Find("Game.Holder+Mood"), &TypeOf<Holder::Mood>());
}

TEST(Reflect, ConstFieldsAreReadOnly) {
    Holder holder;
    const FieldInfo* fixed = TypeOf<Holder>().FindField("fixed");
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->IsReadOnly());
    EXPECT_EQ(fixed->GetValue(&holder).Get<int>(), 4);
    // The boxed 5 is an int like the field, so the value's type is no reason for refusal. The
    // write reports false and the stored 4 survives.
    EXPECT_FALSE(fixed->SetValue(&holder, Box(5)));
    EXPECT_EQ(holder.fixed, 4);
}

TEST(Reflect, FieldKindsAndTypeNames) {
    struct Case {
        const char* field;
        FieldKind kind;
        const char* typeName;
    };
    const Case cases[] = {
        {"i32", FieldKind::Int32, "int"},
        {"i64", FieldKind::Int64, "long"},
        {"f", FieldKind::Float, "float"},
        {"d", FieldKind::Double, "double"},
        {"flag", FieldKind::Bool, "bool"},
        {"text", FieldKind::String, "string"},
        {"quality", FieldKind::Enum, "Game.Quality"},
        {"money", FieldKind::BigInteger, "BigInteger"},
        {"prices", FieldKind::List, "List<int>"},
        {"inners", FieldKind::List, "List<Game.Inner>"},
        {"bonus", FieldKind::Map, "Dictionary<string, int>"},
        {"names", FieldKind::Map, "Dictionary<int, string>"},
        {"maybe", FieldKind::Optional, "int?"},
        {"maybeInner", FieldKind::Optional, "Game.Inner?"},
        {"inner", FieldKind::Record, "Game.Inner"},
        {"grid", FieldKind::List, "List<List<string>>"},
        {"id", FieldKind::Int32, "int"},
    };
    const TypeInfo& type = TypeOf<game::Everything>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldInfo* field = type.FindField(c.field);
        // ASSERT leaves the whole test at the first missing field, which also keeps the lines
        // below from dereferencing null.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Kind(), c.kind);
        EXPECT_EQ(field->TypeName(), c.typeName);
    }
}

TEST(Reflect, ContainerFieldsDescribeTheirElements) {
    const TypeInfo& type = TypeOf<game::Everything>();
    const FieldInfo& bonus = *type.FindField("bonus");
    EXPECT_EQ(bonus.Key()->Kind(), FieldKind::String);
    EXPECT_EQ(bonus.Element()->Kind(), FieldKind::Int32);
    EXPECT_EQ(type.FindField("inners")->Element()->Type(), &TypeOf<game::Inner>());
    EXPECT_EQ(type.FindField("maybeInner")->Element()->Type(), &TypeOf<game::Inner>());
    EXPECT_EQ(type.FindField("inner")->FieldType(), &TypeOf<game::Inner>());
    EXPECT_EQ(type.FindField("quality")->FieldType(), &TypeOf<game::Quality>());
    // Descriptors nest: grid is a list of lists of strings, so two Element() steps reach String.
    EXPECT_EQ(type.FindField("grid")->Element()->Element()->Kind(), FieldKind::String);
    // A list has no key descriptor, so Key() must be checked for null before use on a field of
    // unknown kind.
    EXPECT_EQ(type.FindField("prices")->Key(), nullptr);
}

TEST(Reflect, TypesOutsideTheMappingAreOther) {
    EXPECT_EQ(ValueInfoOf<std::vector<bool>>().Kind(), FieldKind::Other);
    EXPECT_EQ(ValueInfoOf<char>().Kind(), FieldKind::Other);
    // The extra parentheses keep the comma in the map's template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ValueInfoOf<std::map<double, int>>().Kind()), FieldKind::Other);
    EXPECT_EQ(ValueInfoOf<game::Tagged>().Kind(), FieldKind::Other);
    EXPECT_EQ(ValueInfoOf<game::Plain>().Kind(), FieldKind::Enum);
    // Kind Enum does not promise a descriptor: Plain is recognised as an enum, yet its Type() is
    // null.
    EXPECT_EQ(ValueInfoOf<game::Plain>().Type(), nullptr);
}

}  // namespace
}  // namespace engine
