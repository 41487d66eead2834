/*
 * Gives the travel windows short calls into the framework that cope with absent modules and empty
 * references. Modules are looked up on every call and not cached; when one is absent, the helper
 * does nothing or returns a plain fallback such as the key, false or 0. The two coroutines at the
 * end look after the help button and test it again after their waits.
 */
#include "games/gearloft/ui/travel/TravelUiKit.h"

#include "engine/tween/Tween.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/floor/TipPopups.h"

namespace Proj_Gearloft::UI::TravelKit {

namespace {

std::shared_ptr<GameFrame::UIModule> Windows() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

}  // namespace

void Sound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

// Without the language module the key itself comes back, so a label shows the raw key instead of
// nothing.
std::string Text(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

void Tip(const std::string& key) { TipControl::I().ShowTip(Text(key)); }

void Report(const std::string& event) { ReportManager::ReportEvent(event, 0, false); }

bool WindowOpen(const std::string& className) {
    auto ui = Windows();
    return ui && ui->GetUI(className) != nullptr;
}

bool GuideOpen() { return WindowOpen("GuideUI"); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(const engine::Ref<engine::UI::Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}

std::string LangKey(const engine::Ref<engine::UI::Text>& label) {
    if (!label) return {};
    auto lang = label->gameObject()->GetComponent<GameFrame::UILangText>();
    if (!lang) return {};
    lang->SetEnabled(false);
    return lang->Key();
}

// A label without the colour-art component turns white; grey comes only from SetGrey.
void SetDefaultColor(const engine::Ref<engine::UI::Text>& label) {
    if (!label) return;
    if (auto art = label->gameObject()->GetComponent<ColorArt::UIColorArtText>()) {
        art->SetDefaultColor();
    } else {
        label->SetColor(engine::Color::white());
    }
}

void SetGrey(const engine::Ref<engine::UI::Text>& label) {
    if (label) label->SetColor(kGrey);
}

void OpenHelp(const std::string& className) {
    if (auto ui = Windows()) ui->Show<DesUI>({engine::Box(className)});
}

// The reference is taken by value because the coroutine outlives its caller. The button may be
// destroyed during the wait, hence the test after it. Without a top bar the button is shown where
// it already stands.
engine::Routine PlaceHelp(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitForSeconds{0.2f};
    if (!button) co_return;
    auto ui = Windows();
    if (auto top = ui ? ui->GetUI<MainSceneTopUI>() : nullptr) button->transform()->SetPosition(top->HelpPos());
    button->SetActive(true);
}

engine::Routine PulseHelp(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitForSeconds{2.0f};
    while (button) {
        // Two Yoyo loops make one growth and one shrink of 0.5 s each, so a pulse moves for 1 s
        // and rests for 3 s.
        engine::Tween::Scale(button->transform(), 1.3f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::WaitForSeconds{2.0f};
        co_await engine::WaitForSeconds{2.0f};
    }
}

int64_t NowSeconds() {
    auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>();
    return time ? time->GetNowTimeInt() : 0;
}

}  // namespace Proj_Gearloft::UI::TravelKit
