#pragma once
// PlayerDataCtr: the tile puzzle's saved player record, as the board sees it: the level reached,
// coins, the skin in use, finished guides and the prop counts.
//
//   PlayerDataCtr::I().FinishGuideId(1);   // written to the save file at once
#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_Brov3D {

struct PlayerRecord {
    int LevelId = 1;
    int CoinNum = 0;
    int NowSkin = 1;
    int BattleTicket = 0;
    std::vector<int> GuideIds;
    std::vector<int> PropsNum;
    std::vector<int> PrePropNum;
    REFLECT_ROOT(PlayerRecord, "Proj_Brov3D.PlayerRecord", FIELD(LevelId), FIELD(CoinNum), FIELD(NowSkin),
                 FIELD(BattleTicket), FIELD(GuideIds), FIELD(PropsNum), FIELD(PrePropNum))
};

class PlayerDataManager : public GameFrame::DataManagerBase {
public:
    PlayerRecord data;
    void OnInit() override { data = LoadLocalRecord<PlayerRecord>(); }
    void OnSave() override;
    void OnRelease() override { data = {}; }
    REFLECT(PlayerDataManager, "Proj_Brov3D.PlayerDataManager", GameFrame::DataManagerBase)
};

class PlayerDataCtr : public GameFrame::ControlBase<PlayerDataCtr>, public GameFrame::IControl {
public:
    PlayerDataCtr();
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    // Loads the record and brings its prop lists to one entry per prop kind.
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    int& LevelId() { return model_->data.LevelId; }
    int CoinNum() const { return model_->data.CoinNum; }
    int& NowSkin() { return model_->data.NowSkin; }
    const std::vector<int>& GuideIds() const { return model_->data.GuideIds; }
    // The record's own lists, indexed by prop kind.
    std::vector<int>& PropsNum() { return model_->data.PropsNum; }
    std::vector<int>& PrePropNum() { return model_->data.PrePropNum; }

    void AddOrSubCoin(int delta);
    void FinishGuideId(int id);
    void SetBattleTicket(int value);
    void UseBattleTicket(int count);
    // Pads or trims both prop lists to `count` entries (-1 locked, 0 pre-granted).
    void NormalisePropLists(int count);
    void Save();

private:
    bool activeUpdate_ = false;
    std::shared_ptr<PlayerDataManager> model_;
};

}  // namespace Proj_Brov3D
