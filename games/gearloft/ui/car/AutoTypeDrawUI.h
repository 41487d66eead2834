#pragma once
// AutoTypeDrawUI: the car-collection window with three tabs. The box tab shows the copper,
// silver and gold blueprint boxes (counts, prices, free-box countdowns) and opens or buys them;
// one draw runs at a time, the count and the price are checked again right before the boxes are
// used or bought, a buy opens only boxes that were paid for, and a draw that started finishes
// even when the window closes meanwhile. The blueprint tab shows the cars of one stall at a time
// as ATDFiledItem cells with the collection progress; the series tab hosts CarFetterItem.
// Argument: [true] opens on the box tab, otherwise the blueprint tab.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/ui/car/CarFetterItem.h"

namespace Proj_Gearloft::UI::MainMenu {

// One car of the blueprint tab: icon, name, quality, chip bar and the grid of chip pieces.
class ATDFiledItem : public GameFrame::BaseItem, public std::enable_shared_from_this<ATDFiledItem> {
public:
    std::function<void(ATDFiledItem*)> onClick;
    std::shared_ptr<CarTypeItemData> Data;
    std::shared_ptr<CarType::CarTypeManager> carTypeMgr;
    int32_t qualityId = 1;
    std::string iconPath = "iconATDQ_";
    std::string qualityIconPath = "bgATDItem_";
    int effect_num_quality = 0;
    bool isDestroy = false;
    // Pieces per row and piece size of the last refresh.
    int32_t rawCount = 0;
    int32_t width = 0;

    engine::Ref<engine::GameObject> imgATDFiledBg, Focus;
    engine::Ref<engine::UI::Image> imgAutoBg, imgAutoQualityIcon, imgNowQuality, imgRowLine, imgColLine;
    engine::Ref<engine::UI::GridLayoutGroup> objATDFiledInfo, objATDFiledClock, objRow, objCol;
    engine::Ref<engine::UI::RawImage> imgATDFiledPart, imgATDFiledClockPart;
    engine::Ref<engine::UI::Slider> sliderATDFiled;
    engine::Ref<engine::UI::Text> textCarName;

    // Pieces per row of a grid of `chips` pieces (the rounded square root; 0 for none).
    static int32_t RowCount(int32_t chips);

    void SetData(const std::shared_ptr<CarTypeItemData>& data);
    void Refresh() override;
    void self_Click();
    void CloseEffect();
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void InitializeSkin() override {}

private:
    static engine::Routine RefreshRoutine(std::weak_ptr<ATDFiledItem> weak);
    void Tiles(const engine::Ref<engine::UI::RawImage>& tmpl, const engine::Ref<engine::UI::GridLayoutGroup>& parent,
               int32_t count, bool clock);
    void Lines();
    void QualityEffect();
};

class AutoTypeDrawUI : public GameFrame::BaseUI {
public:
    AutoTypeDrawUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    int32_t pageNum = 0;
    std::shared_ptr<Box::BoxManager> boxMgr;
    std::map<int32_t, std::vector<std::shared_ptr<MainMenu::ATDFiledItem>>> widgetDic;
    std::vector<std::pair<engine::Ref<engine::UI::Toggle>, int32_t>> ToggleStallIdMap;
    int effect_Box1_Num = 0, effect_Box2_Num = 0, effect_Box3_Num = 0;
    int32_t lastToggleIndex = 999;
    std::string openTenBox = "GL.AutoTypeDraw.OpenTen";
    std::string openOneBox = "GL.AutoTypeDraw.OpenOne";
    engine::Ref<engine::Transform> tagBoxTransform, tagDrawTransform, tagFetterTransform;
    int32_t page = 1;
    std::shared_ptr<MainMenu::CarFetterItem> carFetterPanel;
    // Key of the collection progress line, one placeholder ("12/45").
    // The collection progress format, read from textCollectInfo's language key.
    std::string collectInfoKey;

    engine::Ref<engine::GameObject> objAutoTypeDrawArea, textATDMask, objATDProjectArea, objATDAwardArea, ATDAwardItem1,
        ATDAwardItem2, ATDAwardItem3, btnOpen3, imgATDAwardNumberBg, imgATDAwardNumberBg2, imgATDAwardNumberBg3,
        btnAutoTypeDrawBack, objATDFiledArea, toggleType9, contentATDFiled, ATDFiledItem, objBox1, objBox2, objBox3,
        CarFetterItem, CarFetterParent;
    engine::Ref<engine::UI::Toggle> toggleATDAward, toggleATD, toggleCarFetter;
    engine::Ref<engine::UI::Toggle> toggleType1, toggleType2, toggleType3, toggleType4, toggleType5, toggleType6,
        toggleType7, toggleType8;
    engine::Ref<engine::UI::ToggleGroup> contentATDType;
    engine::Ref<engine::UI::Text> textATDAwardMask, textATDAwardNumber1, textATDAwardPayTimeDown1, textATDAwardPayValue1,
        textATDAwardNumber2, textATDAwardPayTimeDown2, textATDAwardPayValue2, textATDAwardNumber3,
        textATDAwardPayTimeDown3, textATDAwardPayValue3, textCollectInfo, openTxt1, openTxt2, openTxt3, textFetMask,
        textATDAwardPayValueCu10, textATDCuOpenN, textATDAwardPaySliverValue10, textATDSliverOpenN,
        textATDAwardPayGoldValue10, textATDGoldOpenN;
    engine::Ref<engine::UI::Button> btnATDAwardPay1, btnATDAwardPay2, btnATDAwardPay3, btnOpen1, btnOpen2, helpBtn,
        btnATDAwardPayCu10, btnATDCuOpenN, btnATDCuOpenTen, btnATDAwardPaySliver10, btnATDSliverOpenN,
        btnATDAwardPayGold10, btnATDGoldOpenN, btnATDGoldOpenTen, btnATDSliverOpenTen;

    // Tabs.
    void BoxToggleClick(bool isOn);
    void PaperToggleClick(bool isOn);
    void CarFetterToggleClick(bool isOn);
    void PaperPageToggleClick(bool isOn, const engine::Ref<engine::UI::Toggle>& toggle);
    void OpenToggleATD();
    void HelpBtn_Click();
    void Back();
    void ShowCollectProgress();

    // Box panel.
    void InitWidget();
    void RefreshCu(const engine::BoxArray* = nullptr);
    void RefreshSilver(const engine::BoxArray* = nullptr);
    void RefreshGold(const engine::BoxArray* = nullptr);
    void RefreshMoney(const engine::BoxArray* = nullptr);
    void RefreshStone(const engine::BoxArray* = nullptr);
    void SilverCD(const engine::BoxArray* = nullptr);
    void GoldCD(const engine::BoxArray* = nullptr);
    void RefreshOpenText1();
    void RefreshOpenText2();
    void RefreshOpenText3();
    // "99+" from 100 on.
    static std::string CountText(int32_t count);
    // The price of `number` boxes of a kind: gold (copper) or diamonds.
    static void BoxPrice(int32_t itemId, int32_t number, VirtualCurrency& currency, engine::BigInteger& big, int64_t& whole);

    // Draws: open held boxes or buy and open; each returns at once, the draw runs as a routine.
    void CuOpenN(const engine::Ref<engine::Transform>& effectPar, int32_t number);
    void SliverOpenN(const engine::Ref<engine::Transform>& effectPar, int32_t number);
    void GoldOpenN(const engine::Ref<engine::Transform>& effectPar, int32_t number);
    void CuPay(const engine::Ref<engine::Transform>& effectPar, int32_t number);
    void SliverPay(const engine::Ref<engine::Transform>& effectPar, int32_t number);
    void GoldPayN(const engine::Ref<engine::Transform>& effectPar, int32_t number);
    // Whether a box of this source can still draw a car (the box draw's own candidate rule).
    static bool ContinueRandomTip(PlayFunc playFunc);
    // One draw at a time, for every window: set from the press to the end of the draw.
    static bool& Drawing();

    void Refresh() override;
    void Dispose() override;

    REFLECT(AutoTypeDrawUI, "Proj_Gearloft.UI.MainMenu.AutoTypeDrawUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;

private:
    void AddEventListener();
    void RemoveEventListener();
    // `reported`: the pressed button the tutorial hears of when the draw is done (none for most).
    void Draw(int32_t itemId, bool buy, engine::Ref<engine::Transform> effectPar, int32_t number,
              engine::Ref<engine::GameObject> reported = {});
    struct DrawLock;
    static engine::Routine DrawRoutine(std::shared_ptr<DrawLock> lock, int32_t itemId, bool buy, int32_t number,
                                       engine::Ref<engine::Transform> window, engine::Ref<engine::GameObject> reported);
    static engine::Routine Scale(std::weak_ptr<AutoTypeDrawUI> weak);
    void RefreshKind(int32_t itemId);
    void Grey(int32_t itemId);
    void TurnPagesToFirst();
    std::vector<engine::Ref<engine::GameObject>> HintButtons() const;
    std::vector<std::pair<std::string, GameFrame::MsgDispatcher::EventHandler>> listeners_;
};

}  // namespace Proj_Gearloft::UI::MainMenu
