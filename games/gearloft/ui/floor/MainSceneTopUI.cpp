/*
 * Shows the player's gold, market stock and diamonds, keeps them current through messages and
 * answers the four buttons beside them. InitializeComponent looks up the view's parts, binds the
 * clicks, subscribes through Listen and then lets InitWeight fill in the first values; Dispose
 * unsubscribes before the base class tears the window down. The refresh messages serve as bare
 * signals: their handlers ignore the arguments and read PlayerControl again. The two fly messages
 * make an icon swell and shrink through Pulse. Two of the buttons start RepairUI to close other
 * windows before they open their own.
 */
#include "games/gearloft/ui/MainSceneTopUI.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/world/FloorFx.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "engine/ui/SortingLayer.h"
#include "games/gearloft/core/player/PlayerControl.h"

namespace Proj_Gearloft::UI {

using GameFrame::BigNumExtension;
using GameFrame::MsgDispatcher;

void MainSceneTopUI::InitializeComponent() {
    objMainInfoArea = Get("objMainInfoArea");
    btnHome = Get<engine::UI::Button>("btnHome");
    btnMarketHelp = Get<engine::UI::Button>("btnMarketHelp");
    btnMoneyInfo = Get<engine::UI::Button>("btnMoneyInfo");
    btnAddDiamond = Get<engine::UI::Button>("btnAddDiamond");
    textMarket = Get<engine::UI::Text>("textMarket");
    textGold = Get<engine::UI::Text>("textGold");
    textDiamond = Get<engine::UI::Text>("textDiamond");
    imgGoldIcon = Get<engine::UI::Image>("imgGoldIcon");
    imgDiamondIcon = Get<engine::UI::Image>("imgDiamondIcon");
    imgMarketIcon = Get<engine::UI::Image>("imgMarketIcon");
    lightObj = Get("lightObj");
    HelpBtnPos = Get("HelpBtnPos");
    // Handlers hold the window weakly, so a button that outlives it does nothing when clicked and
    // does not keep it alive. A button the view lacks is skipped.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto bind = [&weak](const engine::Ref<engine::UI::Button>& button, void (MainSceneTopUI::*method)()) {
        if (!button) return;
        button->onClick += [weak, method] {
            if (auto self = std::static_pointer_cast<MainSceneTopUI>(weak.lock())) (self.get()->*method)();
        };
    };
    bind(btnHome, &MainSceneTopUI::btnHome_Click);
    bind(btnMarketHelp, &MainSceneTopUI::btnMarketHelp_Click);
    bind(btnMoneyInfo, &MainSceneTopUI::btnMoneyInfo_Click);
    bind(btnAddDiamond, &MainSceneTopUI::btnAddDiamond_Click);
    // The window gets a canvas with its own sorting, so its place is set by the "UIPopup" layer
    // and not by its parent. Existing components are reused, which avoids adding a second canvas
    // or raycaster to the view.
    if (viewObject) {
        auto canvas = viewObject->GetComponent<engine::UI::Canvas>();
        if (!canvas) canvas = viewObject->AddComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("UIPopup");
        if (!viewObject->GetComponent<engine::UI::GraphicRaycaster>()) viewObject->AddComponent<engine::UI::GraphicRaycaster>();
    }
    Listen(true);
    InitWeight();
}

// Unsubscribing comes first so that no message reaches a window half torn down. The pulses were
// started with SetAutoKill(false), so they are killed here explicitly, and the effect kept in
// effectId is closed if the effect module still exists.
void MainSceneTopUI::Dispose() {
    Listen(false);
    moneyBgDo.Kill();
    diamongBgDo.Kill();
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(effectId);
    BaseUI::Dispose();
}

// One list serves both directions, so a message added here is also removed on Dispose. The
// listening_ flag makes a repeated call with the same value do nothing, which prevents double
// subscription.
void MainSceneTopUI::Listen(bool add) {
    if (add == listening_) return;
    listening_ = add;
    auto apply = [add](const std::string& key, const MsgDispatcher::EventHandler& handler) { FloorFx::Listen(add, key, handler); };
    apply("RefreshMoney", MsgDispatcher::EventHandler(this, &MainSceneTopUI::OnRefreshMoney));
    apply("RefreshMarkeyValue", MsgDispatcher::EventHandler(this, &MainSceneTopUI::OnRefreshMarket));
    apply("RefreshStone", MsgDispatcher::EventHandler(this, &MainSceneTopUI::OnRefreshStone));
    apply("FlyMoney", MsgDispatcher::EventHandler(this, &MainSceneTopUI::OnFlyMoney));
    apply("FlyDiamond", MsgDispatcher::EventHandler(this, &MainSceneTopUI::OnFlyDiamond));
}

// Fills the texts at once, since the refresh messages only report later changes. Gold and stock go
// through BigToString, while diamonds are printed as a plain number. Without an effect module the
// values still appear, only without the effects.
void MainSceneTopUI::InitWeight() {
    auto& player = Player::PlayerControl::I();
    if (textMarket) textMarket->SetText(BigNumExtension::BigToString(player.stock()));
    if (textGold) textGold->SetText(BigNumExtension::BigToString(player.glods()));
    if (textDiamond) textDiamond->SetText(std::to_string(player.Diamond()));
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) {
        // This id is kept because Dispose needs it to close the effect.
        if (lightObj) effectId = effects->Show(4001, engine::Vector3::zero(), lightObj->transform(), engine::SortingLayer::NameToID("UIWindow"), 3);
        if (imgGoldIcon) effects->Show(12016, imgGoldIcon->transform());
        if (imgMarketIcon) effects->Show(12017, imgMarketIcon->transform());
        if (imgDiamondIcon) effects->Show(12018, imgDiamondIcon->transform());
    }
}

void MainSceneTopUI::OnRefreshMoney(const engine::BoxArray*) {
    const auto& gold = Player::PlayerControl::I().glods();
    if (textGold) textGold->SetText(BigNumExtension::BigToString(gold));
    GameFrame::CLog::Log("PlayerControl.I.glods", gold.ToString());
}

void MainSceneTopUI::OnRefreshMarket(const engine::BoxArray*) {
    if (textMarket) textMarket->SetText(BigNumExtension::BigToString(Player::PlayerControl::I().stock()));
}

void MainSceneTopUI::OnRefreshStone(const engine::BoxArray*) {
    if (textDiamond) textDiamond->SetText(std::to_string(Player::PlayerControl::I().Diamond()));
}

void MainSceneTopUI::Pulse(engine::Tween& tween, const engine::Ref<engine::UI::Image>& icon) {
    if (!icon) return;
    auto t = icon->transform();
    tween.Kill();
    // Up to the peak, then back to rest; a new pulse restarts from the current scale.
    const engine::Vector3 peak = endMoneyDoScale;
    const float time = gainMoneyEffectTime;
    // The callback captures the transform and the time by value and not the window, so the way
    // back can run after the window is gone. The whole pulse takes twice gainMoneyEffectTime.
    tween = engine::Tween::Scale(t, peak, time).SetAutoKill(false).OnComplete([t, time] {
        if (t) engine::Tween::Scale(t, engine::Vector3::one(), time);
    });
}

void MainSceneTopUI::OnFlyMoney(const engine::BoxArray*) { Pulse(moneyBgDo, imgGoldIcon); }
void MainSceneTopUI::OnFlyDiamond(const engine::BoxArray*) { Pulse(diamongBgDo, imgDiamondIcon); }

// The four position getters return world positions for other code to aim at. A missing object
// gives the zero vector, which a caller cannot tell from a real position at the origin.
engine::Vector3 MainSceneTopUI::HelpPos() const { return HelpBtnPos ? HelpBtnPos->transform()->position() : engine::Vector3::zero(); }
engine::Vector3 MainSceneTopUI::GoldPos() const { return imgGoldIcon ? imgGoldIcon->transform()->position() : engine::Vector3::zero(); }
engine::Vector3 MainSceneTopUI::StockPos() const { return imgMarketIcon ? imgMarketIcon->transform()->position() : engine::Vector3::zero(); }
engine::Vector3 MainSceneTopUI::DiamondPos() const {
    return imgDiamondIcon ? imgDiamondIcon->transform()->position() : engine::Vector3::zero();
}

void MainSceneTopUI::btnHome_Click() { GameFrame::GameFrameEntry::BackToGameGameMenu(); }

void MainSceneTopUI::btnMarketHelp_Click() {
    // An unset travelRunning counts as not running, so the click goes ahead; while it returns true
    // the click is dropped.
    if (travelRunning && travelRunning()) return;
    (void)RepairUI();
    if (openCarShow) openCarShow();
}

void MainSceneTopUI::btnMoneyInfo_Click() {
    if (travelRunning && travelRunning()) return;
    (void)RepairUI();
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Open("Proj_Gearloft.UI.GoldInfoUI", "GoldInfoUI");
}

engine::Task<> MainSceneTopUI::RepairUI() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) co_return;
    // ExistUI is copied before the first wait, and after that only locals are used, so the loop
    // does not depend on the window's members.
    const auto keep = ExistUI;
    // Names are collected first because closing windows while walking UIList could upset the
    // iteration. With A, B and C open and A in ExistUI, A is skipped without a wait, B closes
    // after two yields and C after four.
    std::vector<std::string> open;
    for (const auto& [name, window] : ui->UIList()) open.push_back(name);
    for (const auto& name : open) {
        if (std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
        co_await engine::Yield();
        co_await engine::Yield();
        // The module is fetched again after the yields, as it may have gone in the meantime.
        ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        if (!ui) co_return;
        ui->CloseForName(name);
    }
}

}  // namespace Proj_Gearloft::UI
