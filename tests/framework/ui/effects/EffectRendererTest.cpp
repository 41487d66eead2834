/*
 * Checks the playing state of the effect renderer and its onFinished callback over stepped time.
 * Running out the duration reports the end once, Stop ends playback without a report, and
 * registering the component type may be repeated.
 */
#include "framework/ui/effects/EffectRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class EffectRendererTest : public engine::testing::EngineTest {};

TEST_F(EffectRendererTest, PlaysForDurationAndReportsEndOnce) {
    auto go = engine::GameObject::Create("Fx");
    auto r = go->AddComponent<EffectRenderer>();
    r->duration = 0.5f;
    int finished = 0;
    r->onFinished = [&finished] { ++finished; };
    StepFrames(1);
    EXPECT_TRUE(r->isPlaying());
    StepSeconds(0.6f);
    EXPECT_FALSE(r->isPlaying());
    // The extra second passes after the end at 0.5, so a callback raised on each later update
    // would push the count above 1.
    StepSeconds(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(EffectRendererTest, StopEndsWithoutReport) {
    auto go = engine::GameObject::Create("Fx");
    auto r = go->AddComponent<EffectRenderer>();
    // This has to be set before the first frame, or the renderer would start by itself before Play
    // is called.
    r->playOnAwake = false;
    int finished = 0;
    r->onFinished = [&finished] { ++finished; };
    StepFrames(1);
    EXPECT_FALSE(r->isPlaying());
    r->Play();
    StepSeconds(0.5f);
    r->Stop();
    StepSeconds(1.0f);
    EXPECT_EQ(finished, 0);
}

TEST_F(EffectRendererTest, RegistersForViewsOnce) {
    EffectRenderer::RegisterType();
    EffectRenderer::RegisterType();
    EXPECT_TRUE(engine::ComponentRegistry::IsRegistered("EffectRenderer"));
}

}  // namespace
}  // namespace GameFrame
