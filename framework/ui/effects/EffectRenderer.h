#pragma once
// EffectRenderer: the headless stand-in for what draws inside an effect view (particle systems,
// animated and skinned meshes). It carries the sorting an effect applies to its renderers and a
// playback of `duration` seconds of game time that reports its end once.
//
//   {"name":"Spark","components":[{"type":"EffectRenderer","fields":{"duration":0.5}}]}
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class EffectRenderer : public engine::Behaviour {
public:
    EffectRenderer() = default;
    EffectRenderer(const EffectRenderer&) = default;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    // Makes the type known to views loaded from data; safe to call again.
    static void RegisterType();

    std::string sortingLayerName;
    int sortingOrder = 0;
    float duration = 1.0f;
    bool playOnAwake = true;
    // Called once when a playback reaches its duration (not on Stop).
    std::function<void()> onFinished;

    REFLECT(EffectRenderer, "GameFrame.EffectRenderer", void, FIELD(sortingLayerName), FIELD(sortingOrder),
            FIELD(duration), FIELD(playOnAwake))

protected:
    void Start() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace GameFrame
