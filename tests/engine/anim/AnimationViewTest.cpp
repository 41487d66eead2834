// An Animation in a view: its default clip written inline in the clip format, played when the
// view wakes; a clip that does not parse is refused with an error.
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ViewLoader.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using AnimationView = testing::EngineTest;

TEST_F(AnimationView, InlineClipBecomesTheDefaultClipAndPlaysWhenTheViewWakes) {
    RegisterAnimComponents();
    auto view = UI::ViewLoader::InstantiateText(R"({"name": "Swell", "components": [{"type": "engine.Animation",
        "fields": {"clip": {"name": "swell", "length": 1.5, "wrapMode": "Once",
                            "curves": {"localScale.x": [[0, 1], [1.5, 2]]}}}}]})",
                                                {});
    ASSERT_TRUE(view);
    auto anim = view->GetComponent<Animation>();
    ASSERT_TRUE(anim && anim->clip);
    EXPECT_EQ(anim->clip->name(), "swell");
    EXPECT_FLOAT_EQ(anim->clip->length, 1.5f);
    StepFrames(45, 0.02f);
    EXPECT_TRUE(anim->IsPlaying("swell"));
    EXPECT_GT(view->transform()->localScale().x, 1.4f);
    EXPECT_LT(view->transform()->localScale().x, 1.8f);
    // A copy carries the clip (and where the original's play had got to); played again after a
    // stop, it starts from the beginning.
    auto copy = GameObject::Instantiate(view);
    auto copied = copy->GetComponent<Animation>();
    ASSERT_TRUE(copied && copied->clip);
    EXPECT_FLOAT_EQ(copied->clip->length, 1.5f);
    copied->Stop();
    ASSERT_TRUE(copied->Play());
    StepFrames(1, 0.02f);
    EXPECT_LT(copy->transform()->localScale().x, 1.1f);
}

TEST_F(AnimationView, AClipThatDoesNotParseIsRefused) {
    RegisterAnimComponents();
    auto view = UI::ViewLoader::InstantiateText(
        R"({"name": "Bad", "components": [{"type": "engine.Animation", "fields": {"clip": {"length": "long"}}}]})", {});
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->GetComponent<Animation>()->clip);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "is not valid"));
}

}  // namespace
}  // namespace engine
