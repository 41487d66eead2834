#pragma once
// PlayerManager: the saved model of the player record; it holds the live gold and stock as big
// integers and writes the record, plus the store keys the sister game reads, on every save.
//
// Loading: the saved record is the truth. The player-store copies of gold and diamonds are only
// used when there is no record yet (a first start after the sister game wrote them).
#include <array>
#include <cstdint>
#include <string>

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/player/PlayerData.h"

namespace Proj_Gearloft::Player {

class PlayerManager : public GameFrame::DataManagerBase {
public:
    static constexpr size_t kSections = 45;

    PlayerData data;
    engine::BigInteger glods;
    engine::BigInteger stock;
    std::array<int32_t, kSections> reportArray{};
    std::array<int32_t, kSections> SectionDiamond{};

    PlayerManager();

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override;

    // The gift-bag offer after loading.
    void Init();
    engine::BigInteger GetLastCarShowCollectGold() const;
    // One of "Day0_Item_Mag_3_", "Day0_Item_SumGet_3_", "Day0_Item_SumCost_3_".
    void ReportDiamond(const std::string& str);

    static int32_t SectionIndex(int64_t value);
    static int64_t SectionLowerBound(int64_t value);

    REFLECT(PlayerManager, "Proj_Gearloft.Player.PlayerManager", GameFrame::DataManagerBase)

private:
    void CollectGoldZero(const engine::BoxArray* args);
};

}  // namespace Proj_Gearloft::Player
