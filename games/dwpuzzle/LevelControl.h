#pragma once
// LevelControl: the player's level number and coins, the row the current level plays (with the
// endless repeat of the table's tail), the cups of the board, undo, and the level-complete check.
//
//   auto row = LevelControl::I().GetCurLevelConfig();
//   LevelControl::I().RevocationOneStep();
#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/DataManagers.h"

namespace DwPuzzle {

class CupItem;

class LevelControl : public GameFrame::ControlBase<LevelControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    int CurLevelIndex() const;
    void SetCurLevelIndex(int value);
    int CoinNum() const;
    void SetCoinNum(int value);
    // Adds (or takes, for a negative delta) coins, held between 0 and the 32-bit maximum; a sum
    // outside that is logged. Returns the new count.
    int AddCoinNum(int64_t delta);
    bool IsFirstEnterGame() const;
    void SetIsFirstEnterGame(bool value);
    int LevelNums() const;
    // The looping start, clamped into 1..N (a table whose start lies outside repeats its last row).
    int CirStartLevel() const;
    // The repeat number of a level number past the end of the table in force (a challenge
    // tier's table during a challenge); 0 inside it.
    int RepeatNumber() const;
    std::shared_ptr<LevelConfig> GetCurLevelConfig();
    std::shared_ptr<LevelConfig> GetCurChallengeLevelConfig();
    void CheckLevelCom();
    // Undoes the last pour; false (logged, nothing changed but the record dropped) for a
    // record that names no two cups of the board or no layers.
    bool RevocationOneStep();
    void ResetAllCupItem();
    void ResetCupOriginPos();
    void ClearCups();
    bool CheckPerPushAnimCom() const;
    // Writes the level record now (a won level or a paid reward must survive a crash).
    void SaveNow();

    std::shared_ptr<LevelManager> levelMgr;
    bool lockInput = false;
    std::vector<std::shared_ptr<CupItem>> cupItems;
    std::shared_ptr<CupItem> curCupItem;
    std::stack<std::string> stepInfos;
    int curRevoNum = 0;
    int perLevelRevoCount = 0;
    float waterFlowSpeed = 3;
    float waterReceiveSpeed = 3;
    float originReceiveSpeed = 3;
    float cubeRotSpeed = 20;
    float cubeRotAngle = 65;
    float cubeUpTime = 0.3f;
    bool cubeAimaIsCom = true;
    bool isAlreadyAddCup = false;
    float speedRat = 1;
    float targetSpeedRatio = 1;
    float vibrativeT = 100;
    int vibrativeType = 0;
    std::pair<float, float> cupGap{0.0f, 0.0f};
    bool InChallengeModel = false;
    std::shared_ptr<LevelConfig> curLevelConfig;
    ConfigDict<LevelConfig> originLevelConfig;
    std::vector<std::shared_ptr<LevelConfig>> challengeLevels;
    std::string challengeLevelIndexs;
    std::vector<int> challengeLevelSaveIndexs;
    bool activeUpdate = true;

private:
    LevelSaveData& Record();
    const LevelSaveData& Record() const;
    LevelSaveData fallback_;
};

}  // namespace DwPuzzle
