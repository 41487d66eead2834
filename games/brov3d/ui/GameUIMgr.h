#pragma once
// GameUIMgr: the in-game flow controller: the end of a level (pass bookkeeping and the revive,
// fail and pass windows), sounds, tips and vibration as the board asks for them.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class GameUIMgr : public GameFrame::ControlBase<GameUIMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    int TempLevel = 1;
    // The end of a classic level; pass is 1 for a pass, 0 for a fail.
    void GameOverOpenUI(int pass);
    void PassQuickModeOpenUI();
    void ReportGameStart(int level);
    void ShowTip(const std::string& key);
    void PlayVoice(int id);
    void PlayVibration(int level);
    bool CheckAndAddCatBankCoin();
    engine::Ref<engine::Transform> GetEliminateNode();
    // The pass or fail window was left, or the revive window skipped: a revive may be offered again.
    void ClearReviveOffer() { reviveOffered = false; }
    static int LevelCoins(int level);

    bool reviveOffered = false;
    bool soundOn = true;
    bool vibrationOn = true;
    // Stars kept per level: the best count reached.
    std::map<int, int> levelStars;
    // What the flow asked for, in order (window names, sounds, tips): read by tests and the log.
    std::vector<std::string> openedWindows;
    std::vector<int> voices;
    std::vector<std::string> tips;
    int passCount = 0;
    int failCount = 0;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
