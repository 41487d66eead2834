#pragma once
// PLXVideoBtn: a plain button with a three-state click gate: Active clicks as a button,
// ActiveNotClick fires TSonClick instead (so the window can say no video is ready), Hide
// ignores clicks. No table row, no reports.
#include <memory>

#include "engine/signal/Event.h"
#include "engine/ui/Button.h"
#include "sdk/bridge/BtnState.h"

namespace GameFrame {

class PLXVideoBtn : public engine::UI::Button {
public:
    PLXVideoBtn() : TSonClick_(std::make_shared<engine::Event<>>()) {}
    PLXVideoBtn(const PLXVideoBtn& other);

    BtnState state = BtnState::Active;

    void SetButtonState(BtnState btnState) { state = btnState; }
    engine::Event<>* TSonClick() { return TSonClick_.get(); }
    void SetTSonClick(std::shared_ptr<engine::Event<>> event) { TSonClick_ = std::move(event); }

    void OnPointerClick(engine::UI::PointerEventData& eventData) override;
    // A keyboard or pad submit: the button's own handling, then a log line.
    void OnSubmit();
    void OnDestroy() override;

    REFLECT(PLXVideoBtn, "GameFrame.PLXVideoBtn", engine::UI::Button, FIELD(state))

private:
    std::shared_ptr<engine::Event<>> TSonClick_;
};

}  // namespace GameFrame
