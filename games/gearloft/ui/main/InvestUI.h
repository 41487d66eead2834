#pragma once
// InvestUI: the investment (research) window. Three currency pages (gold, stock with its gain and
// upgrade sub-tabs, diamonds) list the projects the economy offers; a cell's buy button hands its
// project to the window, which checks the gold-reward and stock warnings and forwards the
// purchase; invest-all buys what the budget allows. InvestProjectItem is one project cell.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/economy/research/ResearchManager.h"

namespace Proj_Gearloft::UI {

class InvestProjectItem : public GameFrame::BaseItem {
public:
    static constexpr const char* GoldIconStr = "iconGlod";
    static constexpr const char* StockIconStr = "iconStock";
    static constexpr const char* DiamondIconStr = "iconDiamond";
    static constexpr const char* langParkingInfo = "GL.Invest.InvestProjectItem.ParkingInfo";
    static constexpr const char* langInvestRateValue = "GL.Invest.InvestProjectItem.AutoTypeInfo";
    static constexpr const char* langNotFullyGold = "GL.VirtualCurrency.NotFully.Gold";
    static constexpr const char* langNotFullyStocks = "GL.VirtualCurrency.NotFully.Stocks";
    static constexpr const char* langNotFullyDiamond = "GL.VirtualCurrency.NotFully.Diamond";
    static constexpr const char* langDay = "GL.HarborEarn.D";
    static constexpr const char* langHor = "GL.HarborEarn.HH";
    static constexpr const char* langMin = "GL.HarborEarn.MM";

    std::vector<std::function<void(const std::shared_ptr<ResearchData>&)>> onClick;
    std::shared_ptr<ResearchData> researchItemData;
    bool canResearch = true;
    int32_t guideNumberTemp = -1;
    engine::Ref<engine::GameObject> objInvestProject, imgInfoBg, btnInvestProject;
    engine::Ref<engine::UI::Text> textAutoTypeInfo, textParkingInfo, textInvestInfo, textInvestValue;
    engine::Ref<engine::UI::Image> imgInvestProjectIcon, imgInvestTypeIcon;

    void SetData(const std::shared_ptr<ResearchData>& itemData);
    void btnInvestProject_Click();
    void ShowOutLine(bool isShow);
    void ShowFingerAnima(bool isShow);
    void RemoveHintEvent() {}
    void Dispose() override;

    // The description's arguments for a research type, as the localised format takes them.
    static std::string Description(const ResearchData& data);
    // The production time of a gold-reward project: minutes below 1 h, hours below a day, days.
    static std::string GoldRewardTime(float hours);
    // The car name and level line: a line break after names longer than 9 UTF-16 units.
    static std::string AutoTypeLine(const std::string& carName, int32_t level);


protected:
    void InitializeComponent() override;

private:
    void SendGuideItem(const std::shared_ptr<ResearchData>& data);
    void SetScroll(bool on);
    bool guideHandler_ = false;
};

class InvestUI : public GameFrame::BaseUI {
public:
    InvestUI() {
        UINode = GameFrame::EUINode::UIWindow;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    static constexpr ResearchType researchUpdateType = ResearchType::ParkingLv;
    static constexpr const char* ResearchItemTip = "GL.Tips.ResearchItem";

    int pageNum = 1;
    VirtualCurrency presentVC = static_cast<VirtualCurrency>(0);
    StockInvestType presentSIT = static_cast<StockInvestType>(0);
    std::vector<std::shared_ptr<InvestProjectItem>> researchItems;
    std::vector<std::shared_ptr<ResearchData>> researchItemdatas;
    std::shared_ptr<ResearchData> InvestData;

    engine::Ref<engine::GameObject> objInvestArea, scvMoneyInvestProject, contentInvestProject, objMarketFunArea,
        btnInvestAll, btnInvestBack, InvestProjectItemTemplate, helpBtn, textTtoggleMoneyShow, textToggleMarketShow,
        textToggleJewelShow;
    engine::Ref<engine::UI::Toggle> toggleMoneyInvest, toggleMarketInvest, toggleJewelInvest, toggleGain, toggleUpdate;
    engine::Ref<engine::UI::Text> textInvestAll;

    void InitializeComponent() override;
    void Dispose() override;
    void Refresh() override {}

    void LoadData(VirtualCurrency vc, StockInvestType sit);
    void RefreshResearchItems();
    void SetResearchAllState(bool on);
    void ShowInvestTarget();
    void CloseAllItemFinger();
    void ResearchItem(const std::shared_ptr<ResearchData>& data);
    void ResearchItem_Action();
    void btnInvestAll_Click();
    void btnInvestBack_Click();
    void helpBtn_Click();
    void toggleMoneyInvest_Click();
    void toggleMarketInvest_Click();
    void toggleJewelInvest_Click();
    void toggleGain_Click();
    void toggleUpdate_Click();
    engine::Task<> OpenWithItem(int32_t investId);

    REFLECT(InvestUI, "Proj_Gearloft.UI.InvestUI", GameFrame::BaseUI)

private:
    void Page(int page, VirtualCurrency vc, const engine::Ref<engine::UI::Toggle>& toggle);
    void SubTab(StockInvestType sit);
    void CreateItem(const std::shared_ptr<ResearchData>& data);
    void OnReshResearch(const engine::BoxArray* args);
    void OnScrollDrag(const engine::BoxArray* args);
    void Listen(bool add);
    bool listening_ = false;
    bool disposed_ = false;
};

}  // namespace Proj_Gearloft::UI
