#pragma once
// StallitemView: the look of one stall on its "StallView" child: seat, locked / open-able /
// producing panels with the unlock price, the money bubble, the production bar (filling, or
// looping for very short cycles), the car model and its quality effect, and the level-up
// overlay shown while the level-up window is open.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/numeric/BigInteger.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/gearloft/world/stall/Stall.h"

namespace Proj_Gearloft {

class StallManager;

class StallitemView : public IStallView, public std::enable_shared_from_this<StallitemView> {
public:
    StallitemView(Stall& stall, const engine::Ref<engine::GameObject>& obj);
    ~StallitemView() override;

    engine::Ref<engine::GameObject> viewObj;
    engine::Ref<engine::GameObject> unLockObj, unSelectedObj, selectedObj, LevelUpObj;
    engine::Ref<engine::UI::Text> unlockCost, unSelectCost;
    engine::Ref<engine::GameObject> selectNum, selectIcon;
    engine::Ref<engine::UI::Text> selectNumTxt;
    engine::Ref<engine::UI::Image> progress, speedUpProgress, progressLoopImage;
    engine::Ref<engine::GameObject> prgressBg, progressLoop;
    engine::Ref<engine::UI::Text> markTxt, level, cost;
    engine::Ref<engine::UI::Canvas> canvas;
    engine::Ref<engine::SpriteRenderer> parentRender;
    engine::Ref<engine::GameObject> carTypeObj;
    engine::Ref<engine::SpriteRenderer> carRender;
    int32_t qualityEffectId = -1;
    std::shared_ptr<StallItemData> data;
    std::shared_ptr<StallManager> stallManager;
    engine::BigInteger unlockMoney;
    std::string seat1Path = "seat1", seat1PathClone = "seat1(Clone)", seat2Path = "seat2", seat2PathClone = "seat2(Clone)",
                altus = "PublicScene";
    bool levelOpen = false;
    int32_t bat = 1, batFlag = 1;
    engine::Vector3 rot{-90, 0, 0};
    engine::Vector3 effectPos{0.046f, 0.039f, 0};
    bool stallIsFlash = false, goldIconIsFlash = false;

    void InitView(const engine::Ref<engine::GameObject>& obj) override;
    void Refresh(const std::shared_ptr<StallItemData>& data) override;
    void RefreshMoney() override;
    void UpDateProgress(float value, double wholeValue, bool isLoop) override;
    void AddupMoney(const std::shared_ptr<StallItemData>& data) override;
    void CollectMoney(const std::shared_ptr<StallItemData>& data) override;
    void LevelUpOpen() override;
    void LevelUpClose() override;
    void LevelUp() override;
    void HideSeleceIcon() override;
    void SetActiveProgress(bool active) override;
    void RefreshLevelUpView(const std::shared_ptr<StallItemData>& data) override;
    void RefreshEffect() override;
    void ShowGuide(bool show) override;
    void RefreshMoneyBatSwitch() override;
    bool OnDispose() override;
    void StallFlash(engine::Color changeColor) override;
    void GoldIconFlash() override;
    void SetLockMoney(bool isLock) override;
    void OffLineEffect(const engine::BoxArray* args) override;
    bool isDestroy() const override { return isDestroy_; }
    void SetIsDestroy(bool value) override { isDestroy_ = value; }

    // The seat sprite name currently shown ("seat1" open or producing, "seat2" locked).
    const std::string& SeatName() const { return seatName_; }
    // Counted flashes of the last StallFlash (for the task guide's timing).
    int FlashCount() const { return flashCount_; }

private:
    void CheckOpenAble(bool sendModuleOpen);
    void SetSeat(const std::string& name);
    void BatLevelUpShow(int32_t n);
    void BatSwitch(const engine::BoxArray* args);
    void ResetBar(const engine::BoxArray* args);
    void ListenView(bool add);
    engine::Task<> CreateCarTypeModel();
    engine::Task<> RefreshEffectRoutine();
    engine::Task<> ShowGuideRoutine(bool show);
    engine::Task<> FlashRoutine(engine::Color changeColor);
    engine::Task<> GoldFlashRoutine();
    engine::Task<> OffLineRoutine();
    void SetCarOrder(int order);
    engine::Ref<engine::Transform> StallTransform() const;

    Stall* stall_ = nullptr;
    engine::Ref<engine::GameObject> stallObj_;
    std::string seatName_;
    bool isDestroy_ = false;
    bool listening_ = false;
    bool carLoading_ = false;
    int flashCount_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The car-show building of the factory scene: a press opens the car-show window.
class CarShowBuild : public engine::Behaviour {
public:
    void OnMouseUpAsButton() override;
    REFLECT(CarShowBuild, "Proj_Gearloft.CarShowBuild", void)
};

}  // namespace Proj_Gearloft
