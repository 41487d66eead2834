/*
 * Free functions that put the framework's modules behind short calls for the reward windows.
 * Helpers that use GameFrameEntry look their module up on each call and, when it is absent, skip
 * the work or hand back a neutral value such as 0 or the text key. Countdown and effect ids share
 * one rule: 0 means none, and the two removers take the id by reference and reset it, so a second
 * call does nothing. Reward amounts come out of a boxed value that may hold a plain integer or a
 * BigInteger.
 */
#include "games/gearloft/ui/welfare/WelfareCommon.h"

#include "engine/ui/SortingLayer.h"
#include "engine/numeric/BigInteger.h"
#include "engine/ui/Canvas.h"
#include "games/gearloft/economy/ItemConst.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/time/TimeModule.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "sdk/bridge/PLXSDKManager.h"

namespace Proj_Gearloft::UI::Welfare {

using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;

void Sound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

std::string Text(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::UI::Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}

void Tip(const std::string& key) {
    if (TipControl::HasInstance()) TipControl::I().ShowTip(Text(key));
}

bool VideoAdsOn() { return SDKExtension::IsOpen(SDKOpenFunction::AdsVideo); }
bool VideoReady() { return SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady); }

void RefreshVideoButtons() {
    if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
}

void BindVideoButton(const engine::Ref<engine::UI::Button>& button) {
    if (button) SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {button});
}

void ReportAdShow(const std::string& prefix) {
    // The ads switch is tested first, so readiness is not even asked while video ads are off.
    const char* suffix = !VideoAdsOn() ? "_Show_AdNon" : VideoReady() ? "_Show_Ad" : "_Show_AdDis";
    ReportManager::ReportEvent(prefix + suffix, 0, false);
}

// Both callbacks are captured by value, because the time module runs them after this call has
// returned.
int32_t CountDown(int32_t seconds, std::function<void()> done, std::function<void(int32_t)> tick) {
    auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>();
    if (!time) return 0;
    GameFrame::TimeModule::EveryHandle every;
    if (tick) every = GameFrame::TimeModule::EveryHandle([tick](int32_t, int32_t left) { tick(left); });
    const int32_t id = time->SetCountDown(seconds, GameFrame::TimeModule::CompleteHandler([done](int32_t) {
                                              if (done) done();
                                          }),
                                          std::move(every));
    // Any id that is not positive is folded into 0, which RemoveCountDown skips.
    return id > 0 ? id : 0;
}

void RemoveCountDown(int32_t& id) {
    if (id == 0) return;
    if (auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>()) time->RemoveTime(id);
    id = 0;
}

int32_t ShowEffect(int32_t id, const engine::Ref<engine::GameObject>& parent, int32_t sortingLayer, int32_t sortingOrder) {
    auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    if (!effects || !parent || id == 0) return 0;
    const int uid = effects->Show(id, engine::Vector3::zero(), parent->transform(), sortingLayer, sortingOrder);
    // The module's own marker becomes 0 so that CloseEffect can skip it. FloorFx passes the
    // module's id through unchanged, so each set of ids belongs with its own closing helper.
    return uid == GameFrame::EffectModule::kNoEffect ? 0 : uid;
}

void CloseEffect(int32_t& uid) {
    if (uid == 0) return;
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(uid);
    uid = 0;
}

void Open(const std::string& window, engine::BoxArray args) {
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Open("Proj_Gearloft.UI", window, std::move(args));
}

namespace {

// Parameters are taken by value so that they live in the coroutine across its waits. `alive` is
// called without a test for empty, so it must hold a callable.
engine::Routine HelpRoutine(engine::Ref<engine::GameObject> button, std::function<bool()> alive, bool show) {
    co_await engine::WaitForSeconds{0.2f};
    // The window may have closed during the wait, so the button and `alive` are checked again
    // before either is used.
    if (!button || !alive()) co_return;
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (auto top = ui ? ui->GetUI<MainSceneTopUI>() : nullptr) button->transform()->SetPosition(top->HelpPos());
    if (show) button->SetActive(true);
    co_await engine::WaitForSeconds{1.8f};
    while (button && alive()) {
        // Two yoyo loops of 0.5 s take 1 s, up to 1.3 and back. Pulses start 2 s, 6 s and 10 s
        // after the routine begins.
        engine::Tween::Scale(button->transform(), 1.3f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::WaitForSeconds{2.0f};
        // The 4 s pause is split in two so that a closed window ends the routine after about 2 s.
        if (!alive()) co_return;
        co_await engine::WaitForSeconds{2.0f};
    }
}

}  // namespace

void StartHelpButton(const engine::Ref<engine::GameObject>& button, std::function<bool()> alive, bool show) {
    if (!button) return;
    button->SetActive(false);
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(HelpRoutine(button, std::move(alive), show));
}


int64_t CountOf(const RewardItemData& reward) {
    int64_t n = 0;
    if (reward.itemCount.TryConvert(n)) return n;
    // A BigInteger counts only if it converts to int64_t; otherwise the result is 0, so amounts
    // that can grow large belong in BigCountOf.
    if (const auto* big = reward.itemCount.TryGet<engine::BigInteger>(); big && big->ToInt64(n)) return n;
    return 0;
}

engine::BigInteger BigCountOf(const RewardItemData& reward) {
    if (const auto* big = reward.itemCount.TryGet<engine::BigInteger>()) return *big;
    return engine::BigInteger(CountOf(reward));
}

int32_t OrderAbove(const engine::Ref<engine::GameObject>& view) {
    if (!view) return -1;
    auto canvas = view->GetComponent<engine::UI::Canvas>();
    // Without a canvas of its own the view takes the nearest one above it: a sorting order of 10
    // gives 11, just over the window.
    if (!canvas) canvas = view->GetComponentInParent<engine::UI::Canvas>();
    return canvas ? canvas->sortingOrder + 1 : -1;
}

int32_t WindowLayer() { return engine::SortingLayer::NameToID("UIWindow"); }

}  // namespace Proj_Gearloft::UI::Welfare
