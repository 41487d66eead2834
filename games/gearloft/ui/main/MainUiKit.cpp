/*
 * Gives the main-screen windows null-tolerant access to the framework's language, window and
 * effect modules. Lang, Windows and the effect helpers look the module up on each call, so nothing
 * here holds a module between calls. When one is absent the caller gets a fallback: the key itself
 * as text, a null window or effect id -1. The window helpers all go through Windows(), and the id
 * that ShowEffect returns is what CloseEffect takes.
 */
#include "games/gearloft/ui/main/MainUiKit.h"

#include "engine/ui/SortingLayer.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/world/StallGroup.h"

namespace Proj_Gearloft::UI::MainKit {

void Sound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

std::shared_ptr<GameFrame::LangModule> Lang() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>(); }

std::string Text(const std::string& key) {
    auto lang = Lang();
    return lang ? lang->Get(key) : key;
}

std::shared_ptr<GameFrame::UIModule> Windows() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

bool IsOpen(const std::string& className) {
    auto ui = Windows();
    return ui && ui->GetUI(className) != nullptr;
}

std::shared_ptr<GameFrame::BaseUI> Open(const std::string& className, engine::BoxArray args) {
    auto ui = Windows();
    if (!ui) return nullptr;
    // A window that is already open comes back as it stands and args are dropped, so a caller with
    // new data has to pass it to the returned window itself.
    if (auto open = ui->GetUI(className)) return open;
    // The window classes live in these namespaces (the relocation windows in their own).
    for (const char* space : {"Proj_Gearloft.UI", "Proj_Gearloft.UI.MainMenu", "Proj_Gearloft.UI.Rebuild"}) {
        // The registry is asked first, so the module is only told to open a class that exists. The
        // first namespace that matches wins: "SellUI" is found as "Proj_Gearloft.UI.SellUI".
        // Moving args inside the loop is fine because that branch returns.
        if (engine::TypeRegistry::Find(std::string(space) + "." + className)) return ui->Open(space, className, std::move(args));
    }
    GameFrame::CLog::Error("主界面: 没有窗口类 " + className);
    return nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

int ShowEffect(int id, const engine::Ref<engine::GameObject>& parent, const std::string& layer, int order,
               engine::Vector3 position) {
    auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    if (!effects || !parent) return -1;
    const int layerId = layer.empty() ? -1 : engine::SortingLayer::NameToID(layer);
    return effects->Show(id, position, parent->transform(), layerId, order);
}

void CloseEffect(int uid) {
    // Accepts the -1 of a ShowEffect that showed nothing, so callers can pass the stored id on
    // without testing it.
    if (uid < 0) return;
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(uid);
}

void Tip(const std::string& key) { TipControl::I().ShowTip(Text(key)); }

// The art component is used only for the default colour. Grey is written straight to the text,
// with or without that component.
void DefaultColour(const engine::Ref<engine::UI::Text>& text, bool def) {
    if (!text) return;
    if (auto art = text->gameObject()->GetComponent<ColorArt::UIColorArtText>(); art && def) {
        art->SetDefaultColor();
        return;
    }
    text->SetColor(def ? engine::Color::white() : engine::Color::gray());
}

void AddClick(const engine::Ref<engine::GameObject>& target, std::function<void()> action) {
    if (!target) return;
    if (auto button = target->GetComponent<engine::UI::Button>()) {
        // The action is added to those the button already has, so binding the same target twice
        // runs both on one click.
        button->onClick += std::move(action);
        return;
    }
    GameFrame::UIExtension::AddClick(target, std::move(action));
}

// Both parameters are taken by value because the coroutine outlives the call. The window is held
// weakly, so the endless loop doesn't keep it alive, and both references are tested again after
// each wait.
engine::Task<> HelpButton(std::weak_ptr<GameFrame::BaseUI> window, engine::Ref<engine::GameObject> helpBtn) {
    co_await engine::Delay(0.2f);
    if (window.expired() || !helpBtn) co_return;
    // Without the top bar or its anchor the button stays where it was laid out, but is still
    // shown.
    if (auto top = std::dynamic_pointer_cast<MainSceneTopUI>(Windows() ? Windows()->GetUI("MainSceneTopUI") : nullptr)) {
        if (top->HelpBtnPos) helpBtn->transform()->SetPosition(top->HelpPos());
    }
    helpBtn->SetActive(true);
    while (true) {
        co_await engine::Delay(2.0f);
        if (window.expired() || !helpBtn) co_return;
        // Two yoyo loops of 0.5 s go up and back in 1 s, so the pulse is over before the 2 s wait
        // below ends and the next one starts from the normal scale.
        engine::Tween::Scale(helpBtn->transform(), 1.3f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::Delay(2.0f);
        if (window.expired() || !helpBtn) co_return;
    }
}

void OpenHelp(const std::string& className) { Open("DesUI", engine::BoxArray{engine::Box(className)}); }

// Goes from world to screen through the main camera, then from screen into the window root's
// rectangle. If the stall, camera or root is missing, the result is a default Vector2.
engine::Vector2 StallUiPoint(int stallId) {
    auto& stalls = StallGroup::I().stallMonoDic;
    auto it = stalls.find(stallId);
    auto camera = engine::Camera::main();
    auto ui = Windows();
    if (it == stalls.end() || !it->second || !camera || !ui || !ui->UIRoot) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(it->second->transform()->position());
    engine::Vector2 local;
    engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ui->UIRoot, {screen.x, screen.y}, local);
    return local;
}

// Negative values get no zero either: 7 gives "07", 0 gives "00", 120 gives "120" and -5 gives
// "-5".
std::string TwoDigits(int value) { return (value < 10 && value >= 0 ? "0" : "") + std::to_string(value); }

}  // namespace Proj_Gearloft::UI::MainKit
