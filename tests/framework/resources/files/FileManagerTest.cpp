/*
 * Checks the file manager against real files below the persistent data folder: encrypted and plain
 * saves, listings, deletions, moves, corrupt copies and text encodings. Most tests write a file
 * through the manager and read it back, some comparing raw bytes through File so that an error
 * made the same way in both directions cannot hide. Missing files are ordinary input here, and the
 * answer to them differs from one method to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "tests/framework/resources/files/FilesTest.h"
#include "tests/support/FullDisk.h"

namespace GameFrame {
namespace {

using engine::File;

class FileManagerTest : public testing::FilesTest {
protected:
    FileManager& files = FileManager::Instance();
    std::string Dir() const { return engine::Paths::persistentDataPath() + "/fm/"; }
    // CheckFileSavePath prepares the parent folder, which the raw write that follows relies on.
    void Touch(const std::string& path) {
        files.CheckFileSavePath(path);
        ASSERT_TRUE(File::WriteAllText(path, "x"));
    }
    // The file system gives no fixed order for a folder's entries, so listings are sorted before
    // they are compared.
    static std::vector<std::string> Sorted(std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(FileManagerTest, EncryptedTextRoundTripsUnderThePlxKey) {
    const std::string path = Dir() + "new/secret.txt";
    const std::string text = "名字|value\n";
    ASSERT_TRUE(files.SaveFileByEncrypt(path, text));
    const std::vector<uint8_t> stored = *File::ReadAllBytes(path);
    // XXTEA works on 4-byte words, and one more word stores the length. The text is 13 bytes,
    // which fill 4 words, so the file takes 4 * (4 + 1) = 20 bytes.
    EXPECT_EQ(stored.size(), 4u * ((text.size() + 3) / 4 + 1));
    const std::vector<uint8_t> plain(text.begin(), text.end());
    // Matching a direct encryption byte for byte also shows that the file holds nothing but the
    // cipher text. Existing files could not be read any more if the format or the default key
    // changed.
    EXPECT_EQ(stored, XXTEAHelper::Encrypt(plain, "MapleSky"));
    EXPECT_EQ(files.ReadFilByEncrypt(path), text);
    // A missing file reads as empty text, unlike a damaged one, which gives no value at all.
    EXPECT_EQ(files.ReadFilByEncrypt(Dir() + "missing.txt"), "");
}

TEST_F(FileManagerTest, EncryptedFilesFollowTheKeySetting) {
    GameConst::SetKeys("Pelvar", "OtherKey");
    const std::string path = Dir() + "k.txt";
    ASSERT_TRUE(files.SaveFileByEncrypt(path, "hello world"));
    EXPECT_EQ(files.ReadFilByEncrypt(path), "hello world");
    GameConst::ResetForTests();
    // With the default keys back in force, the file written under the other key no longer yields
    // its text.
    EXPECT_NE(files.ReadFilByEncrypt(path), "hello world");
}

TEST_F(FileManagerTest, DamagedEncryptedFileIsAnErrorNotACrash) {
    const std::string path = Dir() + "bad.txt";
    Touch(path);
    // A single word is below the two that XXTEA needs as a minimum, so decryption has to refuse
    // it.
    ASSERT_TRUE(File::WriteAllBytes(path, std::vector<uint8_t>{9, 0, 0, 0}));
    EXPECT_EQ(files.ReadFilByEncrypt(path), std::nullopt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "ReadFilByEncrypt"));
}

TEST_F(FileManagerTest, SavingReplacesAStrayFileWhereTheFolderBelongs) {
    ASSERT_TRUE(File::CreateDirectory(Dir()));
    // A plain file now sits where SaveFile needs a folder. Creating the folder would fail unless
    // the file is removed first.
    ASSERT_TRUE(File::WriteAllText(Dir() + "sub", "stray"));
    ASSERT_TRUE(files.SaveFile(Dir() + "sub/a.txt", "text"));
    EXPECT_EQ(files.ReadFileText(Dir() + "sub/a.txt"), "text");
}

TEST_F(FileManagerTest, TextReadsSkipAByteOrderMarkAndMissingFilesAreNeutral) {
    Touch(Dir() + "bom.txt");
    ASSERT_TRUE(File::WriteAllText(Dir() + "bom.txt", "\xEF\xBB\xBFhi\r\nthere\n"));
    EXPECT_EQ(files.ReadFileText(Dir() + "bom.txt"), "hi\r\nthere\n");
    // Reading lines drops the carriage returns along with the mark, whereas ReadFileText drops the
    // mark alone.
    EXPECT_EQ(files.ReadAllLines(Dir() + "bom.txt"), (std::vector<std::string>{"hi", "there"}));
    // A missing file gives empty text and size 0, but no value for bytes or lines, so only those
    // two let a caller tell missing from empty.
    EXPECT_EQ(files.ReadFileText(Dir() + "none.txt"), "");
    EXPECT_EQ(files.ReadFileBytes(Dir() + "none.txt"), std::nullopt);
    EXPECT_EQ(files.ReadAllLines(Dir() + "none.txt"), std::nullopt);
    EXPECT_EQ(files.GetFileSize(Dir() + "none.txt"), 0);
    // The size is that on disk, with the mark counted: 3 + 4 + 6 = 13 bytes.
    EXPECT_EQ(files.GetFileSize(Dir() + "bom.txt"), 13);
}

TEST_F(FileManagerTest, LinesAreWrittenAndAppendedWithLineFeeds) {
    ASSERT_TRUE(files.SaveAllLines(Dir() + "l.txt", {"a", "b"}));
    // SaveAllLines ends its last line with a line feed too. Without it, c would be joined onto b.
    ASSERT_TRUE(files.SaveLine(Dir() + "l.txt", "c"));
    EXPECT_EQ(files.ReadFileText(Dir() + "l.txt"), "a\nb\nc\n");
}

TEST_F(FileManagerTest, AWriteThatCannotHappenIsLoggedAndKeepsTheOldFile) {
    const std::string path = Dir() + "save.txt";
    ASSERT_TRUE(files.SaveFile(path, "old"));
    {
        // No room left on the disk: the temporary file cannot take the text, so no rename happens.
        engine::testing::FullDisk full;
        EXPECT_FALSE(files.SaveFile(path, "new"));
    }
    // Read back after the guard's block has closed. The old text is whole, because the file is
    // replaced only once the new one is complete.
    EXPECT_EQ(files.ReadFileText(path), "old");
    EXPECT_GT(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(FileManagerTest, BundleLeadIsThirtyTwoZeroBytes) {
    std::vector<uint8_t> bundle(100);
    // The bytes run from 1 to 100 and none is zero, so the zeros found at the front can only be
    // the added lead.
    for (size_t i = 0; i < bundle.size(); ++i) bundle[i] = static_cast<uint8_t>(i + 1);
    ASSERT_TRUE(files.SaveBytes(Dir() + "b.vorix3d", bundle));
    ASSERT_TRUE(files.EncryptAssetBundle(Dir() + "b.vorix3d"));
    const std::vector<uint8_t> led = *files.ReadFileBytes(Dir() + "b.vorix3d");
    // 32 bytes of lead and the 100 of the bundle, which follow unchanged.
    ASSERT_EQ(led.size(), 132u);
    EXPECT_TRUE(std::all_of(led.begin(), led.begin() + 32, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(bundle.begin(), bundle.end(), led.begin() + 32));
}

TEST_F(FileManagerTest, ListingsCompareExtensionsAsTheirOperationSays) {
    Touch(Dir() + "A.TXT");
    Touch(Dir() + "b.txt");
    Touch(Dir() + "noext");
    Touch(Dir() + "sub/c.txt");
    Touch(Dir() + "sub/d.json");
    // GetSubFiles stays in the one folder and compares case exactly, so b.txt is left out.
    EXPECT_EQ(files.GetSubFiles(Dir(), "TXT"), (std::vector<std::string>{Dir() + "A.TXT"}));
    // Exact case here as well: A.TXT does not count as "txt" and is kept, as is the file without
    // an extension.
    EXPECT_EQ(Sorted(files.GetSubFilesExcept(Dir(), "txt")),
              (std::vector<std::string>{Dir() + "A.TXT", Dir() + "noext"}));
    // The GetAll listings go into subfolders and ignore case.
    EXPECT_EQ(Sorted(*files.GetAllFiles(Dir(), "TXT")),
              (std::vector<std::string>{Dir() + "A.TXT", Dir() + "b.txt", Dir() + "sub/c.txt"}));
    // An empty extension means no filter, so all five files are listed.
    EXPECT_EQ(files.GetAllFiles(Dir(), "")->size(), 5u);
    std::vector<std::string> exts{"JSON", "TXT"};
    EXPECT_EQ(files.GetAllFilesIncludeList(Dir(), exts)->size(), 4u);
    // The call lowers the case of the caller's own list in place. Code that needs the original
    // spelling has to pass a copy.
    EXPECT_EQ(exts, (std::vector<std::string>{"json", "txt"}));
    EXPECT_EQ(*files.GetAllFilesExceptList(Dir(), exts), (std::vector<std::string>{Dir() + "noext"}));
    EXPECT_EQ(*files.GetSubFolders(Dir()), (std::vector<std::string>{Dir() + "sub"}));
    // The folder's own files come before those of its subfolders.
    EXPECT_EQ(files.GetAllFiles(Dir(), "")->back().find(Dir() + "sub/"), 0u);
    // A missing folder gives no value from the recursive listing but an empty list from the flat
    // one.
    EXPECT_EQ(files.GetAllFiles(Dir() + "gone/", ""), std::nullopt);
    EXPECT_TRUE(files.GetSubFiles(Dir() + "gone/", "txt").empty());
}

TEST_F(FileManagerTest, RemoveEmptyDirectoryKeepsAncestorsOfAnyFile) {
    ASSERT_TRUE(File::CreateDirectory(Dir() + "e/a/b"));
    ASSERT_TRUE(File::CreateDirectory(Dir() + "e/c"));
    // Folders holding nothing but empty folders go as well, up to and including the one that was
    // named.
    EXPECT_TRUE(files.RemoveEmptyDirectory(Dir() + "e"));
    EXPECT_FALSE(File::DirectoryExists(Dir() + "e"));
    ASSERT_TRUE(File::CreateDirectory(Dir() + "f/empty"));
    Touch(Dir() + "f/g/file.txt");
    // False means that the named folder itself stayed, because a file lies somewhere below it. Its
    // empty subfolders are still removed.
    EXPECT_FALSE(files.RemoveEmptyDirectory(Dir() + "f"));
    EXPECT_FALSE(File::DirectoryExists(Dir() + "f/empty"));
    EXPECT_TRUE(File::Exists(Dir() + "f/g/file.txt"));
    EXPECT_FALSE(files.RemoveEmptyDirectory(""));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Directory name is invalid."));
}

TEST_F(FileManagerTest, DeletionsEmptyOrRemoveFolders) {
    Touch(Dir() + "d/x.txt");
    Touch(Dir() + "d/s/y.txt");
    // DeletDir empties the folder and keeps it, while DelDir and DelFolder below remove it
    // altogether.
    files.DeletDir(Dir() + "d");
    EXPECT_TRUE(File::DirectoryExists(Dir() + "d"));
    EXPECT_TRUE(File::GetFiles(Dir() + "d").empty());
    EXPECT_TRUE(File::GetDirectories(Dir() + "d").empty());
    Touch(Dir() + "d/z.txt");
    // A read-only file inside must not stop DelDir.
    std::filesystem::permissions(Dir() + "d/z.txt", std::filesystem::perms::owner_read);
    files.DelDir(Dir() + "d");
    EXPECT_FALSE(File::DirectoryExists(Dir() + "d"));
    Touch(Dir() + "e/z.txt");
    files.DelFolder(Dir() + "e");
    EXPECT_FALSE(File::DirectoryExists(Dir() + "e"));
    // Deleting what is not there is no error, as the final count of log lines confirms.
    files.DelFile(Dir() + "never.txt");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(FileManagerTest, CopyAndMoveReplaceTheTarget) {
    Touch(Dir() + "a.txt");
    ASSERT_TRUE(files.SaveFile(Dir() + "b.txt", "old"));
    files.CopyFile(Dir() + "a.txt", Dir() + "copy/a.txt");
    EXPECT_TRUE(File::Exists(Dir() + "copy/a.txt"));
    // The target already exists with the text "old". Afterwards it holds the "x" that Touch wrote
    // to the source.
    files.MoveFile(Dir() + "a.txt", Dir() + "b.txt");
    EXPECT_EQ(files.ReadFileText(Dir() + "b.txt"), "x");
    EXPECT_FALSE(File::Exists(Dir() + "a.txt"));
    files.MoveFolder(Dir() + "copy", Dir() + "moved");
    EXPECT_TRUE(File::Exists(Dir() + "moved/a.txt"));
    EXPECT_FALSE(File::DirectoryExists(Dir() + "copy"));
}

TEST_F(FileManagerTest, KeepCorruptFileMovesItAsideUnderATimeStamp) {
    // The clock is fixed because the time becomes part of the kept file's name, down to the
    // second.
    SetWallClock(2026, 3, 4, 5, 6, 7);
    ASSERT_TRUE(files.SaveFile(Dir() + "UserData.txt", "{broken"));
    EXPECT_EQ(files.KeepCorruptFile(Dir() + "UserData.txt"), Dir() + "UserData.txt.corrupt-20260304-050607");
    ASSERT_TRUE(files.SaveFile(Dir() + "UserData.txt", "{again"));
    // A second corrupt file within the same second gets "-1" at the end, so it cannot overwrite
    // the first.
    EXPECT_EQ(files.KeepCorruptFile(Dir() + "UserData.txt"),
              Dir() + "UserData.txt.corrupt-20260304-050607-1");
    EXPECT_EQ(files.ReadFileText(Dir() + "UserData.txt.corrupt-20260304-050607"), "{broken");
    EXPECT_FALSE(File::Exists(Dir() + "UserData.txt"));
}

// A file about to be replaced is copied aside under the same names, and stays where it is.
TEST_F(FileManagerTest, KeepCorruptCopyLeavesTheFileInPlace) {
    SetWallClock(2026, 3, 4, 5, 6, 7);
    // The zero and 0xFF bytes would be lost or changed by a copy that went through text, so this
    // checks that the copy is made byte by byte.
    const std::vector<uint8_t> broken = {'{', 0, 0xFF, '\n'};
    ASSERT_TRUE(files.SaveBytes(Dir() + "UserData.txt", broken));
    EXPECT_EQ(files.KeepCorruptCopy(Dir() + "UserData.txt"), Dir() + "UserData.txt.corrupt-20260304-050607");
    EXPECT_EQ(files.KeepCorruptCopy(Dir() + "UserData.txt"), Dir() + "UserData.txt.corrupt-20260304-050607-1");
    EXPECT_EQ(File::ReadAllBytes(Dir() + "UserData.txt"), broken);
    EXPECT_EQ(File::ReadAllBytes(Dir() + "UserData.txt.corrupt-20260304-050607"), broken);
    // With nothing to copy there is no result, and no empty file may be left under the corrupt
    // name.
    EXPECT_EQ(files.KeepCorruptCopy(Dir() + "Missing.txt"), std::nullopt);
    EXPECT_FALSE(File::Exists(Dir() + "Missing.txt.corrupt-20260304-050607"));
}

}  // namespace
}  // namespace GameFrame

namespace GameFrame {
namespace {

class SaveFileByCodeTest : public testing::FilesTest {};

TEST_F(SaveFileByCodeTest, WritesTheTextInEachEncodingWithItsByteOrderMark) {
    using Enc = FileManager::TextEncoding;
    struct Case {
        const char* name;
        Enc encoding;
        // The exact bytes expected in the file, any byte order mark included. Default and UTF8
        // differ only in the mark, which Default leaves out, and ASCII puts one question mark in
        // place of the whole character it cannot hold, not one for each of its bytes.
        std::vector<uint8_t> bytes;
    };
    // "A中" in each encoding.
    const Case cases[] = {
        {"default", Enc::Default, {'A', 0xE4, 0xB8, 0xAD}},
        {"utf8", Enc::UTF8, {0xEF, 0xBB, 0xBF, 'A', 0xE4, 0xB8, 0xAD}},
        {"utf16le", Enc::Unicode, {0xFF, 0xFE, 'A', 0, 0x2D, 0x4E}},
        {"utf16be", Enc::BigEndianUnicode, {0xFE, 0xFF, 0, 'A', 0x4E, 0x2D}},
        {"utf32", Enc::UTF32, {0xFF, 0xFE, 0, 0, 'A', 0, 0, 0, 0x2D, 0x4E, 0, 0}},
        {"ascii", Enc::ASCII, {'A', '?'}},
        {"gbk", Enc::GBK, {'A', 0xD6, 0xD0}},
    };
    // Nothing in the test creates these two nested folders, so SaveFileByCode has to do it.
    const std::string dir = engine::Paths::persistentDataPath() + "/enc/sub/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + c.name + ".txt";
        ASSERT_TRUE(FileManager::Instance().SaveFileByCode(path, "A中", c.encoding));
        EXPECT_EQ(*engine::File::ReadAllBytes(path), c.bytes);
    }
    // Broken UTF-8 is replaced, never a reason to lose the rest.
    EXPECT_EQ(FileManager::EncodeText("a\xFF" "b", Enc::Unicode), (std::vector<uint8_t>{0xFF, 0xFE, 'a', 0, '?', 0, 'b', 0}));
}

}  // namespace
}  // namespace GameFrame
