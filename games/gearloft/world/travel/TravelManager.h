#pragma once
// TravelManager: the saved travel energy. Energy refills by `powerHourAdd` for every whole hour
// since the refill anchor up to `fullPower`; a few red packets a day add more, beyond full.
#include <cstdint>

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/world/travel/TravelData.h"

namespace Proj_Gearloft {

class TravelManager : public GameFrame::DataManagerBase {
public:
    TravelData data;
    int32_t fullPower = 0;
    int32_t powerHourAdd = 0;
    int32_t redPacketCount = 0;
    int32_t redPackageAD = 0;
    int32_t redPackage = 0;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    TravelData& GetTravelData() { return data; }
    // The refill of the whole hours since the anchor; true when energy was added. A clock set
    // back re-anchors at now and pays nothing.
    bool RecoverPower();
    // A new local day starts the red-packet count again; true when it did.
    bool CheckRedPacketDay();
    int32_t SetSaveHour();
    int32_t GetSaveHour() const { return data.SaveHour; }
    int32_t GetSaveDay() const { return data.Day; }
    void ReducePower(int64_t power);
    // Opens one red packet; false (nothing added) once today's packets are used up.
    bool AddPower();
    bool CanOpenRedPacket() const { return data.redNum < redPacketCount; }

    REFLECT(TravelManager, "Proj_Gearloft.TravelManager", GameFrame::DataManagerBase)
};

inline const bool travelManagerDeclared = GameFrame::DataManagerPool::DeclareModel<TravelManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft
