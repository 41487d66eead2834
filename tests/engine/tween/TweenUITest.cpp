// The UI tweens of Tween: fades, colours and fills.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TweenUITest : public testing::EngineTest {
protected:
    static constexpr float kStep = 0.25f;
    Ref<UI::Image> MakeImage() { return GameObject::CreateUI("Image")->AddComponent<UI::Image>(); }
};

TEST_F(TweenUITest, FadeChangesOnlyTheAlphaOfAGraphic) {
    auto image = MakeImage();
    image->SetColor(Color(1.0f, 0.5f, 0.25f, 1.0f));
    Tween::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(1, kStep);
    // A quarter of the way from 1 to 0 leaves an alpha of 0.75. Comparing the whole colour shows
    // that red, green and blue were left alone.
    EXPECT_EQ(image->color(), Color(1.0f, 0.5f, 0.25f, 0.75f));
    StepFrames(3, kStep);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(TweenUITest, FadeInFromZeroToThePresentAlpha) {
    auto image = MakeImage();
    image->SetColor(Color(1, 1, 1, 0.8f));
    // The given 0 becomes the start and is written at once, and the alpha of 0.8 set before
    // becomes the end. One frame is half of the 0.5 s, hence 0.4.
    Tween::Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(image->color().a, 0.4f);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
}

TEST_F(TweenUITest, FadeOfACanvasGroupOnUnscaledTime) {
    auto group = GameObject::CreateUI("Window")->AddComponent<UI::CanvasGroup>();
    // SetUpdate(true) puts the fade on unscaled time, so it gets halfway in two frames although
    // the time scale is 0.
    Tween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    StepFrames(2, kStep);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
}

TEST_F(TweenUITest, ColourOfAGraphic) {
    auto image = MakeImage();
    image->SetColor(Color::white());
    Tween::ColorTo(image, Color(0, 0, 0, 0.85f), 0.5f).SetEase(Ease::Linear);
    StepFrames(1, kStep);
    // Unlike Fade, ColorTo moves all four channels: halfway, the white is at 0.5 and the alpha,
    // going from 1 to 0.85, is at 0.925.
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 0.925f));
}

TEST_F(TweenUITest, FillAmountFromItsCurrentValue) {
    auto image = MakeImage();
    image->type = UI::Image::Type::Filled;
    image->SetFillAmount(0.2f);
    Tween::FillAmount(image, 0.6f, 1.0f).SetEase(Ease::Linear);
    // Half of the way from the 0.2 set above to 0.6 is 0.4, so the fill does not begin from empty
    // or full.
    StepFrames(2, kStep);
    EXPECT_NEAR(image->fillAmount(), 0.4f, 1e-6f);
}

TEST_F(TweenUITest, DestroyedImageEndsItsTweens) {
    auto image = MakeImage();
    bool completed = false;
    Tween fill = Tween::FillAmount(image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    Tween fade = Tween::Fade(image, 0.0f, 1.0f);
    StepFrames(1, kStep);
    Object::DestroyImmediate(image->gameObject());
    // Runs past the 1 s both tweens would have taken, so a tween still alive would have had time
    // to complete.
    StepFrames(4, kStep);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenUITest, EmptyTargetsAreRefused) {
    EXPECT_FALSE(Tween::Fade(Ref<UI::Graphic>(), 0.0f, 1.0f).IsActive());
    EXPECT_FALSE(Tween::FillAmount(Ref<UI::Image>(), 0.0f, 1.0f).IsActive());
    // Each refused call logs one error of its own and hands back a dead handle.
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
