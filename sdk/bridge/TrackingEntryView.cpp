/*
 * Shows one of three widgets according to the award state kept in IDFAHelper, and takes the award
 * on a click or by itself. Start records the state the view opened with, and Update polls for a
 * change from it. Both ways of taking the award end in OnReceiveClicked, which redraws the view
 * and tells the owner.
 */
#include "sdk/bridge/TrackingEntryView.h"

#include <memory>

#include "engine/core/Time.h"

namespace GameFrame {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<engine::UI::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void TrackingEntryView::Start() {
    startState_ = IDFAHelper::RefreshState();
    nextCheckTime_ = engine::Time::time();
    if (btnOpenIDFA) btnOpenIDFA->onClick += [] { IDFAHelper::OnOpenClicked(); };
    if (btnReceiveAward) {
        // Weak: the button belongs to the view's window, so a strong handle would keep both alive.
        std::weak_ptr<TrackingEntryView> self = SelfRef<TrackingEntryView>().Shared();
        btnReceiveAward->onClick += [self] {
            engine::Ref<TrackingEntryView> view(self.lock());
            if (view) view->OnReceiveClicked();
        };
    }
    RefreshView();
}

// Hides all three widgets first, so the switch has to turn on at most one; NoIDFA leaves the whole
// entry hidden.
void TrackingEntryView::RefreshView() {
    Show(btnOpenIDFA, false);
    Show(btnReceiveAward, false);
    Show(objReceiveTips, false);
    switch (IDFAHelper::awardState()) {
        case IdfaAwardState::ReceiveAward:
            Show(objReceiveTips, true);
            break;
        case IdfaAwardState::NoReceiveAward:
            Show(btnReceiveAward, true);
            break;
        case IdfaAwardState::NoOpenIDFA:
            Show(btnOpenIDFA, true);
            break;
        case IdfaAwardState::NoIDFA:
            break;
    }
}

// The award is taken before the redraw because RefreshView reads the state again; the owner's
// callback runs last and may be unset.
void TrackingEntryView::OnReceiveClicked() {
    IDFAHelper::ReceiveAward();
    RefreshView();
    if (ReceiveAwardCallBack) ReceiveAwardCallBack();
}

void TrackingEntryView::Update() {
    if (IDFAHelper::awardState() == IdfaAwardState::ReceiveAward) return;
    if (engine::Time::time() <= nextCheckTime_) return;
    // Steps from the old deadline, not from now. With a deadline of 10 and a time of 13.2, four
    // successive frames each check once, until the deadline is 14.
    nextCheckTime_ += 1.0;
    IDFAHelper::RefreshState();
    // The view opened at NoOpenIDFA and the award has since become available, so it is taken
    // without a click.
    if (startState_ == IdfaAwardState::NoOpenIDFA && IDFAHelper::awardState() == IdfaAwardState::NoReceiveAward) {
        IDFAHelper::MarkOpened();
        OnReceiveClicked();
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::TrackingEntryView)
