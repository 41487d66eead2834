/*
 * Drives the app's menu from the view's fields to the native services. RegisterViewBindings
 * teaches the view loader how to fill the component; Awake then fits the menu into the canvas, and
 * Start shows the enabled game entries and launches a coroutine. That coroutine waits briefly,
 * reports the start to the native layer, connects the service buttons and ends by showing the
 * notice banner. Which entries appear is decided by the flags in ProcessControl, and the texts
 * come from GameMenuLang, so both should be in place before Start.
 */
#include "app/launch/GameMenu.h"

#include <array>
#include <tuple>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/reflect/JsonValue.h"
#include "engine/ui/ViewBindings.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "app/launch/BtnGoGame.h"
#include "app/launch/DesignModel.h"
#include "app/launch/GameMenuLang.h"
#include "app/launch/OtherMineGameEntry.h"
#include "app/launch/ProcessControl.h"
#include "app/launch/TavoMineGameEntry.h"
#include "framework/ui/TransitionAnima.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace GameFrame {

using engine::UI::Button;
using engine::UI::ViewBindings;
using engine::UI::ViewContext;

// Has to run before the menu's view is instantiated, as GameMenuScene::Build does, because the
// loader finds components and their fields by the names given here.
void GameMenu::RegisterViewBindings() {
    engine::ComponentRegistry::Register<GameMenu>("GameFrame.GameMenu");
    engine::ComponentRegistry::Register<DesignModel>("GameFrame.DesignModel");
    engine::ComponentRegistry::Register<BtnGoGame>("GameFrame.BtnGoGame");
    engine::ComponentRegistry::Register<TavoMineGameEntry>("GameFrame.TavoMineGameEntry");
    engine::ComponentRegistry::Register<OtherMineGameEntry>("GameFrame.OtherMineGameEntry");
    AntiAddiction::RegisterViewBindings();
    MineGameEntryBase::RegisterViewBindings();

    ViewBindings::RegisterProperty<GameMenu>(
        "antiAddiction", [](GameMenu& m, const engine::Json& v, const ViewContext& ctx) {
            return ctx.ReadRef(v, m.antiAddiction);
        });
    // Each row ties a field name in the view to a member. The strings must match the view's
    // spelling exactly, "btnPivacy" included, or the reference is not filled.
    const std::array<std::pair<const char*, engine::Ref<Button> GameMenu::*>, 5> buttons{{
        {"btnShare", &GameMenu::btnShare},
        {"btnFeedBack", &GameMenu::btnFeedBack},
        {"btnPivacy", &GameMenu::btnPivacy},
        {"btnUserDeal", &GameMenu::btnUserDeal},
        {"btnArticle", &GameMenu::btnArticle},
    }};
    for (const auto& [name, field] : buttons) {
        // The member pointer is captured by value, since the table is a local that is gone by the
        // time the view loader calls the reader.
        ViewBindings::RegisterProperty<GameMenu>(
            name, [field](GameMenu& m, const engine::Json& v, const ViewContext& ctx) { return ctx.ReadRef(v, m.*field); });
    }
    // An entry is {"Item": "path", "name_ch": "..."}.
    const std::array<std::pair<const char*, CollecitionGameInfo GameMenu::*>, 5> entries{{
        {"DwPuzzle", &GameMenu::DwPuzzle},
        {"Proj_pemto", &GameMenu::Proj_pemto},
        {"Proj_Brov3D", &GameMenu::Proj_Brov3D},
        {"Proj_Gearloft", &GameMenu::Proj_Gearloft},
        {"DwPuzzleSingle", &GameMenu::DwPuzzleSingle},
    }};
    for (const auto& [name, field] : entries) {
        ViewBindings::RegisterProperty<GameMenu>(
            name, [field](GameMenu& m, const engine::Json& v, const ViewContext& ctx) {
                // Both keys are optional: {"Item": "Games/DwPuzzle"} is accepted and leaves
                // name_ch as it was. A value that is not an object, an Item that can't be read or
                // a name_ch that is not a string makes the reader return false.
                if (!v.is_object()) return false;
                CollecitionGameInfo& info = m.*field;
                if (auto it = v.find("Item"); it != v.end() && !ctx.ReadRef(*it, info.Item)) return false;
                if (auto it = v.find("name_ch"); it != v.end()) {
                    if (!it->is_string()) return false;
                    info.name_ch = it->get<std::string>();
                }
                return true;
            });
    }
}

// After the menu is cloned, its references must point at the clone's own children and not at those
// of the source. A new reference field has to be added here too; name_ch is plain text and needs
// no remapping.
void GameMenu::RemapReferences(const engine::CloneMap& map) {
    antiAddiction = map.Remap(antiAddiction);
    for (auto* b : {&btnShare, &btnFeedBack, &btnPivacy, &btnUserDeal, &btnArticle}) *b = map.Remap(*b);
    for (auto* e : {&DwPuzzle, &Proj_pemto, &Proj_Brov3D, &Proj_Gearloft, &DwPuzzleSingle}) e->Item = map.Remap(e->Item);
}

void GameMenu::Awake() {
    // The canvas is found by name, so it must exist before this component wakes; the view lists
    // UICanvas ahead of GameMenu for that.
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Find("UICanvas");
    if (!canvas) {
        CLog::Error("GameMenu: 场景中没有UICanvas, 菜单留在原处");
        return;
    }
    // From here on the menu's path is "UICanvas/GameMenu", which is the path the CloseAddiction
    // handler of GameMenuScene looks up. The false keeps the local values instead of preserving
    // the world position.
    transform()->SetParent(canvas->transform(), false);
    if (auto rt = transform().As<engine::RectTransform>()) {
        // Anchors on opposite corners with a zero size delta make the menu exactly as large as the
        // canvas, at whatever size the canvas has. These values are relative to the parent, so
        // they are set after the move.
        rt->SetAnchorMin(engine::Vector2(0, 0));
        rt->SetAnchorMax(engine::Vector2(1, 1));
        rt->SetSizeDelta(engine::Vector2(0, 0));
        rt->SetAnchoredPosition(engine::Vector2(0, 0));
    }
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void GameMenu::Start() {
    AppUserManager::ShowUpdateDalogStatic();
    InitGameShow();
    TransitionAnima::I()->Show({});
    // Runs as a coroutine so that Start returns at once and the wait does not hold up the frame.
    StartCoroutine("waitSDKInit", waitSDKInit());
}

void GameMenu::InitGameShow() {
    auto& process = GameCollection::ProcessControl::I();
    if (!process.processData) {
        // DesignModel builds the flags when it is created; without one no entry shows.
        CLog::Error("GameMenu: 没有ProcessData, 不显示游戏入口 (场景中缺少DesignModel)");
    }
    // Without flags a default ProcessData is used, so the loop below still visits each entry and
    // sets its state.
    ProcessData data = process.processData.value_or(ProcessData{});
    // Each row joins the name used in the log, the entry and the flag that shows it. The flag
    // names differ from the entry names, so a new game needs its row here as well as in the
    // bindings and in RemapReferences.
    const std::array<std::tuple<const char*, CollecitionGameInfo*, bool>, 5> entries{{
        {"DwPuzzle", &DwPuzzle, data.isHaveDwPuzzle},
        {"Proj_Gearloft", &Proj_Gearloft, data.isHaveGearloft},
        {"Proj_Brov3D", &Proj_Brov3D, data.isHaveBrov},
        {"Proj_pemto", &Proj_pemto, data.isHavePemto},
        {"DwPuzzleSingle", &DwPuzzleSingle, data.isHaveSingleDwPuzzle},
    }};
    for (const auto& [name, info, shown] : entries) {
        // A missing object is an error only when its entry should be shown; a disabled game may be
        // left out of the view.
        if (!info->Item) {
            if (shown) CLog::Error(std::string("GameMenu: 游戏入口没有设置: ") + name);
            continue;
        }
        // Called for false as well as true, because the view does not itself hide the entries of
        // disabled games.
        info->Item->SetActive(shown);
        if (shown) engine::Log::Info(std::string("GameMenu: 显示游戏入口 ") + name);
    }
}

// Everything after the first line runs about 0.1 seconds later than Start. The native layer is
// told of the start before the service buttons are bound and the banner is shown.
engine::Routine GameMenu::waitSDKInit() {
    co_await engine::WaitForSeconds{0.1f};
    SDKToolManager::NotifyGameStart_Override();
    if (btnShare) btnShare->onClick += engine::Action<>(this, &GameMenu::btnShare_Click);
    // Pairs each native feature with the button that opens it; the loop below binds them one by
    // one, each as a list of a single button.
    const std::array<std::pair<SDKOpenFunction, engine::Ref<Button>>, 5> bindings{{
        {SDKOpenFunction::ShowShare, btnShare},
        {SDKOpenFunction::ShowFeedback, btnFeedBack},
        {SDKOpenFunction::ShowPolicy, btnPivacy},
        {SDKOpenFunction::ShowUserProtocol, btnUserDeal},
        {SDKOpenFunction::ShowGameBanHao, btnArticle},
    }};
    for (const auto& [function, button] : bindings) SDKExtension::BindFunctionBtn(function, {button});
    SetLang();
}

void GameMenu::SetLang() {
    engine::Log::Info("显示防沉迷");
    GameFrameEntry::EnterHomeUI();
    // The banner shows on Chinese phones only; its notice is the app's, in the menu's language
    // (the framework's own notice when the app's table has none).
    std::string notice = GameMenuLang::Get(GameMenuLang::AntiAddictionKey);
    // GameMenuLang::Get answers with the key itself when it finds no text, so equality means "not
    // found". Without this test the banner would show the raw text "GameMenu.AntiAddiction".
    if (notice == GameMenuLang::AntiAddictionKey) notice.clear();
    if (antiAddiction) antiAddiction->ShowAntiAddiction("#7281DA", notice);
}

// Reached from the banner's close button, through the handler GameMenuScene registers under the
// name "CloseAddiction".
void GameMenu::CloseAddiction() {
    // A destroyed banner still answers: it logs that it is gone.
    if (!antiAddiction.IsNull()) antiAddiction->CloseAntiAddiction();
}

void GameMenu::btnShare_Click() { AppUserManager::ShowShare("", ""); }

}  // namespace GameFrame
