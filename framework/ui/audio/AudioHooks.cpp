/*
 * Keeps one process-wide set of hooks that is usable before anything is hooked in: Get builds it
 * and installs the defaults on its first call, and Reset assigns the same defaults over whatever
 * replaced them.
 */
#include "framework/ui/audio/AudioHooks.h"

#include "engine/core/StaticState.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/AudioCountdown.h"

namespace GameFrame {

namespace {

void InstallDefaults(AudioHooks& h) {
    h.preloadEffect = [](const std::string&) {};
    // The 0 makes AudioOnceAction play its engine source at the real volume instead of silently.
    h.playEffect = [](const std::string&, bool, float, float, float) { return 0; };
    h.stopEffect = [](int) {};
    h.setEffectsVolume = [](float) {};
    h.end = [] {};
    h.uiCamera = [] {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->UICam : engine::Ref<engine::GameObject>();
    };
    h.setCountDownByMillisecond = &AudioCountdown::Start;
    h.removeTime = &AudioCountdown::Remove;
    h.loadSound = [](const std::string& path) { return LoadHelper::LoadSound(path); };
}

}  // namespace

AudioHooks& AudioHooks::Get() {
    static AudioHooks hooks;
    // The comma expression runs InstallDefaults once, when this static is initialised, so later
    // calls leave replaced hooks alone.
    static const bool installed = (InstallDefaults(hooks), true);
    (void)installed;
    return hooks;
}

void AudioHooks::Reset() { InstallDefaults(Get()); }

namespace {
// Made at start-up, so the hook registry lists these before anything asks for them.
const bool madeAtStart = (AudioHooks::Get(), true);
}  // namespace

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AudioHooks::Reset);
