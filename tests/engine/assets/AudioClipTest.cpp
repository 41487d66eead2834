/*
 * Builds small WAV images in memory and checks what AudioClip makes of them. Good input comes from
 * EncodeWav or a byte list written by hand; bad input is zeros or a valid one-sample file that was
 * cut or altered. A refusal must show twice, as an empty clip and as an error in the log.
 */
#include "engine/assets/AudioClip.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class AudioClipTest : public EngineTest {};

TEST_F(AudioClipTest, ReadsBackSixteenBitWav) {
    std::vector<float> data{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    // Six interleaved values over two channels make three samples, as samples() counts per
    // channel.
    auto clip = AudioClip::FromWav("c", AudioClip::EncodeWav(2, 22050, data));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050);
    ASSERT_EQ(clip->GetData().size(), data.size());
    for (size_t i = 0; i < data.size(); ++i) EXPECT_NEAR(clip->GetData()[i], data[i], 1.0f / 32767);
}

TEST_F(AudioClipTest, ReadsEightBitPcmAndSkipsUnknownChunks) {
    // The LIST chunk has size 1 plus a pad byte; a reader that skipped only the one byte would
    // miss "fmt ". The rate bytes 0x40, 0x1F are 0x1F40, or 8000.
    std::vector<uint8_t> wav{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                             'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0,  // odd chunk, padded
                             'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0,
                             'd', 'a', 't', 'a', 2, 0, 0, 0, 128, 255};
    auto clip = AudioClip::FromWav("c", wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->GetData()[0], 0.0f);
    // Eight-bit PCM is unsigned around 128, so 255 reads as about 127/128.
    EXPECT_NEAR(clip->GetData()[1], 1.0f, 0.01f);
}

TEST_F(AudioClipTest, RefusesWhatIsNotASupportedWav) {
    auto good = AudioClip::EncodeWav(1, 8000, std::vector<float>{0.1f});
    auto adpcm = good;
    // Byte 20 starts the format tag, where 1 is PCM.
    adpcm[20] = 2;
    auto overrun = good;
    // Byte 40 is the low byte of the data size: 2 becomes 255.
    overrun[40] = 0xFF;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"not riff", std::vector<uint8_t>(44, 0), "not a RIFF/WAVE"},
        {"no data", std::vector<uint8_t>(good.begin(), good.begin() + 36), "missing"},
        {"compressed", adpcm, "only PCM"},
        {"chunk overrun", overrun, "past the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(AudioClip::FromWav("c", c.bytes));
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
    }
}

}  // namespace
}  // namespace engine::testing
