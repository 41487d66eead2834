/*
 * Pins down the behaviour of Box, a holder for one value of whatever type it was given. Lookups go
 * by exact type, with no implicit step from enum to int or from derived to base, and only
 * TryConvert moves between number kinds. The tests also fix the text and type names a box reports,
 * which follow C# forms and the names registered through reflection.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "tests/engine/reflect/ReflectTestTypes.h"

namespace engine {
namespace {

struct Unreflected {
    int x = 0;
};

TEST(Box, KeepsTheExactType) {
    const Box enumBox(game::Quality::High);
    EXPECT_TRUE(enumBox.Is<game::Quality>());
    EXPECT_FALSE(enumBox.Is<int>());
    EXPECT_EQ(enumBox.TryGet<int>(), nullptr);

    const Box intBox(5);
    EXPECT_TRUE(intBox.Is<int>());
    EXPECT_FALSE(intBox.Is<int64_t>());
    EXPECT_FALSE(intBox.Is<game::Quality>());

    // ShopConfig derives from BaseConfig, yet the box answers only to the type that was stored.
    const Box derived(game::ShopConfig{});
    EXPECT_TRUE(derived.Is<game::ShopConfig>());
    EXPECT_FALSE(derived.Is<game::BaseConfig>());
}

TEST(Box, StoresTextLiteralsAsStrings) {
    // Stored as a std::string, not as a const char pointer, so the box owns its text.
    const Box literal("coins");
    ASSERT_TRUE(literal.Is<std::string>());
    EXPECT_EQ(literal.Get<std::string>(), "coins");
    EXPECT_TRUE(Box(std::string_view("v")).Is<std::string>());
}

TEST(Box, GetOfTheWrongTypeThrowsAndTryGetGivesNull) {
    const Box box(std::string("x"));
    EXPECT_THROW(box.Get<int>(), std::bad_any_cast);
    EXPECT_EQ(box.TryGet<int>(), nullptr);
    ASSERT_NE(box.TryGet<std::string>(), nullptr);
    EXPECT_EQ(*box.TryGet<std::string>(), "x");
}

TEST(Box, EmptyBoxHoldsNothing) {
    const Box empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.Is<int>());
    EXPECT_EQ(empty.Data(), nullptr);
    EXPECT_EQ(empty.ToString(), "");
    // A box holding zero is not an empty box.
    EXPECT_FALSE(Box(0).IsEmpty());
}

TEST(Box, FirstOfTypeMatchesExactTypeInOrder) {
    // Two ints and two Quality values make the order visible: the first of each, 7 and Mid, has to
    // win over 8 and High.
    const BoxArray args{7, game::Quality::Mid, std::string("a"), 8, game::Quality::High};
    ASSERT_NE(FirstOfType<int>(args), nullptr);
    EXPECT_EQ(*FirstOfType<int>(args), 7);
    ASSERT_NE(FirstOfType<game::Quality>(args), nullptr);
    EXPECT_EQ(*FirstOfType<game::Quality>(args), game::Quality::Mid);
    EXPECT_EQ(*FirstOfType<std::string>(args), "a");
    // The ints 7 and 8 are no match for int64_t, since no conversion is tried.
    EXPECT_EQ(FirstOfType<int64_t>(args), nullptr);
    EXPECT_EQ(FirstOfType<int>(BoxArray{}), nullptr);
}

TEST(Box, TypeNameUsesReflectedFullNames) {
    EXPECT_EQ(Box(game::Inner{}).TypeName(), "Game.Inner");
    EXPECT_EQ(Box(game::Quality::Low).TypeName(), "Game.Quality");
    // The expected text is the string passed to REFLECT, letter for letter, not the C++ struct
    // name, so the two must change together.
    EXPECT_EQ(Box(gameframe::VersionModule{}).TypeName(), "GameFrame.VersionMondule");
    EXPECT_EQ(Box(5).TypeName(), "int");
    EXPECT_EQ(Box(std::vector<std::string>{}).TypeName(), "List<string>");
    EXPECT_EQ(Box(std::map<std::string, game::Inner>{}).TypeName(), "Dictionary<string, Game.Inner>");
    // An unregistered type has no fixed name to expect, so only the presence of its identifier is
    // checked.
    EXPECT_NE(Box(Unreflected{}).TypeName().find("Unreflected"), std::string::npos);
}

TEST(Box, ToStringUsesCSharpDefaultText) {
    struct Case {
        Box box;
        const char* expected;
    };
    // Less obvious rows: uint8_t prints as a number, not a character; a third stops at 15 digits;
    // Quality 42 has no listed name and falls back to its number; Plain is not reflected, so B
    // gives 1; a record gives its type name.
    const Case cases[] = {
        {Box(42), "42"},
        {Box(int64_t{-9000000000}), "-9000000000"},
        {Box(uint8_t{200}), "200"},
        {Box(true), "True"},
        {Box(false), "False"},
        {Box("text"), "text"},
        {Box(0.5f), "0.5"},
        {Box(0.1f), "0.1"},
        {Box(2.25), "2.25"},
        {Box(1e7f), "1E+07"},
        {Box(1.0 / 3.0), "0.333333333333333"},
        {Box(game::Quality::High), "High"},
        {Box(static_cast<game::Quality>(42)), "42"},
        {Box(game::Plain::B), "1"},
        {Box(BigInteger::Pow(10, 25)), "10000000000000000000000000"},
        {Box(game::Inner{}), "Game.Inner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.box.ToString(), c.expected);
    }
}

TEST(Box, TryConvertChangesNumberKindsOnlyWhenTheValueFits) {
    int32_t i32 = -1;
    EXPECT_TRUE(Box(int64_t{123}).TryConvert(i32));
    EXPECT_EQ(i32, 123);
    // The low 32 bits of 1 << 40 and of 1 << 63 are all zero, so a plain cast would quietly give
    // 0; the range check has to refuse both.
    EXPECT_FALSE(Box(int64_t{1} << 40).TryConvert(i32));
    EXPECT_FALSE(Box(uint64_t{1} << 63).TryConvert(i32));
    EXPECT_TRUE(Box(4.0).TryConvert(i32));
    EXPECT_EQ(i32, 4);
    EXPECT_FALSE(Box(4.5).TryConvert(i32));
    EXPECT_FALSE(Box(true).TryConvert(i32));
    EXPECT_FALSE(Box("4").TryConvert(i32));
    EXPECT_FALSE(Box(game::Quality::High).TryConvert(i32));
    // The refused conversions since the 4.0 case have left the target untouched.
    EXPECT_EQ(i32, 4);

    uint8_t small = 0;
    EXPECT_FALSE(Box(-1).TryConvert(small));
    EXPECT_FALSE(Box(256).TryConvert(small));
    EXPECT_TRUE(Box(255).TryConvert(small));

    float f = 0;
    EXPECT_TRUE(Box(3).TryConvert(f));
    EXPECT_EQ(f, 3.0f);
    EXPECT_FALSE(Box(1e300).TryConvert(f));

    BigInteger big;
    EXPECT_TRUE(Box(uint64_t{18446744073709551615ULL}).TryConvert(big));
    EXPECT_EQ(big.ToString(), "18446744073709551615");
    EXPECT_TRUE(Box(1e20).TryConvert(big));
    EXPECT_EQ(big.ToString(), "100000000000000000000");
    int64_t i64 = 0;
    EXPECT_FALSE(Box(BigInteger::Pow(10, 20)).TryConvert(i64));

    game::Quality quality = game::Quality::Low;
    // High follows Mid = 5, so 6 is High.
    EXPECT_TRUE(Box(6).TryConvert(quality));
    EXPECT_EQ(quality, game::Quality::High);
    game::Slot slot = game::SlotHead;
    // Slot is stored in an int8_t, whose largest value is 127.
    EXPECT_FALSE(Box(300).TryConvert(slot));

    bool flag = false;
    EXPECT_FALSE(Box(1).TryConvert(flag));
    EXPECT_TRUE(Box(true).TryConvert(flag));
}

TEST(Box, CopiesShareNothing) {
    std::vector<int> source{1, 2};
    const Box box(source);
    // Neither growing the source nor replacing the copy may show through in the first box.
    source.push_back(3);
    Box copy = box;
    copy = Box(std::vector<int>{9});
    EXPECT_EQ(box.Get<std::vector<int>>(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine
