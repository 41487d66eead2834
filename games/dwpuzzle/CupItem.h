#pragma once
// CupItem: one cup of the board: its water layers, the pour rule's questions, and the lift,
// move, tilt, drain, fill and return of a pour, driven by a per-frame handler.
//
//   cup->SetData("1/1/2", 4, 0);
//   if (target->CheckIsCanReceive(*source)) source->PreparePushWaterTo(target, RePosDir::Right);
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseItem.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/Wave.h"

namespace DwPuzzle {

class CupItem : public GameFrame::BaseItem, public std::enable_shared_from_this<CupItem> {
public:
    CupItem();
    ~CupItem() override;

    void SetData(const std::string& colorInfo, int waterNum, int _index);
    void ResetCup(bool isResetWater);
    int waterNum() const;
    bool IsEmpty() const;
    int CanPushNum() const;
    int CanReceive() const;
    // The receive test: room for one more layer counting the layers promised, and the same top
    // colour, where a cup with promised layers holds their colour even while still empty.
    bool CheckIsCanReceive(const CupItem& fromCube) const;
    bool IsFill() const;
    bool CheckIsCom() const;
    // Recomputes isCom from the water: empty, or full of one colour.
    void RefreshCompletion();
    engine::Ref<engine::UI::Image> GetTopColorWater() const;
    engine::Ref<engine::UI::Image> GetTopFillWater(bool isRefreshColor);
    engine::Ref<engine::UI::Image> GetTopEmptyWater();
    void Up();
    void Down();
    // Starts a pour into toCube; false (nothing changes) when not even one layer can move.
    bool PreparePushWaterTo(const std::shared_ptr<CupItem>& toCube, UtilityConst::RePosDir rePosDir);
    void StartReceive(int color);
    void ClearForwardWater(int num);
    void AddWater(int num, int color);
    engine::Ref<engine::RectTransform> middleLineRect() const;
    void HideLine();
    void Dispose() override;
    // The colour of a layer picture, as a colour id.
    int ColorIdOf(const engine::Ref<engine::UI::Image>& img) const;
    int NoColorId() const;
    // Colour ids of the layers bottom first, 0 for an empty layer (for tests and the solver).
    std::vector<int> LayerIds() const;

    std::function<void(std::shared_ptr<CupItem>)> onClick;
    std::vector<engine::Ref<engine::UI::Image>> allColorWaters;
    engine::Tween tweener;
    float yValue = 0;
    int curTopColorId = 0;
    bool isCom = false;
    bool isUp = false;
    bool isStartPush = false;
    bool isPusing = false;
    engine::Ref<engine::UI::Image> curImg;
    bool isStartReceive = false;
    bool isReceiving = false;
    engine::Vector2 originPos;
    engine::Vector2 upPos;
    int effectId = -1;
    bool isLock = false;
    int operateNum = 0;
    // Colour of the layers promised to this cup while their pour has not started filling it.
    int pendingColorId = 0;
    std::weak_ptr<CupItem> tagetCube;
    bool startRotate = false;
    bool resetRotate = false;
    int posDir = 1;
    float perHeight = 0;
    float realHeight = 0;
    int index = 0;
    bool prepareReveiveW = false;
    bool animaCom = true;
    float targetWaterAngle = 0;
    float v = 0;
    std::string initColorInfo;
    int cupMaxWaterNum = 4;
    std::pair<float, float> cupGap{0.0f, 0.0f};
    engine::Vector2 tarPos;
    bool isMaInPush = true;
    bool waterRot = false;
    bool waterBeforePushRot = false;
    engine::Vector3 angleVec3;

    engine::Ref<engine::GameObject> colors;
    engine::Ref<engine::UI::Image> imgMiddleLine;
    engine::Ref<engine::UI::Image> imgLeftLine;
    engine::Ref<engine::UI::Image> imgRightLine;
    engine::Ref<Wave> imgPushWave;
    engine::Ref<Wave> imgReceiveWave;
    engine::Ref<engine::RectTransform> imgInsides;
    engine::Ref<engine::UI::Image> imgWater;
    engine::Ref<engine::UI::Image> imgCube;

    REFLECT(CupItem, "DwPuzzle.UI.MainMenu.CupItem", void)

protected:
    void InitializeComponent() override;
    void Awake() override;

private:
    void RefreshCupSkin(const engine::BoxArray* args);
    void InitColorWater(const std::string& colorInfo, int waterNum);
    void InstantColorWaterImg();
    void Tick();
    void RotateCube(float angle, int flagDir);
    void ColorWaterRot(float angle);
    void ResetRotateCube(float time);
    void SetSortLayer(bool on);
    void SetTargetPos(CupItem& toCube, int dir);
    float GetMaxAngele(int num) const;
    void StopPush();
    void StopReceive();
    void PlyerComEffect();
    void ScheduleLevelCheck();
    engine::Ref<engine::RectTransform> Rect() const;

    std::vector<int> layerColor_;
    int updateId_ = -1;
    bool listening_ = false;
};

}  // namespace DwPuzzle
