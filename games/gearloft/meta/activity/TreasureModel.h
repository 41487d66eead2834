#pragma once
// TreasureModel: the saved treasure board. Each cell's rewards are drawn once, kept with the
// board and granted as drawn; a cell is granted once.
#include <cstdint>
#include <vector>

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/meta/activity/TreasureData.h"

namespace Proj_Gearloft {

class TreasureModel : public GameFrame::DataManagerBase {
public:
    TreasureList data;
    int32_t countTimeID = 0;
    bool hasData = false;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    // A fresh board: `cutShort` ends the activity now, otherwise at its scheduled end.
    void Reset(bool cutShort);
    TreasureList& GetData() { return data; }
    // Grants the cell just opened; false (nothing granted) when there is no such cell, it was
    // already taken or no activity runs.
    bool GetReward(bool isLast, bool isAD);
    // The rewards of cell `index` (0-based), drawn at the first call and kept; granted when isGet.
    std::vector<RewardItemData> GetRewardData(int32_t index, bool isGet);
    void CheckRedPoint();
    // Moves saved times that lie ahead of the clock back to now, so a clock set back never
    // lengthens a wait.
    void ClampToNow();

    REFLECT(TreasureModel, "Proj_Gearloft.TreasureModel", GameFrame::DataManagerBase)

private:
    void Draw(TreasureData& cell);
};

inline const bool treasureModelDeclared = GameFrame::DataManagerPool::DeclareModel<TreasureModel>("Proj_Gearloft");

}  // namespace Proj_Gearloft
