#pragma once
// Boxes: copper boxes bought with gold at a price rising with every box bought, silver and gold
// boxes bought with diamonds, one of which comes free when its countdown ends while none is held.
// Opening draws car types from the weekday pool of the box's reward source and hands them to the
// car collection.
//
//   auto price = BoxControl::I().boxMgr->GetCuPrice(10);        // ten copper boxes in a row
//   ItemsControl::I().BuyItem(ItemConst::CuItemId, 10);          // pays, then adds the boxes
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/numbers/RandomObject.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft::Box {

struct BoxData {
    int32_t buyTimes = 0;
    float silverCD = 43200;
    float goldCD = 259200;
    int32_t CuNum = 0;
    int32_t silverNum = 0;
    int32_t goldNum = 0;
    int32_t saveTime = 0;
    bool isFirstTenUse = true;
    REFLECT_ROOT(BoxData, "Proj_Gearloft.Box.BoxData", FIELD(buyTimes), FIELD(silverCD), FIELD(goldCD), FIELD(CuNum),
                 FIELD(silverNum), FIELD(goldNum), FIELD(saveTime), FIELD(isFirstTenUse))
};

class BoxManager : public GameFrame::DataManagerBase {
public:
    static constexpr float SilverTime = 43200;
    static constexpr float GoldTime = 259200;
    // Copper boxes bought that a save may hold: the unit price is a power of this count.
    static constexpr int32_t MaxBuyTimes = 100000;

    BoxData data;
    engine::BigInteger A;
    int32_t P = 0;
    int32_t N1 = 0;
    int32_t N2 = 0;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    // The price of `number` successive copper boxes (the sum of their rising unit prices).
    engine::BigInteger GetCuPrice(int32_t number) const;
    int32_t GetSilverPrice() const { return N1; }
    int32_t GetGoldPrice() const { return N2; }
    void AddCuNum(int32_t num, bool isBuy);
    void AddBuyTimes(int32_t number, bool isbuy);
    void AddSilverNum(int32_t num) { data.silverNum += num; }
    void AddGoldNum(int32_t num) { data.goldNum += num; }
    void ReductCuNum(int32_t num) { data.CuNum -= num; }
    void ReductSilverNum(int32_t num) { data.silverNum -= num; }
    void ReductGoldNum(int32_t) { data.goldNum -= 1; }
    void SetSilverCD(float time) { data.silverCD = time; }
    void SetisFirstTenUse() { data.isFirstTenUse = false; }
    BoxData& GetData() { return data; }
    int32_t CuCount() const { return data.CuNum; }
    int32_t SilverCount() const { return data.silverNum; }
    int32_t GoldCount() const { return data.goldNum; }
    std::string SilverCD() const;
    std::string GoldCD() const;

private:
    void RefuseOutOfRange();

public:
    REFLECT(BoxManager, "Proj_Gearloft.Box.BoxManager", GameFrame::DataManagerBase)
};

// A weighted candidate of a box draw.
struct CarWeight : GameFrame::RandomObject {
    CarWeight(int32_t carId, int32_t weight) : id(carId) { Weight = weight; }
    int32_t id = 0;
};

}  // namespace Proj_Gearloft::Box

namespace Proj_Gearloft {

class BoxControl : public GearloftControl<BoxControl> {
public:
    std::shared_ptr<Box::BoxManager> boxMgr;
    int32_t silverId = -1;
    int32_t goldId = -1;
    float waitBoxCloseTime = 0;
    float BoxTenDiscount = 1;
    int32_t saveTime = 0;

    void OnInit() override;
    void OnDispose() override;

    int32_t CuCount() const { return boxMgr ? boxMgr->CuCount() : 0; }
    int32_t SliverCount() const { return boxMgr ? boxMgr->SilverCount() : 0; }
    int32_t GoldCount() const { return boxMgr ? boxMgr->GoldCount() : 0; }
    bool isFirstTenUse() const { return boxMgr && boxMgr->data.isFirstTenUse; }
    void setFirstTenUse() {
        if (boxMgr) boxMgr->SetisFirstTenUse();
    }

    // The price of `num` boxes of a kind (gold in hundredths for copper, diamonds otherwise).
    void Price(int32_t boxItemId, int32_t num, VirtualCurrency& currency, engine::BigInteger& big, int64_t& whole) const;
    // Adds boxes (bought or granted) with the kind's messages and reports.
    void Add(int32_t boxItemId, int32_t num, bool isBuy);
    // Opens boxes (never more than held): draws and hands the cars to the collection.
    void Open(int32_t boxItemId, int32_t num);

    // Opening draws through the box items (CuBoxItem::Random, SliverBoxItem::Random2,
    // GoldBoxItem::Random3).

private:
    void StartSilver();
    void StartGold();
    void StopTimer(int32_t& id);
    void SilverTick();
    void GoldTick();
    void SilverDone();
    void GoldDone();
    void OnSilverOpen(const engine::BoxArray*);
    void OnGoldOpen(const engine::BoxArray*);
    void OnBuySilverBox(const engine::BoxArray*);
    void OnBuyGoldBox(const engine::BoxArray*);
    void OnGamePause(const engine::BoxArray* args);
    void ResumeCountdown(bool silver, float elapsed);
    void Ignore(const engine::BoxArray*) {}

    // The current run of each countdown; callbacks of an earlier run (or of a gone controller,
    // through the weak token) do nothing.
    std::shared_ptr<int32_t> silverRun_ = std::make_shared<int32_t>(0);
    std::shared_ptr<int32_t> goldRun_ = std::make_shared<int32_t>(0);
    // The wall clock and the countdowns when the app went to the background (-1: not paused).
    int64_t pausedAt_ = -1;
    float silverAtPause_ = 0;
    float goldAtPause_ = 0;
};

}  // namespace Proj_Gearloft
