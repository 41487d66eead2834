/*
 * Opens toasts, tip dialogs and the stall finger hint through the UI module, and plays the tip
 * animations. A toast runs as a coroutine that opens the toast window if needed, waits for its
 * view and then pushes the text. The dialog forms pass text and animations as window arguments and
 * set the callbacks on the returned window. Coroutines can outlast this control, so each takes a
 * copy of the alive_ flag and checks it after waiting, before touching a member.
 */
#include "games/gearloft/ui/floor/TipControl.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/ui/floor/TipPopups.h"
#include "games/gearloft/ui/floor/TipTextUI.h"
#include "games/gearloft/ui/floor/UtilityUI.h"

namespace Proj_Gearloft {

using GameFrame::GameFrameEntry;
using GameFrame::UIModule;

std::string TipUIData::tipLang() const { return GameFrame::Lang(_tipLang).Value(); }

void TipControl::OnInit() {
    isShowTip = false;
    leave = false;
    // A new flag for each life of the control: coroutines from an earlier life keep the old one,
    // which stays false, and so still stop.
    alive_ = std::make_shared<bool>(true);
}

void TipControl::OnDispose() {
    // Both flags are set before the base class disposes, so a coroutine that wakes later finds
    // them already changed.
    leave = true;
    *alive_ = false;
    GearloftControl::OnDispose();
}

// The three timing getters read the settings at each call and fall back to 0.3, 0.3 and 1.5 while
// no settings are loaded.
float TipControl::animaInTime() {
    auto s = ConfigMgr::Instance().settingConfig;
    return s ? static_cast<float>(s->TipUIAnimaInTime) : 0.3f;
}
float TipControl::animaOutTime() {
    auto s = ConfigMgr::Instance().settingConfig;
    return s ? static_cast<float>(s->TipUIAnimaOutTime) : 0.3f;
}
float TipControl::stayTime() {
    auto s = ConfigMgr::Instance().settingConfig;
    return s ? static_cast<float>(s->TipUIAnimaStayTime) : 1.5f;
}

// A toast window is opened with the alpha animation both ways, whatever the caller passes.
void TipControl::ShowTip(const std::string& tips, TipAnima, TipAnima) { (void)ShowTipRoutine(tips); }

// The text is taken by value because the caller's string may be gone by the time the coroutine
// resumes.
engine::Task<> TipControl::ShowTipRoutine(std::string tips) {
    std::shared_ptr<bool> alive = alive_;
    auto ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) co_return;
    if (!isShowTip) {
        isShowTip = true;
        ui->Show<UI::TipTextUI>(engine::BoxArray{engine::Box(TipAnima::TipAnima_Alpha), engine::Box(TipAnima::TipAnima_Alpha)});
        co_await engine::Yield();
        co_await engine::Yield();
        if (!*alive) co_return;
    }
    if (leave) co_return;
    ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) co_return;
    auto window = ui->GetUI<UI::TipTextUI>();
    // A toast asked for while the window is still loading waits for it rather than being lost.
    if (window && !window->viewObject) {
        co_await window->Await();
        // The order matters: alive is a local copy and can be read at any time, while leave is a
        // member and may be read only once the control is known to exist.
        if (!*alive || leave) co_return;
    }
    if (window && window->viewObject) window->PushTip(tips);
}

void TipControl::ShowTip(const std::string& tips, std::function<void()> OKClick, TipAnima tipAnimaIn, TipAnima tipAnimaOut) {
    // A request made while isShowTip is set is dropped, and its OKClick is not called.
    if (isShowTip) return;
    auto ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) return;
    // The order text, in, out must match the argument indexes 0, 1 and 2 that the window reads.
    auto window = ui->Show<UI::TipOneClickUI>(engine::BoxArray{engine::Box(tips), engine::Box(tipAnimaIn), engine::Box(tipAnimaOut)});
    // The callback arrives only after Show returns, so the window must not count on it while
    // initializing; it reads it at the click.
    if (window) window->OKClick = std::move(OKClick);
    isShowTip = true;
}

// Unlike the one-button form, this one neither checks nor sets isShowTip, so it opens even while
// another tip is up.
void TipControl::ShowTip(const std::string& tips, std::function<void()> OKClick, std::function<void()> BackClick, TipAnima tipAnimaIn,
                         TipAnima tipAnimaOut) {
    auto ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) return;
    auto window = ui->Show<UI::TipTwoClickUI>(engine::BoxArray{engine::Box(tips), engine::Box(tipAnimaIn), engine::Box(tipAnimaOut)});
    if (window) {
        window->OKClick = std::move(OKClick);
        window->BackClick = std::move(BackClick);
    }
}

void TipControl::ShowStockTip(std::function<void()> OKClick) {
    // The null BackClick selects the two-button form, where back then merely closes the window.
    ShowTip(GameFrame::Lang("GL.Tip.MarkTip").Value(), std::move(OKClick), nullptr, TipAnima::TipAnima_Alpha, TipAnima::TipAnima_Alpha);
}

engine::Task<> TipControl::ShowStallFingerAnima(int stallId1, int stallId2, bool isTop) {
    std::shared_ptr<bool> alive = alive_;
    auto ui = GameFrameEntry::HaveModule<UIModule>();
    if (!ui) co_return;
    auto window = ui->Show<UI::UtilityUI>();
    if (!window) co_return;
    co_await window->Await();
    // Waiting can end with the control disposed or the window without a view; in both cases there
    // is no finger to move.
    if (!*alive || !window->viewObject) co_return;
    (void)window->MoveFinger(stallId1, stallId2, isTop, true);
}

// Showing in starts from zero and grows to full; showing out runs from the current state to zero.
// TipAnima_None falls to the default case and leaves the transform as it is.
void TipControl::PlayTipAnima(const engine::Ref<engine::Transform>& transformUI, TipAnima tipAnima, ShowUIType showType, float playTime) {
    if (!transformUI) return;
    if (showType != ShowUIType::ShowIn && showType != ShowUIType::ShowOut) return;
    const bool in = showType == ShowUIType::ShowIn;
    switch (tipAnima) {
        case TipAnima::TipAnima_Scale:
            if (in) transformUI->SetLocalScale(engine::Vector3::zero());
            engine::Tween::Scale(transformUI, in ? 1.0f : 0.0f, playTime);
            break;
        case TipAnima::TipAnima_ScaleX:
            if (in) transformUI->SetLocalScale({0, 1, 0});
            engine::Tween::ScaleX(transformUI, in ? 1.0f : 0.0f, playTime);
            break;
        case TipAnima::TipAnima_ScaleY:
            if (in) transformUI->SetLocalScale({1, 0, 0});
            engine::Tween::ScaleY(transformUI, in ? 1.0f : 0.0f, playTime);
            break;
        case TipAnima::TipAnima_Alpha:
            for (const auto& graphic : transformUI->gameObject()->GetComponentsInChildren<engine::UI::Graphic>(true)) {
                if (!graphic) continue;
                // The alpha has to be read before it is zeroed, since it is the target of the
                // fade. A graphic at 0.6 is set to 0 and fades back to 0.6, so start this while
                // the graphics hold their resting alpha.
                const float alpha = graphic->color().a;
                if (in) {
                    auto c = graphic->color();
                    c.a = 0;
                    graphic->SetColor(c);
                    engine::Tween::Fade(graphic, alpha, playTime);
                } else {
                    engine::Tween::Fade(graphic, 0, playTime);
                }
            }
            break;
        default: break;
    }
}

std::shared_ptr<void> TipControl::CopyFields(const engine::TypeInfo& type, const void* obj) {
    std::shared_ptr<void> copy = type.Create();
    // A null obj also gives null; the object just created is then released with the local pointer.
    if (!copy || !obj) return nullptr;
    for (const engine::FieldInfo& field : type.Fields()) {
        // Read-only fields keep whatever the new object was created with.
        if (field.IsReadOnly()) continue;
        // A field whose value does not take is left as the new object has it.
        (void)field.SetValue(copy.get(), field.GetValue(obj));
    }
    return copy;
}

}  // namespace Proj_Gearloft
