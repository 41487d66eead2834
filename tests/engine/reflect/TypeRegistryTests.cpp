/*
 * Checks how registered descriptors are found, ordered and kept unique. Types enter the registry
 * through their declarations, and lookup by name or typeid returns the descriptor that TypeOf
 * gives. Bases enter before their subclasses, and the subclass listings follow registration order.
 * When two types claim one full name, the first keeps it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/reflect/ReflectTestTypes.h"

namespace engine {
namespace {

struct Impostor {
    // This deliberately claims the name already used by game::Inner, to set up the duplicate test.
    REFLECT_ROOT(Impostor, "Game.Inner")
};
REFLECT_DEFINE(Impostor)

std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) names.push_back(type->FullName());
    return names;
}

TEST(TypeRegistry, FindsTypesByFullNameAndCppType) {
    EXPECT_EQ(TypeRegistry::Find("Game.Config.ShopConfig"), &TypeOf<game::ShopConfig>());
    EXPECT_EQ(TypeRegistry::Find(typeid(game::ShopConfig)), &TypeOf<game::ShopConfig>());
    EXPECT_EQ(TypeRegistry::Find("Game.Quality"), &TypeOf<game::Quality>());
    // Neither the short name nor a different letter case matches; only the exact full name does.
    EXPECT_EQ(TypeRegistry::Find("ShopConfig"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("game.config.shopconfig"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(typeid(game::Tagged)), nullptr);
}

TEST(TypeRegistry, DeclaredTypesRegisterBeforeFirstUse) {
    // Nothing in this program calls TypeOf<LateAudioModule>() before this lookup.
    const TypeInfo* late = TypeRegistry::Find("GameFrame.LateAudioModule");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->CreateAs<gameframe::Module>()->Hello(), "late audio");
}

TEST(TypeRegistry, DerivedFromListsSubclassesInRegistrationOrder) {
    // Indirect subclasses count as well: LateAudioModule reaches Module through AudioModule. The
    // queried type itself is left out.
    EXPECT_EQ(Names(TypeRegistry::DerivedFrom(TypeOf<gameframe::Module>())),
              (std::vector<std::string>{"GameFrame.VersionMondule", "GameFrame.AudioModule",
                                        "GameFrame.LateAudioModule"}));
    EXPECT_EQ(Names(TypeRegistry::DerivedFrom(TypeOf<gameframe::AudioModule>())),
              (std::vector<std::string>{"GameFrame.LateAudioModule"}));
    EXPECT_TRUE(TypeRegistry::DerivedFrom(TypeOf<gameframe::LateAudioModule>()).empty());
}

TEST(TypeRegistry, BasesRegisterBeforeTheirSubclasses) {
    const std::vector<const TypeInfo*> all = TypeRegistry::All();
    const auto position = [&](const TypeInfo& type) {
        // The search compares descriptor addresses. An absent type would get position all.size(),
        // so a missing base fails the comparisons below.
        return std::find(all.begin(), all.end(), &type) - all.begin();
    };
    EXPECT_LT(position(TypeOf<game::BaseConfig>()), position(TypeOf<game::ShopConfig>()));
    EXPECT_LT(position(TypeOf<game::ShopConfig>()), position(TypeOf<game::SaleConfig>()));
}

TEST(TypeRegistry, ADuplicateFullNameKeepsTheFirstType) {
    EXPECT_EQ(TypeOf<Impostor>().FullName(), "Game.Inner");
    EXPECT_EQ(TypeRegistry::Find("Game.Inner"), &TypeOf<game::Inner>());
    // The losing type still has a working descriptor through TypeOf, but the registry finds it
    // neither by name nor by typeid.
    EXPECT_EQ(TypeRegistry::Find(typeid(Impostor)), nullptr);
}

}  // namespace
}  // namespace engine
