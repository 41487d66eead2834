/*
 * Declares three windows built on BaseUI, each pairing state fields with references to the nodes
 * it drives. InitializeComponent and Awake are overridden in each class. The settle and revive
 * windows also hook OpenLater and CloseBefore, while the level-pass window overrides Dispose
 * instead. Each window has a LoadEffect that returns a routine, integer effect ids that start
 * empty or at 0, and bool flags that start false.
 */
#pragma once
// The windows that close a game or a level: the settle window (revive or gold by video, a new
// game, home, share), the level-pass window with its three reward boxes, and the revive window.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "framework/ui/BaseUI.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::UI::MainMenu {

class MainFunUI;

class GameSettleUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_NoBrake_Score = "RWM.MoreFight";
    static constexpr const char* lang_break_score = "GameSettle.BrakeScoreTitle";
    static constexpr const char* icon_NoBrake_Score = "img_sb_title";
    static constexpr const char* icon_break_score = "img_gg_title";
    GameSettleUI();

    void Refresh() override;
    engine::Routine LoadEffect();
    void EvaluateAndInsertAd();
    void btnHome_Click();
    void btnShare_Click();
    // Returns a routine, unlike btnHome_Click and btnShare_Click, so it needs a host to run it, as
    // Run in SkinUI.cpp does with StartCoroutine.
    engine::Routine btnReStart_Click();
    void btnADGetGold_VideoCallBack(bool isOver);
    void btnADRelive_CallBack(bool isOver);
    void CloseUI();

    // Starts at -1 while effect_ui_id starts at 0, so a test for the unset value of one does not
    // fit the other.
    int informationFlow = -1;
    int effect_ui_id = 0;
    // An instance field rather than a constant like the keys above, so one window can switch its
    // key without touching another.
    std::string lang_score = "TQ.PassLevelUI.CurScore";
    bool inShowEvaluate = false;
    bool isBrakeBestScore = false;
    bool closing = false;

    engine::Ref<engine::GameObject> imgLight, imgMask, obj, objBrakeBest;
    engine::Ref<engine::UI::Image> imgGoldBg, InformationFlowRoot, imgGoldIcon, imgGoldIcon_Top, objNoRelive, imgTitle;
    engine::Ref<engine::UI::Text> texGold, texScore, texGoldNum, texScoreBest, textTitle;
    engine::Ref<engine::UI::Button> btnHome, btnShare, btnReStart;
    engine::Ref<GameFrame::UIVideoBtn> btnADGetGold, btnADRelive;
    REFLECT(GameSettleUI, "Proj_pemto.UI.MainMenu.GameSettleUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;
};

class PassLevelUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_score = "TQ.PassLevelUI.CurScore";
    static constexpr const char* lang_break_score = "TQ.PassLevelUI.NewRecordScore";
    static constexpr const char* lang_PassLevel = "RWM.Congratulation";
    static constexpr const char* lang_CompoundReward = "RWM.CompoundReward";
    PassLevelUI();

    engine::Routine LoadEffect();
    void Init();
    void InitRewardType();
    void GetReward();
    void CloseUI();

    int RewardType = 0;
    // A plain pointer to a config row that this window does not own. It is null until a row is
    // assigned, so test it before reading.
    const LevelConfig* passLevel = nullptr;
    // A list here, where the settle and revive windows hold a single id, so closing code has to
    // walk it.
    std::vector<int> effect_ui_id;
    int effect_newScore_id = 0;
    bool rewardTaken = false;

    engine::Ref<engine::UI::Image> imgLight, imgBox1, imgBox2, imgBox3;
    // textTitle is a GameObject here, not a Text as in GameSettleUI: it can be shown or hidden
    // directly, but writing to it needs its text component first.
    engine::Ref<engine::GameObject> imgMask, textTitle, objLevelInfo, objBallInfo;
    engine::Ref<engine::UI::Text> textGold, textPassGold, textLevel, textScore, textScoreTitle, textCompound;
    engine::Ref<engine::UI::RawImage> imgBall;
    REFLECT(PassLevelUI, "Proj_pemto.UI.MainMenu.PassLevelUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;
};

class RescueUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_goldNot = "RWM.GoldNot";
    static constexpr float showTimeDownTime = 0.5f;
    static constexpr float showSkipTime = 2.0f;
    RescueUI();

    engine::Routine LoadEffect();
    void TimeDown();
    void btnCoinRescue_Click();
    void btnRescue_VideoCallBack(bool isOver);
    void Skip();
    void CloseUI();

    float time = 0;
    int informationFlow = -1;
    int effect_ui_id = 0;
    bool isShowAnima = false;
    bool isShowSkip = false;
    int audioClickTimer = 0;
    float circleR = 0;
    int timeDownHandle = 0;
    bool revived = false;

    engine::Ref<engine::GameObject> imgMask, obj, objSaveTime, InformationFlowRoot;
    // btnRescue and btnCoinRescue are Image references, so they offer no Button members. The field
    // called Image also hides the type name inside this class, which is why the type is written
    // out in full.
    engine::Ref<engine::UI::Image> imgSkip, Image, btnRescue, imgCircle, imgBg, imgFlag, btnCoinRescue, imgCoinIcon;
    engine::Ref<engine::UI::Text> texTime, textHint;
    REFLECT(RescueUI, "Proj_pemto.UI.MainMenu.RescueUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;
};

}  // namespace Proj_pemto::UI::MainMenu
