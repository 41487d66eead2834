/*
 * Places a bundle at Resources::FilePath() and loads from it by name. That path depends on the
 * current streaming folder, so each bundle is written after the folder is set. A missing file is
 * silent, while an unreadable one logs an error.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "tests/engine/assets/PackFixture.h"

namespace engine::testing {
namespace {

class ResourcesTest : public PackFixture {};

TEST_F(ResourcesTest, MissingPackagedResourcesGiveNothingQuietly) {
    EXPECT_FALSE(Resources::Load<TextAsset>("Config/GFLanguageConfig"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, FollowsTheStreamingFolderAndReopensAfterUnload) {
    AssetBundleWriter w("resources");
    w.AddText("Config/A", "one");
    ASSERT_TRUE(w.WriteToFile(Resources::FilePath(), false));
    auto a = Resources::Load<TextAsset>("Config/A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "one");

    auto other = dataRoot().path() / "other";
    Paths::SetStreamingAssetsPath(other);
    AssetBundleWriter w2("resources");
    w2.AddText("Config/A", "two");
    ASSERT_TRUE(w2.WriteToFile(Resources::FilePath(), false));
    // No unload comes before this: the changed folder alone makes Load leave the first bundle.
    EXPECT_EQ(Resources::Load<TextAsset>("Config/A")->text(), "two");
    Resources::UnloadAll();
    // An asset that is still held outlives the bundle it came from.
    EXPECT_EQ(a->text(), "one");
    EXPECT_TRUE(Resources::Load<TextAsset>("Config/A"));
}

TEST_F(ResourcesTest, BrokenFileIsReportedOnce) {
    ASSERT_TRUE(File::CreateDirectory(std::filesystem::path(Resources::FilePath()).parent_path()));
    ASSERT_TRUE(File::WriteAllText(Resources::FilePath(), "broken"));
    EXPECT_FALSE(Resources::Load("x"));
    // The second lookup uses another name, yet the failed open is not logged again.
    EXPECT_FALSE(Resources::Load("y"));
    EXPECT_EQ(log().CountContaining("cannot be opened"), 1);
}

}  // namespace
}  // namespace engine::testing
