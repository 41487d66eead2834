#pragma once
// AudioHooks: what the sound parts need from neighbours that sit above or beside this library:
// the native sound player of the device-tools facade, the window module's UI camera, the timer
// module's millisecond countdown and the clip loader. Defaults: no native player (plays give
// 0), the window module's UI camera (none while the module is not made), a countdown on the engine's real time, clips through LoadHelper::LoadSound.
//
//   AudioHooks::Get().playEffect = [](auto& path, bool loop, float pitch, float pan, float gain) {
//       return SDKToolManager::PlayEffect(path, loop, pitch, pan, gain);
//   };
#include <cstdint>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/signal/Action.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class AudioHooks {
public:
    using CompleteHandler = engine::Action<int32_t>;
    // Countdown id and whole milliseconds remaining.
    using TickHandler = engine::Action<int32_t, int32_t>;

    // Native sound player: the comma-terminated path list to preload.
    Hook<void(const std::string& paths)> preloadEffect{"AudioHooks::preloadEffect", HookOwner::App};
    // Native sound id, 0 when the native player is not in use.
    Hook<int(const std::string& path, bool loop, float pitch, float pan, float gain)> playEffect{
        "AudioHooks::playEffect", HookOwner::App};
    Hook<void(int soundId)> stopEffect{"AudioHooks::stopEffect", HookOwner::App};
    Hook<void(float volume)> setEffectsVolume{"AudioHooks::setEffectsVolume", HookOwner::App};
    // The native sound player ends.
    Hook<void()> end{"AudioHooks::end", HookOwner::App};
    // The object of the camera that renders the UI, or none.
    Hook<engine::Ref<engine::GameObject>()> uiCamera{"AudioHooks::uiCamera", HookOwner::App};
    // Id of the countdown, -1 when refused (no completion handler).
    Hook<int32_t(int32_t milliseconds, CompleteHandler onComplete, TickHandler onTick)> setCountDownByMillisecond{
        "AudioHooks::setCountDownByMillisecond", HookOwner::App};
    Hook<void(int32_t id)> removeTime{"AudioHooks::removeTime", HookOwner::App};
    // Completes with the clip, none, or the load's failure.
    Hook<engine::Task<engine::Ref<engine::AudioClip>>(const std::string& path)> loadSound{"AudioHooks::loadSound",
                                                                                         HookOwner::App};

    static AudioHooks& Get();
    // Back to the defaults.
    static void Reset();
};

}  // namespace GameFrame
