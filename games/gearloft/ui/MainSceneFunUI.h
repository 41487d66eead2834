#pragma once
// MainSceneFunUI: the function bar of the main screen, open for the whole game. Its buttons open
// every feature window; it carries the settings drop-down with the music and sound toggles, the
// gift buttons, the treasure button, the saved order of the activity buttons, the production
// rate, the main-line task bar with its cues, and the once-a-second "Port_CollectionMoneyRefresh".
// `isVisible()` is true while no other window covers the main screen; the car show and module
// unlocking wait for it.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/numeric/BigInteger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class MainSceneFunUI : public GameFrame::BaseUI {
public:
    MainSceneFunUI() { UINode = GameFrame::EUINode::UIWindow; }

    static constexpr const char* iconAudioEffect_On = "iconAudioEffect_Open";
    static constexpr const char* iconAudioEffect_Off = "iconAudioEffect_Close";
    static constexpr const char* iconAudioBGM_On = "iconAudioBGM_Open";
    static constexpr const char* iconAudioBGM_Off = "iconAudioBGM_Close";
    static constexpr const char* langComplete = "GL.Public.Complete";

    std::array<std::string, 4> activeUINames{"InvestUI(Clone)", "PubRewardPopUI(Clone)", "TipTextUI(Clone)",
                                             "MainSceneFunUI(Clone)"};
    engine::Vector3 hide{1, 0, 1};
    engine::Tween tweener;

    // Outlets.
    engine::Ref<engine::GameObject> btnInvest, btnCarType, btnTreasureBox, btnTalent, btnLevelUp, btnGlobalTravel,
        btnobjMainMore, objSetting, btnCloseSettingBtn, btnAudioEffect, btnAudioBGM, btnTaskInfo, btnTaskInfoFa,
        ImgFocus, taskRunningObj, btnSevenDay, btnDayReward, btnAchievement, btnGoldSupply, btnAddupLogin, btnRank,
        btnDayTask, btnTreasure, TreasureRoot, rightArea, objBottom, btnStartGame, btnGift, btnGift2, btnGift3,
        btnGiftObj, btnGiftObj2, btnGiftObj3, objFunctionArea, objMainSceneMore, imgBtnTreasureBoxTip,
        objProductInfoArea, giftSupportIap, giftSupportIap2, giftSupportIap3;
    engine::Ref<engine::UI::Text> textTaskInfo, textProductRate;

    // Task bar state.
    bool taskIsNew = true;
    int taskRunningSerId = -1;
    bool showTaskEffect = false;
    bool canClickTask = true;
    float timer = 0;
    std::string effcientTxt = "0";
    engine::BigInteger effcoemtBig;
    int getTaskShowTime = 0;
    int getTaskInterval = 0;
    float taskWaveTime = 0;
    bool isSetTaskFlash = false;
    engine::Ref<engine::Animator> animator;

    bool isVisible() const { return isVisible_; }

    void InitializeComponent() override;
    void Dispose() override;

    void SetTreasureState(bool show, bool create);
    void ShowBtn();
    engine::Vector3 GetTreasureBtnPos() const;

    // Whether the main screen counts as clear (this window alone on its layer, or with the sales
    // window slid away).
    static bool MainScreenClear();

    void Logic_TaskReshUI(const engine::BoxArray* args = nullptr);
    void ShowTaskEffect(bool isTask);
    void SetTaskFlash();
    void ShowCarShowFinger();
    void ShowRightAreaEffect();
    void SaveActive(const engine::BoxArray* args = nullptr);
    void SetActivitySort();
    void RefreshAudio();
    void RefreshAddupLoginState(bool show);
    void Buy_GiftBuyComplete(const engine::BoxArray* args = nullptr);
    void SetPosByScreen();
    void SetReport();

    // Button handlers.
    void btnInvest_Click();
    void btnCarType_Click();
    void btnTreasureBox_Click();
    void btnTalent_Click();
    void btnLevelUp_Click();
    void btnGlobalTravel_Click();
    void DayRewardBtn_Click();
    void SevenDayBtn_Click();
    void AddupLogin_Click();
    void btnGoldSupply_Click();
    void btnAchievement_Click();
    void btnDayTask_Click();
    void btnTreasure_Click();
    void btnRank_Click();
    void btnGift_Click();
    void btnGift_Click2();
    void btnGift_Click3();
    void btnStartGameWofr();
    void btnobjMainMore_Click();
    void btnAudioBGM_Click();
    void btnAudioEffect_Click();
    void btnTaskInfo_Click();


    REFLECT(MainSceneFunUI, "Proj_Gearloft.UI.MainSceneFunUI", GameFrame::BaseUI)

protected:
    void OpenLater() override;

private:
    void OnOpenUI(const engine::BoxArray* args);
    void OnCloseUI(const engine::BoxArray* args);
    void OnAddupLoginState(const engine::BoxArray* args);
    void Listen(bool add);
    void Tick();
    void ShowTaskGuideFocus();
    void ToggleSound(bool music);
    engine::Task<> CarTypeRoutine();
    engine::Task<> FlashRoutine();
    engine::Task<> TaskClickRoutine();
    engine::Task<> CarShowFingerRoutine();
    std::weak_ptr<MainSceneFunUI> Self();

    bool isVisible_ = true;
    bool listening_ = false;
    bool disposed_ = false;
    int updateId_ = -1;
};

}  // namespace Proj_Gearloft::UI
