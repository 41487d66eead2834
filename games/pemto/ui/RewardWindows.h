#pragma once
// The windows that grant things: the level reward (plain or multiplied by a video, with the
// city-game progress and, once, the skin guide), the merge reward, the start props before a new
// game and the tool-ball offer.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "framework/ui/BaseUI.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/LevelControl.h"

namespace Proj_pemto::UI::MainMenu {

class RewardUI : public GameFrame::BaseUI {
public:
    static constexpr int maxBtnAdTextLen = 11;
    static constexpr float passTime = 2.0f;
    RewardUI();
    void Refresh() override;
    void CloseUI();
    void btnUseSkin_Click();
    // Font size of a video label: 2 points less per character beyond the limit.
    static int AdLabelFontSize(int baseSize, const std::string& label);

    bool isClose = false;
    bool isMul = false;
    int passLevelId = 0;
    int effect_ui_id = 0;
    std::vector<Level::RewardItemData> rewards;
    int updateID = 0;

    engine::Ref<engine::GameObject> obj, imgMask, objReward, objRewards, objNelt_Run, objNelt_Over, objNelt, top;
    engine::Ref<engine::UI::Image> btnPass, objNelt_Run_Pro, imgSkinModel, imgSkinLight, img_gold;
    engine::Ref<GameFrame::UIVideoBtn> btnAd;
    engine::Ref<engine::UI::Text> textShow;
    engine::Ref<engine::UI::Button> btnGoNelt, btnUseSkin;
    REFLECT(RewardUI, "Proj_pemto.UI.MainMenu.RewardUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    engine::Routine EffectRoutine();
    void GameCollection_Nelt_AreaPro();
    void ShowSkinGuideView();
};

class CompoundUI : public GameFrame::BaseUI {
public:
    CompoundUI();
    void GetReward();
    int CompoundBallPointId = 0;
    Level::RewardItemData rewardItemData;
    bool isMultipleReward = false;
    int mulCount = 2;
    bool paid = false;
    engine::Ref<engine::UI::RawImage> imgCompound;
    engine::Ref<engine::UI::Text> textCompound;
    engine::Ref<engine::UI::Image> imgRewardIcon, imgOnceGet;
    engine::Ref<GameFrame::UIVideoBtn> btnGet;
    REFLECT(CompoundUI, "Proj_pemto.UI.MainMenu.CompoundUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    void InitCompoundBall();
    engine::Routine ShowOnceGet();
    void Close();
};

class OpenPropUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_goldNot = "RWM.GoldNot";
    OpenPropUI();
    void ShowLeftSelect();
    void ShowRightSelect();
    void BuyWithGold(bool left);
    void RefreshGoldButtons();
    void btnStart_Click();
    bool isShowLeftSelect = false;
    bool isShowRightSelect = false;
    bool started = false;
    int ballPointId = 0;
    // The number prop is sold only when it starts the game above the channel's start target;
    // below that (a player whose best target is still low) it would take the price for nothing.
    bool isNumPropOnSale = false;
    engine::Ref<engine::GameObject> imgMask, obj;
    engine::Ref<engine::UI::Button> btnStart;
    engine::Ref<engine::UI::RawImage> imgNumber;
    engine::Ref<engine::UI::Image> imgLeftSelect, btnCoinBuy, imgCoinIcon, btnRCoinBuy, imgRCoinIcon, imgRightSelect;
    engine::Ref<GameFrame::UIVideoBtn> btnAdBuy, btnRAdBuy;
    engine::Ref<engine::UI::Text> textHint;
    REFLECT(OpenPropUI, "Proj_pemto.UI.MainMenu.OpenPropUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
    void Dispose() override;
};

class BallToolUI : public GameFrame::BaseUI {
public:
    static constexpr const char* icon_ballType_color = "dj_03";
    static constexpr const char* icon_ballType_barke = "dj_04";
    BallToolUI();
    void VideoCallBack(bool isOver);
    Ball::BallType ballType = Ball::BallType::Normal;
    bool given = false;
    engine::Ref<engine::GameObject> imgMask;
    engine::Ref<engine::UI::Image> imgToolIcon;
    engine::Ref<GameFrame::UIVideoBtn> btnAdGet;
    engine::Ref<engine::UI::Text> textBack;
    REFLECT(BallToolUI, "Proj_pemto.UI.MainMenu.BallToolUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
};

}  // namespace Proj_pemto::UI::MainMenu
