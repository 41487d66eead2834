/*
 * Stateless helpers for the sound nodes. Each source gets a game object of its own, so making or
 * removing a source means making or removing that object.
 */
#include "framework/ui/audio/AudioTools.h"

#include "engine/core/Transform.h"
#include "framework/kernel/core/Utils.h"
#include "framework/ui/audio/AudioHooks.h"

namespace GameFrame {

int AudioTools::RandomId(int min, int max, const std::vector<int>* used) {
    return Utils::RandomId(min, max, used);
}

engine::Ref<engine::AudioSource> AudioTools::CreateSoundSource(const engine::Ref<engine::GameObject>& parent,
                                                               const std::string& name) {
    if (!parent) return {};
    auto go = engine::GameObject::Create(name, parent->transform());
    return go->AddComponent<engine::AudioSource>();
}

void AudioTools::DestroySoundSource(const engine::Ref<engine::AudioSource>& source) {
    // Destroying the object and not just the component leaves no empty child under the parent.
    if (source && source->gameObject()) engine::Object::Destroy(source->gameObject());
}

// The path is taken by value so that the coroutine owns it across the wait.
engine::Task<engine::Ref<engine::AudioClip>> AudioTools::LoadClip(std::string path) {
    auto load = AudioHooks::Get().loadSound(path);
    co_return co_await load;
}

}  // namespace GameFrame
