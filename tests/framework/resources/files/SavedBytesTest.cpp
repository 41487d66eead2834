#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/MD5Utils.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "tests/framework/resources/files/FilesTest.h"

namespace GameFrame {
namespace {

using engine::File;

// Files players already have must keep reading back: the bytes a save writes are pinned here,
// as they were written before the cipher was made faster.
class SavedBytesTest : public testing::FilesTest {
protected:
    FileManager& files = FileManager::Instance();
    std::string Path(const std::string& name) const {
        return engine::Paths::persistentDataPath() + "/saves/" + name;
    }

    static std::span<const uint8_t> Bytes(const std::string& text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
    static std::string Hex(const std::vector<uint8_t>& bytes) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out;
        for (uint8_t b : bytes) {
            out += kDigits[b >> 4];
            out += kDigits[b & 15];
        }
        return out;
    }
    static std::string Md5(const std::vector<uint8_t>& bytes) {
        return MD5Utils::MD5(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // A model's text of `rows` rows, as the saved models write them.
    static std::string ModelText(int rows) {
        std::string text = "{\"rows\":[";
        for (int i = 0; i < rows; ++i) {
            if (i > 0) text += ',';
            text += "{\"id\":" + std::to_string(i) + ",\"name\":\"row " + std::to_string(i * 7) +
                    " 金币\",\"value\":" + std::to_string(i / 4) +
                    (i % 4 ? "." + std::to_string(25 * (i % 4)) : "") + ",\"counts\":[1,2," +
                    std::to_string(i) + "]}";
        }
        return text + "]}";
    }
};

TEST_F(SavedBytesTest, ASmallSaveIsWrittenByteForByteAsBefore) {
    const std::string text = R"({"Key":"a","StrVar":null,"IntVar":3,"FloatVar":0.5})";
    ASSERT_TRUE(files.SaveBytes(Path("Small.txt"), XXTEAHelper::Encrypt(Bytes(text), "Pelvar")));
    const std::vector<uint8_t> stored = *File::ReadAllBytes(Path("Small.txt"));
    EXPECT_EQ(Hex(stored),
              "afe822e3ee5852a16a51bdf52a7095faef606029da7a227c832c6de81ac082176458c121470d8d8180f90b1bd8e247"
              "c76de3004be2edf1c4");
    EXPECT_EQ(XXTEAHelper::Decrypt(stored, "Pelvar"), std::vector<uint8_t>(text.begin(), text.end()));
}

// Long texts take the fewest rounds and every length of the last, partial word.
TEST_F(SavedBytesTest, LargeSavesAreWrittenByteForByteAsBefore) {
    const struct {
        int rows;
        size_t cut;
        const char* key;
        const char* md5;
    } cases[] = {
        {40, 0, "Pelvar", "826aee1dae7dc58bea8a3f6fdf803f70"},
        {3000, 0, "Pelvar", "47203ec86e37991510000545f811262d"},
        {3000, 1, "MapleSky", "8727d740cd70f1b74dbfa4d7f88da226"},
        {3000, 2, "Pelvar", "6a344b2310a1e0e1bc5cf475443cea8a"},
        {3000, 3, "MapleSky", "b66e7c3255c26a1460a5622396a23675"},
    };
    for (const auto& c : cases) {
        std::string text = ModelText(c.rows);
        text.resize(text.size() - c.cut);
        SCOPED_TRACE(std::to_string(text.size()) + " bytes, key " + c.key);
        ASSERT_TRUE(files.SaveBytes(Path("Big.txt"), XXTEAHelper::Encrypt(Bytes(text), c.key)));
        const std::vector<uint8_t> stored = *File::ReadAllBytes(Path("Big.txt"));
        EXPECT_EQ(stored.size(), (text.size() + 3) / 4 * 4 + 4);
        EXPECT_EQ(Md5(stored), c.md5);
        EXPECT_EQ(XXTEAHelper::Decrypt(stored, c.key), std::vector<uint8_t>(text.begin(), text.end()));
    }
}

// The save path enciphers in a buffer it keeps from save to save: saves of other sizes before
// must leave nothing behind in the bytes of the next one.
TEST_F(SavedBytesTest, SavesThroughTheKeptBufferWriteTheSameBytes) {
    const struct {
        int rows;
        size_t cut;
        const char* key;
        const char* md5;
    } cases[] = {
        {3000, 0, "Pelvar", "47203ec86e37991510000545f811262d"},
        {40, 0, "Pelvar", "826aee1dae7dc58bea8a3f6fdf803f70"},
        {3000, 3, "MapleSky", "b66e7c3255c26a1460a5622396a23675"},
        {3000, 1, "MapleSky", "8727d740cd70f1b74dbfa4d7f88da226"},
        {3000, 2, "Pelvar", "6a344b2310a1e0e1bc5cf475443cea8a"},
    };
    for (const auto& c : cases) {
        std::string text = ModelText(c.rows);
        text.resize(text.size() - c.cut);
        SCOPED_TRACE(std::to_string(text.size()) + " bytes, key " + c.key);
        ASSERT_TRUE(files.SaveFileByEncrypt(Path("Kept.txt"), text, c.key));
        EXPECT_EQ(Md5(*File::ReadAllBytes(Path("Kept.txt"))), c.md5);
    }
    // The small save, then an empty one, which writes an empty file as before.
    const std::string small = R"({"Key":"a","StrVar":null,"IntVar":3,"FloatVar":0.5})";
    ASSERT_TRUE(files.SaveFileByEncrypt(Path("Kept.txt"), small, "Pelvar"));
    EXPECT_EQ(Hex(*File::ReadAllBytes(Path("Kept.txt"))),
              "afe822e3ee5852a16a51bdf52a7095faef606029da7a227c832c6de81ac082176458c121470d8d8180f90b1bd8e247"
              "c76de3004be2edf1c4");
    ASSERT_TRUE(files.SaveFileByEncrypt(Path("Kept.txt"), "", "Pelvar"));
    EXPECT_TRUE(File::ReadAllBytes(Path("Kept.txt"))->empty());
}

}  // namespace
}  // namespace GameFrame
