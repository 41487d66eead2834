#include "framework/resources/assets/AssetPath.h"

#include <gtest/gtest.h>

namespace GameFrame {
namespace {

TEST(AssetPath, NamesFollowTheBundleRule) {
    EXPECT_EQ(AssetPath::BundleName("Prefabs/UI/Shop.prefab"), "prefabs/ui/shop.prefab.vorix3d");
    EXPECT_EQ(AssetPath::SceneBundleName("Game/Main"), "scene/game/main.vorix.vorix3d");
    EXPECT_EQ(AssetPath::LastPart("a/b.c.d"), "b.c.d");
    EXPECT_EQ(AssetPath::DefaultAssetName("Data/Item.Config.json"), "Item");
    EXPECT_EQ(AssetPath::DefaultAssetName("Shop"), "Shop");
}

TEST(AssetPath, OnlyPlainRelativePathsAreSafe) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"Data/Config", true}, {"a.b/c..d", true}, {"", true},       {"..", false},         {"a/../b", false},
        {"a/..", false},       {"/etc", false},    {"C:/x", false},  {"a\\b", false},       {"./a", false},
        {"a\nb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AssetPath::IsSafe(c.path), c.safe);
    }
}

}  // namespace
}  // namespace GameFrame
