/*
 * Checks where Paths puts its folders, how it tidies the root it is given and how it picks a
 * default root from the environment. Paths keeps its settings in static state, so the fixture
 * resets it after each test. ScopedEnv changes a variable for one block, so the tests of the
 * default root do not depend on the machine they run on.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may become invalid once the
        // variable changes. An empty old_ means the variable was not set, so the destructor unsets
        // it.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::ResetForTests(); }
    test::TempDir dir_;
};

TEST_F(PathsTest, FoldersLiveUnderTheRoot) {
    Paths::SetRoot(dir_.path());
    EXPECT_EQ(Paths::root(), dir_.str());
    EXPECT_EQ(Paths::persistentDataPath(), dir_.str() + "/persistent");
    EXPECT_EQ(Paths::temporaryCachePath(), dir_.str() + "/cache");
    EXPECT_EQ(Paths::streamingAssetsPath(), dir_.str() + "/streaming");
}

TEST_F(PathsTest, WritableFoldersAreCreatedPackagedOneIsNot) {
    // Neither "nested" nor "root" exists yet, so the parents have to be created too.
    Paths::SetRoot(dir_ / "nested" / "root");
    EXPECT_TRUE(fs::is_directory(Paths::persistentDataPath()));
    EXPECT_TRUE(fs::is_directory(Paths::temporaryCachePath()));
    EXPECT_FALSE(fs::exists(Paths::streamingAssetsPath()));
}

TEST_F(PathsTest, RootIsNormalisedWithoutTrailingSeparator) {
    // Folder "a" does not exist, so the ".." has to be resolved without it.
    Paths::SetRoot(dir_.str() + "/a/../b/");
    EXPECT_EQ(Paths::root(), dir_.str() + "/b");
    EXPECT_EQ(Paths::persistentDataPath(), dir_.str() + "/b/persistent");
}

TEST_F(PathsTest, RelativeRootIsMadeAbsolute) {
    Paths::SetRoot("relative-root");
    EXPECT_EQ(Paths::root(), (fs::current_path() / "relative-root").generic_string());
}

TEST_F(PathsTest, StreamingAssetsCanBeSetApartAndReset) {
    Paths::SetRoot(dir_.path());
    Paths::SetStreamingAssetsPath(dir_ / "packaged/");
    EXPECT_EQ(Paths::streamingAssetsPath(), dir_.str() + "/packaged");
    // Changing the root later leaves an explicit packaged folder alone.
    Paths::SetRoot(dir_ / "other");
    EXPECT_EQ(Paths::streamingAssetsPath(), dir_.str() + "/packaged");
    // An empty path drops the explicit folder, and the result follows the current root again,
    // which by now is "other".
    Paths::SetStreamingAssetsPath({});
    EXPECT_EQ(Paths::streamingAssetsPath(), dir_.str() + "/other/streaming");
}

TEST_F(PathsTest, DefaultRootFollowsXdgThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Paths::DefaultRoot(), "/xdg/data/playbox");
    }
    {
        // A null value unsets the variable, so the choice falls to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Paths::DefaultRoot(), "/home/player/.local/share/playbox");
    }
    {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Paths::DefaultRoot(), "/home/player/.local/share/playbox");
    }
}

TEST_F(PathsTest, EmptyRootRestoresDefault) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    Paths::SetRoot(dir_.path());
    Paths::SetRoot({});
    EXPECT_EQ(Paths::root(), "/xdg/data/playbox");
    EXPECT_EQ(Paths::streamingAssetsPath(), "/xdg/data/playbox/streaming");
}

}  // namespace
}  // namespace engine
