/*
 * Exercises type descriptors from names and inheritance through object creation, field access and
 * enum conversion. The central chain is SaleConfig, ShopConfig, BaseConfig: fields are gathered
 * along it, and objects made from the most derived descriptor can be viewed as a base. Because
 * BaseConfig does not start at the object's own address, creation and field access both have to
 * apply an offset. Enum descriptors use the same type but carry members instead of fields and
 * cannot create objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "tests/engine/reflect/ReflectTestTypes.h"

namespace engine {
namespace {

struct Loose {
    // The name has no dot, so the whole of it becomes Name() and Namespace() is empty.
    REFLECT_ROOT(Loose, "Loose")
};
REFLECT_DEFINE(Loose)

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo& field : type.Fields()) names.push_back(field.Name());
    return names;
}

TEST(TypeInfo, SplitsTheFullNameIntoNamespaceAndName) {
    const TypeInfo& shop = TypeOf<game::ShopConfig>();
    EXPECT_EQ(shop.FullName(), "Game.Config.ShopConfig");
    EXPECT_EQ(shop.Name(), "ShopConfig");
    EXPECT_EQ(shop.Namespace(), "Game.Config");
    EXPECT_EQ(TypeOf<Loose>().Name(), "Loose");
    EXPECT_EQ(TypeOf<Loose>().Namespace(), "");
    EXPECT_EQ(TypeOf<game::Quality>().FullName(), "Game.Quality");
}

TEST(TypeInfo, ListsOwnFieldsFirstThenInheritedOnes) {
    EXPECT_EQ(FieldNames(TypeOf<game::BaseConfig>()), (std::vector<std::string>{"id", "note"}));
    EXPECT_EQ(FieldNames(TypeOf<game::ShopConfig>()),
              (std::vector<std::string>{"price", "prices", "quality", "id", "note"}));
    // Each level puts its own fields before those of its base: discount, then ShopConfig's three,
    // then BaseConfig's id and note. The tag member from Tagged is not listed.
    EXPECT_EQ(FieldNames(TypeOf<game::SaleConfig>()),
              (std::vector<std::string>{"discount", "price", "prices", "quality", "id", "note"}));
    // An inherited field keeps the class that declared it, even when it is looked up through
    // SaleConfig.
    EXPECT_EQ(&TypeOf<game::SaleConfig>().FindField("id")->DeclaringType(), &TypeOf<game::BaseConfig>());
    EXPECT_EQ(TypeOf<game::SaleConfig>().FindField("missing"), nullptr);
    EXPECT_TRUE(TypeOf<gameframe::AudioModule>().Fields().empty());
}

TEST(TypeInfo, BaseChainAndStrictSubclassing) {
    const TypeInfo& base = TypeOf<game::BaseConfig>();
    const TypeInfo& shop = TypeOf<game::ShopConfig>();
    const TypeInfo& sale = TypeOf<game::SaleConfig>();
    EXPECT_EQ(base.Base(), nullptr);
    EXPECT_EQ(shop.Base(), &base);
    EXPECT_EQ(sale.Base(), &shop);
    EXPECT_TRUE(sale.IsSubclassOf(base));
    EXPECT_TRUE(sale.IsSubclassOf(shop));
    // IsSubclassOf is strict, so a type is not its own subclass; IsSameOrSubclassOf is the form
    // that accepts equality.
    EXPECT_FALSE(shop.IsSubclassOf(shop));
    EXPECT_TRUE(shop.IsSameOrSubclassOf(shop));
    EXPECT_FALSE(base.IsSubclassOf(shop));
    EXPECT_FALSE(shop.IsSubclassOf(TypeOf<game::Inner>()));
}

TEST(TypeInfo, CreatesByNameThroughTheBaseChain) {
    // Lookup takes the exact registered text, so this spelling must match the one in the type's
    // declaration.
    const TypeInfo* type = TypeRegistry::Find("GameFrame.VersionMondule");
    ASSERT_NE(type, nullptr);
    std::shared_ptr<gameframe::Module> module = type->CreateAs<gameframe::Module>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Hello(), "version");
    // The argument is a Module reference, but the result is the descriptor of the object's dynamic
    // type.
    EXPECT_EQ(RuntimeTypeOf(*module), type);
    // Asking for a base outside the type's chain gives null instead of a wrongly cast pointer.
    EXPECT_EQ(type->CreateAs<game::BaseConfig>(), nullptr);
}

TEST(TypeInfo, AbstractTypesCannotBeCreated) {
    const TypeInfo& module = TypeOf<gameframe::Module>();
    EXPECT_FALSE(module.CanCreate());
    EXPECT_EQ(module.Create(), nullptr);
    EXPECT_EQ(module.CreateAs<gameframe::Module>(), nullptr);
}

TEST(TypeInfo, CreateAsAdjustsToABaseAtAnOffset) {
    // In ShopConfig the BaseConfig part follows Tagged, so the view must be adjusted.
    std::shared_ptr<game::BaseConfig> config = TypeOf<game::SaleConfig>().CreateAs<game::BaseConfig>();
    ASSERT_NE(config, nullptr);
    auto* sale = dynamic_cast<game::SaleConfig*>(config.get());
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->tag, "tagged");
    // Casting to void pointers compares raw addresses. Comparing the typed pointers would first
    // convert sale to its BaseConfig part and find them equal.
    EXPECT_NE(static_cast<const void*>(config.get()), static_cast<const void*>(sale));
}

TEST(TypeInfo, InheritedFieldsReachTheBaseSubObject) {
    game::SaleConfig sale;
    sale.id = 17;
    sale.note = "n";
    const TypeInfo& type = TypeOf<game::SaleConfig>();
    EXPECT_EQ(type.FindField("id")->GetValue(&sale).Get<int>(), 17);
    // The caller passes the address of the whole SaleConfig, and the field has to find
    // BaseConfig's part within it. The tag check below shows that the write did not land in the
    // neighbouring Tagged part.
    ASSERT_TRUE(type.FindField("note")->SetValue(&sale, Box("changed")));
    EXPECT_EQ(sale.note, "changed");
    EXPECT_EQ(sale.tag, "tagged");
}

TEST(TypeInfo, EnumMembersKeepDeclarationOrderAndValues) {
    const TypeInfo& quality = TypeOf<game::Quality>();
    ASSERT_TRUE(quality.IsEnum());
    ASSERT_EQ(quality.EnumMembers().size(), 3u);
    EXPECT_EQ(quality.EnumMembers()[0].name, "Low");
    EXPECT_EQ(quality.EnumMembers()[0].value, 0);
    EXPECT_EQ(quality.EnumMembers()[1].name, "Mid");
    // Position and value are separate: index 1 holds value 5, so a member's value cannot be used
    // as an index.
    EXPECT_EQ(quality.EnumMembers()[1].value, 5);
    EXPECT_EQ(quality.EnumMembers()[2].name, "High");
    EXPECT_EQ(quality.EnumMembers()[2].value, 6);
    EXPECT_FALSE(quality.CanCreate());
    EXPECT_TRUE(quality.Fields().empty());
}

TEST(TypeInfo, EnumTextGoesBothWays) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    // Surrounding spaces are ignored and integers are accepted even when no member has that value,
    // as with 42 and -1. Names are case sensitive, and empty text or a comma-separated list fails.
    const Case cases[] = {
        {"Low", true, 0}, {"Mid", true, 5}, {"High", true, 6},  {" High ", true, 6}, {"5", true, 5},
        {"42", true, 42}, {"-1", true, -1}, {"high", false, 0}, {"", false, 0},      {"Mid,High", false, 0},
    };
    const TypeInfo& quality = TypeOf<game::Quality>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int64_t value = 0;
        EXPECT_EQ(quality.TryParseEnum(c.text, value), c.ok);
        // The number is compared only after a successful parse; rows that expect failure carry 0
        // merely as a filler.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
    EXPECT_EQ(quality.EnumToString(5), "Mid");
    // A value without a member is written as its digits, which TryParseEnum can read back.
    EXPECT_EQ(quality.EnumToString(7), "7");
}

}  // namespace
}  // namespace engine
