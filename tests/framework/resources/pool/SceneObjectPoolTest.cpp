/*
 * Runs SceneObjectPool against a real bundle file, so GetObj is tested both when it loads a
 * template and when it reuses an object. Objects come from GetObj, go back through RecycleObj, and
 * are handed out again by a later GetObj for the same name. The pool is reached as a singleton,
 * and the fixture writes the bundle before a test body asks it for anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Resources.h"
#include "framework/resources/pool/SceneObjectPool.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class SceneObjectPoolTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        engine::AssetBundleWriter writer("resources.vorix3d");
        // The single child is what the childCount check of 1 looks for in the made object.
        const std::string view = R"({"name":"Spark","children":[{"name":"glow"}]})";
        // The asset name must equal the folder and the name given to GetObj joined together:
        // "Effects/" and "Spark".
        writer.AddAsset("Effects/Spark", engine::AssetType::View,
                        std::span(reinterpret_cast<const uint8_t*>(view.data()), view.size()));
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(writer.WriteToFile(engine::Resources::FilePath(), false));
    }
    static SceneObjectPool& Pool() { return SceneObjectPool::GetInstance(); }
};

TEST_F(SceneObjectPoolTest, MakesNewObjectsFromThePackagedTemplate) {
    Ref<GameObject> a = Pool().GetObj("Spark", Vector3(1, 2, 3), "Effects/");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "Spark");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(a->transform()->childCount(), 1);
    Ref<GameObject> b = Pool().GetObj("Spark", Vector3(), "Effects/");
    EXPECT_NE(a, b);
}

TEST_F(SceneObjectPoolTest, RecycledObjectsComeBackFirstInFirstOut) {
    Ref<GameObject> a = Pool().GetObj("Spark", Vector3(), "Effects/");
    Ref<GameObject> b = Pool().GetObj("Spark", Vector3(), "Effects/");
    Pool().RecycleObj(a);
    Pool().RecycleObj(b);
    EXPECT_FALSE(a->activeSelf());
    // The idle objects form a queue: a was recycled before b, so a comes back first. The position
    // asked for now replaces the earlier one.
    Ref<GameObject> again = Pool().GetObj("Spark", Vector3(4, 0, 0), "Effects/");
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(4, 0, 0));
    EXPECT_EQ(Pool().GetObj("Spark", Vector3(), "Effects/"), b);
}

TEST_F(SceneObjectPoolTest, ObjectsDestroyedWhileIdleAreSkipped) {
    Ref<GameObject> a = Pool().GetObj("Spark", Vector3(), "Effects/");
    Pool().RecycleObj(a);
    engine::Object::DestroyImmediate(a);
    Ref<GameObject> fresh = Pool().GetObj("Spark", Vector3(), "Effects/");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, a);
}

TEST_F(SceneObjectPoolTest, AMissingTemplateGivesNothingWithAnError) {
    EXPECT_FALSE(Pool().GetObj("Smoke", Vector3(), "Effects/"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "SceneObjectPool: 找不到预制体 Effects/Smoke"));
}

}  // namespace
}  // namespace GameFrame
