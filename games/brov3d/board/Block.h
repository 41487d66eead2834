#pragma once
// Block: a board block, the component on a tile's object. It knows the blocks of the layer above
// that cover it (BindBlock) and those below that it covers (ChainBlock), can be picked only when
// none of its covers is still on the board, and runs its own moves into the tray, inside it, out
// by elimination and back to the board.
//
// BindNum is always the number of covers still on the board (recounted, never stepped), so an
// undo in any order leaves every count right.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "games/brov3d/board/LevelModels.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class BlockItem;

class BaseBlock : public engine::Behaviour {
public:
    BaseBlock() = default;
    BaseBlock(const BaseBlock&) = default;

    virtual void SetBlockData(int startX, int startY, int layerWidth, int layerHeight, float unitX,
                              float unitY, float unitZ);
    static float SetBlockPosX(float startingValue, float posValue, float posUnit, float offsetValue,
                              float offsetUnit) {
        return posValue * posUnit + startingValue + offsetValue * offsetUnit;
    }
    static float SetBlockPosY(float startingValue, float posValue, float posUnit, float offsetValue,
                              float offsetUnit) {
        return posValue * posUnit + startingValue + offsetValue * offsetUnit;
    }
    static float SetBlockPosZ(float layer, float offsetValue) { return layer * offsetValue; }
    bool IsCoverBlock(const engine::Ref<BaseBlock>&) const { return false; }

    std::shared_ptr<BlockModel> MyBlockModel;
    std::shared_ptr<LayerModel> MyLayerModel;
    engine::Vector3 InMapPos;
    engine::Ref<engine::Transform> mNode_Parent;
};

class Block : public BaseBlock {
public:
    using Callback = std::function<void()>;
    Block() = default;
    Block(const Block&) = default;

    // Links and selectability.
    void AddBindBlock(const std::vector<engine::Ref<Block>>& binds);
    void AddChainBlock(const engine::Ref<Block>& block);
    void SubChainBlock();
    void SubBindBlock(const engine::Ref<Block>& subBlock);
    void RecoverBindAndChain();
    void UndoReAddBindBlock();
    // Counts the covers still on the board into BindNum and, for a block on the board, sets
    // canClick and the mask from it.
    void RecountCovers();
    bool OnBoard() const { return !IsClicked && !eliminate; }
    bool IsCanBeSelected() const { return canClick; }
    void SetIsCanBeSelected(bool value);
    bool IsEliminate() const { return eliminate; }
    void SetIsEliminate(bool value) { eliminate = value; }
    void ForeceToExtracting();

    // Set-up and reset.
    void InitBlockData();
    void ResetBlockState();
    void UnSpawnBlock();
    void SetBlockType(int type);
    void AddAnswerArr(const std::vector<engine::Ref<Block>>& waitArr) { AnswerArr = waitArr; }
    void AddGuideCanvasAndLayer();
    void RemoveCanvas();
    void SetBottomLayer(const engine::Ref<engine::Transform>& parent);
    void SetLayerOrder(int order);
    void SetBlockPos(int startX, int startY, int width, int height);
    float GetUndoDis() const;
    // Stops every animation of the block and forgets its pending completions, so nothing of an
    // earlier round reaches the next.
    void CancelMotion();
    void RemoveObstacle() {}
    void SetStopWatchData(const engine::Ref<Block>&) {}
    void SetBlockChainAndBind() {}
    void SetBlockCanvas(int, int) {}

    // Movements.
    void ActionMoveToBottom(int EndIndex, const engine::Vector3& endPos, float speedOrTime,
                            Callback moveCallBack);
    void ActionMerger(int sortlayer, const engine::Vector3& endPos, float speedOrTime, Callback moveCallBack);
    void ActionEliminate(Callback callback);
    void ActionGoBackToMap(float speed, Callback callBack);
    void DoBlockMove(const engine::Vector3& endPos, float speedOrTime, Callback moveCallBack);
    void DoBlockScale(float endScale, float time, Callback scaleCallBack);
    void MoveToBottomHandle();
    void BlockEliminateOver();
    void MoveCallBack();
    void ScaleCallBack();
    void UndoObstacleStart();
    void UndoObstacleFinish();

    bool canClick = true;
    bool eliminate = false;
    bool IsFinishMove = false;
    bool IsClicked = false;
    bool IsExtracting = false;
    bool IsGuide = false;
    int TypeIndex = 0;
    std::vector<engine::Ref<Block>> BindBlock;
    int BindNum = 0;
    std::vector<engine::Ref<Block>> ChainBlock;
    std::vector<engine::Ref<Block>> AnswerArr;
    engine::Tween _blockTweener;
    engine::Ref<BlockItem> ItemScr;
    engine::Ref<engine::UI::Canvas> mGuideCanvas;
    EBlockEnd mEBlockState = EBlockEnd::Normal;
    Callback AwaitMoveOverHandle;
    Callback AwaitEliminateOverHandle;
    Callback mMoveCallBack;
    Callback mScaleCallBack;
    // The round the block was dealt for; stale board events of an earlier round carry another.
    int roundId = 0;

protected:
    // Drops the links to other blocks and the pending completions, which hold each other.
    void OnDestroy() override;

private:
    void UpdateMask();
    std::weak_ptr<engine::Object> Weak() { return shared_from_this(); }
};

}  // namespace Proj_Brov3D
