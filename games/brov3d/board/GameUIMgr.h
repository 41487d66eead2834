#pragma once
// GameUIMgr: the in-game flow controller between the board and the windows. It decides which
// window follows the end of a level, keeps the level being played (TempLevel), pays the level's
// coins, offers the revive once per attempt, holds the sound and vibration switches, shows the
// floating tips, runs the gift box's cooldown and the cat bank, and sends the level analytics.
//
//   GameUIMgr::I().SetTempLevel(PlayerDataCtr::I().LevelId());   // clamped to the last level
//   LevelMgr::I().CreateMap(done, -1);
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class Brov3D_GameUI;

class GameUIMgr : public GameFrame::ControlBase<GameUIMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    // End of a normal-mode level; pass is 1 for a pass, 0 for a fail.
    void GameOverOpenUI(int pass);
    void PassUIToOpenUI(int tempLevel, bool home);
    void FailUIToOpenUI(bool home);
    void ReviveUIToOpenUI(bool revive);
    void PauseUIToOpenUI(bool home, bool skin);
    void PassQuickModeOpenUI();
    void QuickModeSettleToOpenUI();
    void BreakQuitQuickMode();

    // The level being played or to be played next. Set it through SetTempLevel, which clamps it
    // to the last level and updates the shown chapter and level.
    int TempLevel = 1;
    void SetTempLevel(int value);
    void RecheackTempLevel();
    void CalculateLevelCoin();
    static int LevelCoinOf(int level);
    bool hasRevive() const { return hasRevive_; }
    void SetHasRevive(bool value) { hasRevive_ = value; }
    std::shared_ptr<Brov3D_GameUI> GameUI();

    void ShowTip(const std::string& tipKey);
    void ShowFormartTip(const std::string& tip);
    void UnSpawnTip(const engine::Ref<engine::GameObject>& go);
    void PlayVoice(int audioId);
    void PlayVibration(int level);
    void SwitchVoice();
    void SwitchVibration();
    void GameViewLoseFocus();
    void GameViewFocusOn();
    void StartGameBoxCD();
    void EndGameBoxCD();
    GameProps GetRandomGameViewBoxProp();
    bool CheckAndAddCatBankCoin();
    void RefreshGameUICatBankCoinCount();
    engine::Ref<engine::Transform> GetEliminateNode();
    engine::Vector3 GetBlockPos(int index);
    void ReportGameStart(int level);
    void ReportGameSuccess(int level, int score);
    void ReportGameFail(int level, int score);
    void ReportGameQuit(int level);

    int levelCoin = 0;
    bool IsVoice = true;
    bool IsVibration = false;
    int GameBoxCoinCount = 0;
    int GameBoxPropCount = 0;
    int mGameBoxCdTimer = -1;
    int mGameBoxCD = 10;
    std::array<GameProps, 3> randomProps{GameProps::Answer, GameProps::UnDo, GameProps::Refresh};
    int MaxCatCoinCount = 0;
    int WithDrawBankCoinVideoCount = 0;
    int mAddCoinPercent = 0;
    std::vector<int> mAddCoinRange;
    int SaveCoin = 0;
    std::string tipsPrePath = "UI/Node_Tip";
    engine::Ref<engine::GameObject> TipPre;
    engine::Ref<engine::Transform> TipParent;
    std::vector<engine::Ref<engine::GameObject>> tipUIPools;

    // Told of each window, sound and tip the flow asks for, in order. Nothing listens in the
    // app, so nothing is kept for the session; a tool that follows the flow installs one.
    class FlowListener {
    public:
        virtual ~FlowListener() = default;
        virtual void WindowOpened(const std::string& name) = 0;
        virtual void VoicePlayed(int audioId) = 0;
        virtual void TipShown(const std::string& tip) = 0;
    };
    static inline FlowListener* listener = nullptr;
    // The flow opens the window `name`: the listener hears of it.
    static void NoteWindow(const std::string& name);
    int passCount = 0;
    int failCount = 0;

private:
    void OpenStartWindow();
    void OpenFailWindow();
    engine::Ref<engine::GameObject> TakeTip();

    bool activeUpdate_ = false;
    std::shared_ptr<Brov3D_GameUI> gameui;
    bool hasRevive_ = false;
};

}  // namespace Proj_Brov3D
