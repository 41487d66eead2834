/*
 * Counts game time while playing and reports the end through a callback. Play and Stop both rewind
 * the time to zero.
 */
#include "framework/ui/effects/EffectRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace GameFrame {

void EffectRenderer::RegisterType() {
    if (!engine::ComponentRegistry::IsRegistered("GameFrame.EffectRenderer")) {
        engine::ComponentRegistry::Register<EffectRenderer>("GameFrame.EffectRenderer");
    }
}

void EffectRenderer::Play() {
    playing_ = true;
    time_ = 0.0f;
}

void EffectRenderer::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void EffectRenderer::Start() {
    if (playOnAwake) Play();
}

void EffectRenderer::Update() {
    if (!playing_) return;
    time_ += engine::Time::deltaTime();
    // With duration 0.5 and frames of 0.2 seconds the playback ends on the third update, at 0.6.
    if (time_ < duration) return;
    // Cleared before the callback, so a Play called from onFinished stays in force.
    playing_ = false;
    if (onFinished) onFinished();
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::EffectRenderer)
