// The player store "UserData.txt" with one shape its writer never writes: the list as a number
// or an object, a null entry, an entry's member left out or given twice. Each is logged naming
// the file, the entries that could be read are kept, and the file is kept aside byte for byte
// before the next save replaces it (never saved back with entries missing).
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "tests/framework/kernel/data/FrameworkStateTest.h"

namespace GameFrame {
namespace {

using engine::File;
using engine::LogLevel;

class UserDataShapeTest : public testing::FrameworkStateTest {
protected:
    std::string Path() const { return UserDataPrefs::FilePath(); }
    void Restart() {
        RestartEngine();
        ResetAll();
        UserDataPrefs::OnInit();
    }
};

TEST_F(UserDataShapeTest, AShapeTheStoreNeverWritesIsKeptAsideBeforeTheNextSave) {
    const std::string a = R"({"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0})";
    const struct {
        std::string text;
        // Whether entry "a" is still read.
        bool aKept;
    } cases[] = {
        {R"({"UserDataList":7})", false},
        {R"({"UserDataList":{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0}})", false},
        {R"({"UserDataList":"a"})", false},
        {R"({"UserDataList":[null,)" + a + "]}", true},
        {R"({"UserDataList":[)" + a + R"(,{"Key":"b","StrVar":null,"FloatVar":0}]})", true},
        {R"({"UserDataList":[)" + a + R"(,{"Key":"b","StrVar":null,"IntVar":2,"IntVar":3,"FloatVar":0}]})", true},
        {R"({"UserDataList":[)" + a + R"(],"UserDataList":[]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        log().Clear();
        SetWallClock(2026, 1, 2, 3, 4, 5);
        ASSERT_TRUE(File::WriteAllText(Path(), c.text));
        UserDataPrefs::ResetForTests();
        UserDataPrefs::OnInit();
        EXPECT_EQ(UserDataPrefs::GetInt("a"), c.aKept ? 1 : 0);
        EXPECT_TRUE(log().Contains(LogLevel::Error, "UserData.txt"));
        const std::string aside = Path() + ".corrupt-20260102-030405";
        UserDataPrefs::SetInt("c", 3);
        ASSERT_TRUE(UserDataPrefs::OnSave());
        EXPECT_EQ(File::ReadAllText(aside), c.text);
        EXPECT_EQ(File::GetFiles(File::GetDirectoryName(Path()), "*.corrupt-*").size(), 1u);
        File::Delete(aside);
        Restart();
        EXPECT_EQ(UserDataPrefs::GetInt("c"), 3);
        EXPECT_EQ(UserDataPrefs::GetInt("a"), c.aKept ? 1 : 0);
    }
}

}  // namespace
}  // namespace GameFrame
