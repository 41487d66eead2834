// A frame's GL calls kept and run again (the bench's bare replay): the replay draws the kept
// frame's picture, whatever the engine's world has become since.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

class RecordedFrameRenderTest : public RenderTest {};

TEST_F(RecordedFrameRenderTest, TheReplayDrawsTheKeptFrameNotTheWorldAsItIsNow) {
    MakeRenderer(64, 64);
    auto canvas = ui::CreateCanvas();
    auto image = ui::CreateImage("Square", canvas, Vector2(32, 32), Vector2(32, 32))->GetComponent<UI::Image>();
    image->SetColor(Color(1, 0, 0, 1));
    Shoot();
    StepFrames(1);
    ASSERT_TRUE(renderer_->RecordFrame());
    EXPECT_TRUE(Near(renderer_->ReadPixels(), 32, 32, 0xFF0000));
    image->SetColor(Color(0, 1, 0, 1));
    StepFrames(1);
    renderer_->ReplayFrame();
    EXPECT_TRUE(Near(renderer_->ReadPixels(), 32, 32, 0xFF0000));
    // The engine's own frame shows the change.
    renderer_->DrawFrame();
    EXPECT_TRUE(Near(renderer_->ReadPixels(), 32, 32, 0x00FF00));
}

}  // namespace
}  // namespace engine::testing
