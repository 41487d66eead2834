#pragma once
// MainSceneTopUI: the currency bar of the main screen: gold, stock (market value) and diamonds,
// refreshed on the economy's messages; the gold and diamond icons pulse when flying money
// arrives. Its home button leaves the game, the market button opens the car show, the money
// button the gold info window; `HelpBtnPos` is where feature windows put their help button.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class MainSceneTopUI : public GameFrame::BaseUI {
public:
    MainSceneTopUI() { UINode = GameFrame::EUINode::UIPopup; }

    engine::Tween moneyBgDo, diamongBgDo;
    engine::Vector3 endMoneyDoScale{1.4f, 1.4f, 0};
    float gainMoneyEffectTime = 0.1f;
    int effectId = 0;
    std::array<std::string, 3> ExistUI{"MainSceneFunUI", "MainSceneTopUI", "TipTextUI"};
    engine::Ref<engine::GameObject> objMainInfoArea, lightObj, HelpBtnPos;
    engine::Ref<engine::UI::Button> btnHome, btnMarketHelp, btnMoneyInfo, btnAddDiamond;
    engine::Ref<engine::UI::Text> textMarket, textGold, textDiamond;
    engine::Ref<engine::UI::Image> imgGoldIcon, imgDiamondIcon, imgMarketIcon;

    void InitializeComponent() override;
    void Dispose() override;

    engine::Vector3 HelpPos() const;
    engine::Vector3 GoldPos() const;
    engine::Vector3 StockPos() const;
    engine::Vector3 DiamondPos() const;
    void btnHome_Click();
    void btnMarketHelp_Click();
    void btnMoneyInfo_Click();
    void btnAddDiamond_Click() {}
    // Whether a world travel is running (the travel window's flag); set by that window's layer.
    // Installed by InstallTravelWindowHooks.
    static inline GameFrame::Hook<bool()> travelRunning{"MainSceneTopUI::travelRunning", "Proj_Gearloft"};
    // Opens the car show (through the map's scene); set by the world layer.
    // Installed by InstallFloorHooks.
    static inline GameFrame::Hook<void()> openCarShow{"MainSceneTopUI::openCarShow", "Proj_Gearloft"};

    REFLECT(MainSceneTopUI, "Proj_Gearloft.UI.MainSceneTopUI", GameFrame::BaseUI)

private:
    void InitWeight();
    void Listen(bool add);
    void OnRefreshMoney(const engine::BoxArray*);
    void OnRefreshMarket(const engine::BoxArray*);
    void OnRefreshStone(const engine::BoxArray*);
    void OnFlyMoney(const engine::BoxArray*);
    void OnFlyDiamond(const engine::BoxArray*);
    void Pulse(engine::Tween& tween, const engine::Ref<engine::UI::Image>& icon);
    engine::Task<> RepairUI();
    bool listening_ = false;
};

}  // namespace Proj_Gearloft::UI
