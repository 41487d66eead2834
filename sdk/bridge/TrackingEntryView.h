#pragma once
// TrackingEntryView: the tracking entry inside a window: a button to the app's settings page,
// a button that takes the reward, and a note shown once it is taken. It checks the entry's
// state once a second of game time until the reward is taken.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "sdk/bridge/IDFAHelper.h"

namespace GameFrame {

class TrackingEntryView : public engine::Behaviour {
public:
    engine::Ref<engine::UI::Button> btnOpenIDFA;
    engine::Ref<engine::UI::Button> btnReceiveAward;
    engine::Ref<engine::GameObject> objReceiveTips;
    std::function<void()> ReceiveAwardCallBack;

    void Start() override;
    void Update() override;
    void RefreshView();
    void OnReceiveClicked();

    IdfaAwardState startState() const { return startState_; }

    void RemapReferences(const engine::CloneMap& map) override {
        btnOpenIDFA = map.Remap(btnOpenIDFA);
        btnReceiveAward = map.Remap(btnReceiveAward);
        objReceiveTips = map.Remap(objReceiveTips);
    }

    REFLECT(TrackingEntryView, "GameFrame.TrackingEntryView", void)

private:
    IdfaAwardState startState_ = IdfaAwardState::NoIDFA;
    double nextCheckTime_ = 0.0;
};

}  // namespace GameFrame
