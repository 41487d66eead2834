/*
 * Checks the MD5 helper against known digests, then its file form, which returns the digest and
 * hands the size back through a reference.
 */
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/resources/files/MD5Utils.h"
#include "tests/framework/resources/files/FilesTest.h"

namespace GameFrame {
namespace {

TEST(MD5Utils, DigestsMatchRfc1321) {
    EXPECT_EQ(MD5Utils::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Utils::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Utils::MD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

class MD5FileTest : public testing::FilesTest {};

TEST_F(MD5FileTest, HashesTheWholeFileAndGivesItsSize) {
    const std::string path = engine::Paths::persistentDataPath() + "/m.bin";
    ASSERT_TRUE(engine::File::WriteAllText(path, "abc"));
    // Starts at a value no file can have, so the 3 below must come from the call.
    int64_t size = -1;
    EXPECT_EQ(MD5Utils::MD5File(path, size), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(size, 3);
    EXPECT_EQ(MD5Utils::MD5File(path + ".missing", size), std::nullopt);
    // A failed read sets the size back to 0 instead of leaving the 3 from the call before.
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "MD5File"));
}

}  // namespace
}  // namespace GameFrame
