/*
 * Wraps the framework modules the car windows use, so that callers need not test whether a module
 * exists. Each call looks its module up again and does without it if it is absent: texts fall back
 * to their key, effects to 0.
 */
#pragma once
// Small helpers shared by the car windows: sounds, texts, sprites and windows.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/widgets/UIExtension.h"

namespace Proj_Gearloft::UI::CarUi {

inline void Sound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

inline std::shared_ptr<GameFrame::UIModule> Windows() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

inline std::shared_ptr<GameFrame::EffectModule> Effects() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
}

inline std::string Text(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

template <class... Args>
std::string Format(const std::string& key, const Args&... args) {
    // Without a language module the bare key is returned and the arguments are dropped.
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->GetFormat(key, args...) : key;
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A car icon: its sprite name starts with the digit that names its atlas ("<digit>CarIcon").
inline void SetCarIcon(const engine::Ref<engine::UI::Image>& image, const std::string& icon, bool nativeSize) {
    // The empty test must stay ahead of icon[0]. An icon named "2_7" is taken from atlas
    // "2CarIcon"; an empty name leaves the present sprite.
    if (!image || icon.empty()) return;
    GameFrame::UIExtension::SetSprite(image, icon, std::string(1, icon[0]) + "CarIcon", nativeSize);
}

// Shows effect `id` under `parent`; 0 when none could be made.
inline int ShowEffect(int id, const engine::Ref<engine::Transform>& parent) {
    auto effects = Effects();
    if (!effects || !parent) return 0;
    const int uid = effects->Show(id, parent);
    // kNoEffect is turned into 0, the value CloseEffect takes as nothing to close.
    return uid == GameFrame::EffectModule::kNoEffect ? 0 : uid;
}

// Takes the id by reference and zeroes it even when the module is gone, so closing twice is
// harmless.
inline void CloseEffect(int& uid) {
    if (uid == 0) return;
    if (auto effects = Effects()) effects->Close(uid);
    uid = 0;
}

}  // namespace Proj_Gearloft::UI::CarUi
