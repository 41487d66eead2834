/*
 * Rotates hint bubbles held as raw pointers, which are dropped on dispose but not deleted here.
 * Adding the first bubble, removing one or letting the timer run out leads to Check, which hides
 * the current bubble if a different one is drawn, shows the draw and restarts the timer.
 */
#include "games/gearloft/meta/hint/BubbleControl.h"

#include <algorithm>

#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

void BubbleControl::OnInit() {
    activeUpdate_ = true;
    auto setting = ConfigMgr::Instance().settingConfig;
    RefreshCD = setting ? setting->HintPointBubble : 0;
}

void BubbleControl::Updata(float elapse, float) {
    time += elapse;
    // Strictly greater: with RefreshCD 5, a time of 5.0 still waits and 5.1 draws.
    if (time > static_cast<float>(RefreshCD)) Check();
}

void BubbleControl::OnDispose() {
    tipsBubbleMonos.clear();
    bubbleMono = nullptr;
    GearloftControl<BubbleControl>::OnDispose();
}

void BubbleControl::Check() {
    if (tipsBubbleMonos.empty()) return;
    const int32_t last = static_cast<int32_t>(tipsBubbleMonos.size()) - 1;
    TipsBubble::IhintPoint* pick = tipsBubbleMonos[static_cast<size_t>(GameFrame::RandomHelper::Random(0, last))];
    // Drawing the current bubble again skips Hide, but it still gets Show and a fresh timer.
    if (pick != bubbleMono) {
        if (bubbleMono) bubbleMono->Hide();
        bubbleMono = pick;
    }
    pick->Show();
    time = 0.0f;
}

void BubbleControl::AddTipsBubbleMonoScripts(TipsBubble::IhintPoint* bubble) {
    if (!bubble) return;
    tipsBubbleMonos.push_back(bubble);
    if (tipsBubbleMonos.size() == 1) Check();
}

void BubbleControl::RemoveTipsBubbleMonoScripts(TipsBubble::IhintPoint* bubble) {
    auto found = std::find(tipsBubbleMonos.begin(), tipsBubbleMonos.end(), bubble);
    if (found != tipsBubbleMonos.end()) tipsBubbleMonos.erase(found);
    // The removed bubble is gone; it must not be hidden later.
    if (bubbleMono == bubble) bubbleMono = nullptr;
    Check();
}

}  // namespace Proj_Gearloft
