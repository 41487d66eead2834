// The typing tween of labels and the volume and stereo-pan tweens of audio sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TextAudioTweenTest : public testing::EngineTest {
protected:
    static constexpr float kStep = 0.25f;
    Ref<UI::Text> MakeLabel() { return GameObject::CreateUI("Label")->AddComponent<UI::Text>(); }
};

TEST(TextTweenTyped, CountsVisibleCharactersAndKeepsMarkupWhole) {
    struct Case {
        std::string text;
        bool richText;
        int count;
        std::string typed;
    };
    // A cut counts visible characters only, but the tags around it stay balanced. For
    // "a<color=#FF0000>bc</color>d" a count of 1 stops after the "a" and still keeps the empty
    // colour pair, while the "d" is dropped. A count past the end gives the whole text.
    const std::vector<Case> cases{
        {"hello", true, 0, ""},
        {"hello", true, 3, "hel"},
        {"hello", true, 9, "hello"},
        {"<b>ab</b>c", true, 1, "<b>a</b>"},
        {"<b>ab</b>c", true, 2, "<b>ab</b>"},
        {"<b>ab</b>c", true, 3, "<b>ab</b>c"},
        {"a<color=#FF0000>bc</color>d", true, 1, "a<color=#FF0000></color>"},
        {"a<color=#FF0000>bc</color>d", true, 2, "a<color=#FF0000>b</color>"},
        {"<size=40>x</size>", true, 0, "<size=40></size>"},
        // Without rich text the tags are ordinary characters.
        {"<b>a", false, 2, "<b"},
        // An unknown tag is text.
        {"<x>y", true, 2, "<x"},
        // Code points, not bytes: each Chinese character is one.
        {"指引文本", true, 2, "指引"},
    };
    for (const Case& c : cases) {
        // No label is needed, since Typed works from the text given to the constructor.
        TextTween tween(nullptr, c.text, 1.0f, c.richText);
        EXPECT_EQ(tween.Typed(c.count), c.typed) << c.text << " @" << c.count;
    }
    // The tags are left out of the count and each Chinese character counts once, which leaves 2.
    EXPECT_EQ(TextTween(nullptr, "<b>指引</b>", 1, true).characterCount(), 2);
}

TEST_F(TextAudioTweenTest, TypesAtCharactersPerSecondAndCompletesAtOnce) {
    auto label = MakeLabel();
    // 60 characters at 20 per second take 3 seconds.
    const std::string text(60, 'x');
    Tween typing = Tween::Text(label, text, 20.0f).SetSpeedBased().SetEase(Ease::Linear);
    // Four steps of 0.25 s make one second, so 20 more characters are due after each group.
    StepFrames(4, kStep);
    EXPECT_EQ(label->text().size(), 20u);
    StepFrames(4, kStep);
    EXPECT_EQ(label->text().size(), 40u);
    EXPECT_NEAR(typing.Duration(), 3.0f, 1e-4f);
    bool done = false;
    // Added while the typing is already running and still called. Complete fires it on the spot:
    // no frame is stepped before the checks.
    typing.OnComplete([&] { done = true; });
    typing.Complete();
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(done);
}

TEST_F(TextAudioTweenTest, KilledTypingStopsWhereItWas) {
    auto label = MakeLabel();
    // Without SetSpeedBased the 1.0 is a duration, not a rate: four characters in 1 s, so two
    // after 0.5 s. The tags take no typing time.
    Tween typing = Tween::Text(label, "<color=#FFD700>abcd</color>", 1.0f).SetEase(Ease::Linear);
    StepFrames(2, kStep);
    EXPECT_EQ(label->visibleText(), "ab");
    EXPECT_EQ(label->text(), "<color=#FFD700>ab</color>");
    typing.Kill();
    // Goes past the time at which the typing would have ended, to show that no more characters
    // arrive after the kill.
    StepFrames(4, kStep);
    EXPECT_EQ(label->visibleText(), "ab");
}

TEST_F(TextAudioTweenTest, AudioFadeAndPanMoveTheSourceAndDieWithIt) {
    auto go = GameObject::Create("engine");
    auto source = go->AddComponent<AudioSource>();
    source->SetVolume(0.0f);
    source->SetPanStereo(1.0f);
    Tween::AudioFade(source, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::AudioPan(source, -1.0f, 1.0f).SetEase(Ease::Linear);
    // Halfway through, the volume is at 0.5 and the pan, going from 1 to -1, is just crossing 0.
    StepFrames(2, kStep);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(source->panStereo(), 0.0f, 1e-5f);
    StepFrames(2, kStep);
    EXPECT_NEAR(source->volume(), 1.0f, 1e-5f);
    EXPECT_NEAR(source->panStereo(), -1.0f, 1e-5f);
    // The first two tweens are over by now, so a new one is needed for something to be running
    // when the source is destroyed.
    Tween::AudioPan(source, 1.0f, 1.0f);
    Object::DestroyImmediate(go);
    StepFrames(2, kStep);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // An empty source gives a dead handle instead of a tween.
    EXPECT_FALSE(Tween::AudioFade(Ref<AudioSource>(), 1.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
