/*
 * Carries a board block through its moves: into the tray, along it, away on a match, or back to
 * the board on undo. A move starts a tween whose end comes back through MoveCallBack or
 * ScaleCallBack to a stored callback. IsClicked and eliminate decide through OnBoard() what counts
 * as a cover, so they have to be right before a recount runs. The Await hooks tell the block
 * commands about a landing or a finished elimination.
 */
#include "games/brov3d/board/Block.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/LevelMgr.h"

namespace Proj_Brov3D {

using engine::Color;
using engine::Vector3;
using GameFrame::CLog;

namespace {

// Tween callbacks hold the block weakly and come through here, so a block freed or destroyed in
// mid-flight gives null and its own completion is dropped.
template <class T>
std::shared_ptr<T> Lock(const std::weak_ptr<engine::Object>& weak) {
    auto self = std::dynamic_pointer_cast<T>(weak.lock());
    return self && !self->IsDestroyed() ? self : nullptr;
}

}  // namespace

// Centres a layer on its parent's origin. With layerWidth 4 and unitX 100 the first column starts
// at (1 - 4) * 0.5 * 100 = -150, so columns 0 to 3 land at -150, -50, 50 and 150; an offsetx of 1
// shifts them by half a unit, 50. MyBlockModel must be set, while a missing MyLayerModel means no
// offset.
void BaseBlock::SetBlockData(int startX, int startY, int layerWidth, int layerHeight, float unitX,
                             float unitY, float unitZ) {
    (void)startX;
    (void)startY;
    auto t = transform();
    t->SetLocalEulerAngles(Vector3::zero());
    t->SetLocalScale(Vector3::one());
    const float offX = MyLayerModel ? static_cast<float>(MyLayerModel->offsetx) : 0.0f;
    const float offY = MyLayerModel ? static_cast<float>(MyLayerModel->offsety) : 0.0f;
    const float col = static_cast<float>(MyBlockModel->x - startX);
    const float row = static_cast<float>(MyBlockModel->y - startY);
    InMapPos.x =
        SetBlockPosX((1.0f - static_cast<float>(layerWidth)) * 0.5f * unitX, col, unitX, offX, unitX * 0.5f);
    InMapPos.y =
        SetBlockPosY((1.0f - static_cast<float>(layerHeight)) * 0.5f * unitY, row, unitY, offY, unitY * 0.5f);
    InMapPos.z = -SetBlockPosZ(static_cast<float>(MyBlockModel->layer), unitZ);
    // The board position goes to the parent node and the block stays at its zero point, so a
    // return from the tray needs no stored coordinates.
    if (mNode_Parent) mNode_Parent->SetLocalPosition(InMapPos);
    t->SetLocalPosition(Vector3::zero());
}

void Block::UpdateMask() {
    if (ItemScr) {
        ItemScr->IsCanSelect = canClick;
        ItemScr->SetMaskShadowState(canClick);
    }
}

void Block::SetIsCanBeSelected(bool value) {
    canClick = value;
    if (ItemScr) ItemScr->IsCanSelect = value;
}

// Links both directions: this block keeps its covers, and each cover gets this block in its
// ChainBlock. Two covers give BindNum 2 and a block that can't be picked; an empty list makes it
// pickable at once.
void Block::AddBindBlock(const std::vector<engine::Ref<Block>>& binds) {
    BindBlock = binds;
    BindNum = static_cast<int>(binds.size());
    canClick = BindNum < 1;
    UpdateMask();
    auto self = SelfRef<Block>();
    for (auto& cover : BindBlock) {
        if (cover) cover->AddChainBlock(self);
    }
}

void Block::AddChainBlock(const engine::Ref<Block>& block) {
    if (std::find(ChainBlock.begin(), ChainBlock.end(), block) == ChainBlock.end())
        ChainBlock.push_back(block);
}

// Reads each cover's flags afresh: of three covers with one in the tray and one eliminated,
// BindNum becomes 1. A block that is itself off the board gets the count but keeps its canClick;
// UndoObstacleFinish recounts when it returns.
void Block::RecountCovers() {
    int count = 0;
    for (const auto& cover : BindBlock) {
        if (cover && cover->OnBoard()) ++count;
    }
    BindNum = count;
    if (OnBoard()) {
        canClick = BindNum < 1;
        UpdateMask();
    }
}

// IsClicked or eliminate of this block must already be set, because the blocks below recount by
// OnBoard() and would otherwise still count it as a cover.
void Block::SubChainBlock() {
    auto self = SelfRef<Block>();
    for (auto& below : ChainBlock) {
        if (!below) continue;
        if (below->IsClicked) {
            CLog::LogByColor(Color::green(), "下方块已被非正常操作抽走!");
            continue;
        }
        below->SubBindBlock(self);
    }
}

void Block::SubBindBlock(const engine::Ref<Block>& subBlock) {
    if (std::find(BindBlock.begin(), BindBlock.end(), subBlock) == BindBlock.end()) return;
    RecountCovers();
}

void Block::RecoverBindAndChain() {
    for (auto& below : ChainBlock) {
        if (below && !below->eliminate && !below->IsClicked) below->UndoReAddBindBlock();
    }
}

void Block::UndoReAddBindBlock() {
    if (BindNum > 3)
        CLog::LogByColor(Color::yellow(),
                         "UndoReAddBindBlock => 撤回块是重新添加遮挡块出错,遮挡块:", BindNum);
    RecountCovers();
}

// Opens the block in spite of its covers. BindNum isn't touched, so a later recount on the board
// closes it again while a cover remains.
void Block::ForeceToExtracting() {
    canClick = true;
    if (ItemScr) {
        ItemScr->IsCanSelect = true;
        ItemScr->SetMaskShadowState(true);
    }
}

// Drops the links for a new layout, so AddBindBlock has to run afterwards; until then the block
// counts as uncovered.
void Block::InitBlockData() {
    CancelMotion();
    gameObject()->SetActive(true);
    if (mNode_Parent) transform()->SetParent(mNode_Parent, false);
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalScale(Vector3::one());
    eliminate = IsClicked = IsFinishMove = false;
    canClick = true;
    mEBlockState = EBlockEnd::Normal;
    BindBlock.clear();
    ChainBlock.clear();
    BindNum = 0;
    TypeIndex = GameSettingMgr::I().DefaultType;
    if (ItemScr) {
        ItemScr->IsCanSelect = true;
        ItemScr->SetMaskShadowState(true);
    }
}

// Keeps the links, unlike InitBlockData, for another go at the same layout. BindNum comes from the
// list size and not from a recount, since covers that are reset later in the same loop may still
// carry an old IsClicked.
void Block::ResetBlockState() {
    CancelMotion();
    RemoveCanvas();
    gameObject()->SetActive(true);
    if (mNode_Parent) transform()->SetParent(mNode_Parent, false);
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalScale(Vector3::one());
    mEBlockState = EBlockEnd::Normal;
    IsClicked = IsGuide = eliminate = IsFinishMove = false;
    TypeIndex = GameSettingMgr::I().DefaultType;
    // Every block comes back, so every cover is on the board again.
    BindNum = static_cast<int>(BindBlock.size());
    canClick = BindNum < 1;
    UpdateMask();
}

void Block::UnSpawnBlock() {
    CancelMotion();
    RemoveCanvas();
    BindBlock.clear();
    ChainBlock.clear();
    gameObject()->SetActive(false);
}

void Block::CancelMotion() {
    if (_blockTweener) _blockTweener.Kill();
    _blockTweener = engine::Tween();
    engine::Tween::KillTweensOf(transform());
    AwaitMoveOverHandle = nullptr;
    AwaitEliminateOverHandle = nullptr;
    mMoveCallBack = nullptr;
    mScaleCallBack = nullptr;
}

// A hook can hold a command that holds this block in its list, and bound blocks hold each other,
// so both kinds of link are cut here to let them be freed.
void Block::OnDestroy() {
    if (_blockTweener) _blockTweener.Kill();
    AwaitMoveOverHandle = nullptr;
    AwaitEliminateOverHandle = nullptr;
    mMoveCallBack = nullptr;
    mScaleCallBack = nullptr;
    BindBlock.clear();
    ChainBlock.clear();
    AnswerArr.clear();
    ItemScr = nullptr;
    mGuideCanvas = nullptr;
}

void Block::SetBlockType(int type) {
    TypeIndex = type;
    if (ItemScr) ItemScr->SetSkin(type);
}

void Block::AddGuideCanvasAndLayer() {
    if (auto canvas = gameObject()->GetComponent<engine::UI::Canvas>()) {
        CLog::Log("已经有canvas了");
        mGuideCanvas = canvas;
        return;
    }
    mGuideCanvas = gameObject()->AddComponent<engine::UI::Canvas>();
    mGuideCanvas->overrideSorting = true;
    mGuideCanvas->SetSortingLayerName("UIAlert");
    mGuideCanvas->sortingOrder = 0;
    // A canvas of its own takes taps only through a raycaster of its own.
    gameObject()->GetOrAddComponent<engine::UI::GraphicRaycaster>();
}

// The raycaster goes first, the reverse of AddGuideCanvasAndLayer, so it isn't left without its
// canvas.
void Block::RemoveCanvas() {
    if (auto raycaster = gameObject()->GetComponent<engine::UI::GraphicRaycaster>()) {
        engine::Object::DestroyImmediate(raycaster);
    }
    if (auto canvas = gameObject()->GetComponent<engine::UI::Canvas>())
        engine::Object::DestroyImmediate(canvas);
    mGuideCanvas = nullptr;
}

void Block::SetBottomLayer(const engine::Ref<engine::Transform>& parent) {
    if (!parent) return;
    transform()->SetParent(parent, true);
    if (IsGuide && mGuideCanvas) mGuideCanvas->sortingOrder = transform()->GetSiblingIndex();
}

void Block::SetLayerOrder(int order) {
    transform()->SetSiblingIndex(order);
}

void Block::SetBlockPos(int startX, int startY, int width, int height) {
    auto& s = GameSettingMgr::I();
    SetBlockData(startX, startY, width, height, s.BlockL(), s.BlockW(), s.BlockH());
}

float Block::GetUndoDis() const {
    if (!mNode_Parent) return 0;
    return Vector3::Distance(transform()->position(), mNode_Parent->position());
}

// The blocks below are opened as the flight starts, not on landing. The tray parent is set before
// the move because DoBlockMove animates the local position, so endPos is in the tray's
// coordinates. moveCallBack runs after MoveToBottomHandle, when IsFinishMove is already true.
void Block::ActionMoveToBottom(int EndIndex, const Vector3& endPos, float speedOrTime,
                               Callback moveCallBack) {
    CLog::LogByColor(Color::green(), "移动到底部:", eliminate);
    auto weak = Weak();
    Callback completion = [weak, moveCallBack] {
        if (auto self = Lock<Block>(weak)) self->MoveToBottomHandle();
        if (moveCallBack) moveCallBack();
    };
    SubChainBlock();
    if (auto window = Brov3D_GameUI::Find()) SetBottomLayer(window->BottomParent());
    SetLayerOrder(EndIndex);
    DoBlockScale(1, GameSettingMgr::I().ScaleTiem(), nullptr);
    DoBlockMove(endPos, speedOrTime, completion);
}

void Block::MoveToBottomHandle() {
    IsFinishMove = true;
    if (AwaitMoveOverHandle) {
        // Moved to a local first: the wait command clears AwaitMoveOverHandle on its blocks, which
        // would otherwise destroy the function while it runs.
        Callback handle = std::move(AwaitMoveOverHandle);
        AwaitMoveOverHandle = nullptr;
        handle();
    }
    if (mEBlockState == EBlockEnd::Fail) {
        // The fail is acted on once; a later glide of this block reports nothing.
        mEBlockState = EBlockEnd::Normal;
        GameFrame::MsgDispatcher::SendMessage(GlobalEventType::BlockCommand::BlockMoveOver,
                                              {EBlockEnd::Fail, roundId});
    }
}

// Marks the block as moving again. The merge command passes no callback, so the landing kept in
// mMoveCallBack runs at the end of the slide and sets IsFinishMove back; a block caught in
// mid-flight thus still lands.
void Block::ActionMerger(int sortlayer, const Vector3& endPos, float speedOrTime, Callback moveCallBack) {
    IsFinishMove = false;
    SetLayerOrder(sortlayer);
    DoBlockMove(endPos, speedOrTime, std::move(moveCallBack));
}

// Replaces the running move tween. The old one is killed, but its callback stays in mMoveCallBack
// unless a new one is given. speedOrTime is used as a speed, and zero or less means FlySpeed().
void Block::DoBlockMove(const Vector3& endPos, float speedOrTime, Callback moveCallBack) {
    const Vector3 from = transform()->localPosition();
    CLog::LogByColor(Color::green(), "当前位置", from.x, from.y, "、目标位置:", endPos.x, endPos.y,
                     "时间:", speedOrTime);
    if (moveCallBack) mMoveCallBack = std::move(moveCallBack);
    if (_blockTweener) _blockTweener.Kill();
    auto weak = Weak();
    float speed = speedOrTime <= 0 ? GameSettingMgr::I().FlySpeed() : speedOrTime;
    _blockTweener = engine::Tween::LocalMove(transform(), endPos, speed)
                        .SetSpeedBased(true)
                        .SetAutoKill(false)
                        .OnComplete([weak] {
                            if (auto self = Lock<Block>(weak)) self->MoveCallBack();
                        });
    _blockTweener.Play();
}

void Block::MoveCallBack() {
    if (mMoveCallBack) {
        // Run from a copy and not cleared: a later slide needs it again, and the callback may
        // itself start a move that replaces mMoveCallBack.
        Callback run = mMoveCallBack;
        run();
    }
}

void Block::DoBlockScale(float endScale, float time, Callback scaleCallBack) {
    if (scaleCallBack) mScaleCallBack = std::move(scaleCallBack);
    auto weak = Weak();
    engine::Tween::Scale(transform(), Vector3(endScale, endScale, 0), time)
        .SetUpdate(true)
        .OnComplete([weak] {
            if (auto self = Lock<Block>(weak)) self->ScaleCallBack();
        });
}

void Block::ScaleCallBack() {
    if (mScaleCallBack) {
        // One-shot, unlike the move callback: cleared before the call, so a further scale end
        // doesn't repeat it and a callback set during the call survives.
        Callback run = std::move(mScaleCallBack);
        mScaleCallBack = nullptr;
        run();
    }
}

void Block::ActionEliminate(Callback callback) {
    CLog::LogByColor(Color::green(), "执行消除", eliminate);
    auto weak = Weak();
    Callback completion = [weak, callback] {
        if (auto self = Lock<Block>(weak)) {
            // The block is hidden and back under its board node before the hook fires, so whoever
            // is told of the elimination finds it out of the tray.
            self->gameObject()->SetActive(false);
            if (self->mNode_Parent) self->transform()->SetParent(self->mNode_Parent, false);
            self->BlockEliminateOver();
        }
        if (callback) callback();
    };
    BlockItemPoolMgr::I().SpawnEliminate(GameUIMgr::I().GetEliminateNode(), transform()->localPosition());
    DoBlockScale(0, GameSettingMgr::I().EliminateTime(), completion);
}

void Block::BlockEliminateOver() {
    if (AwaitEliminateOverHandle) {
        Callback handle = std::move(AwaitEliminateOverHandle);
        AwaitEliminateOverHandle = nullptr;
        handle();
    }
}

void Block::ActionGoBackToMap(float speed, Callback callBack) {
    auto weak = Weak();
    Callback completion = [weak, callBack] {
        if (auto self = Lock<Block>(weak)) self->UndoObstacleFinish();
        if (callBack) callBack();
    };
    UndoObstacleStart();
    Vector3 target = transform()->localPosition();
    if (mNode_Parent) {
        auto parent = transform()->parent();
        // Home is the node's world position turned into the current parent's local space, since
        // the tween moves localPosition.
        target = parent ? parent->InverseTransformPoint(mNode_Parent->position()) : mNode_Parent->position();
    }
    // The move of a block on its way back must not run the landing of a flight into the tray.
    mMoveCallBack = nullptr;
    AwaitMoveOverHandle = nullptr;
    DoBlockMove(target, speed, completion);
}

void Block::UndoObstacleStart() {
    if (_blockTweener && _blockTweener.IsPlaying()) {
        _blockTweener.Kill();
        _blockTweener = engine::Tween();
    }
    float scale = LevelMgr::I().mapScale;
    engine::Tween::Scale(transform(), Vector3(scale, scale, 1), GameSettingMgr::I().ScaleTiem());
}

// The flags come first, because both recounts read them. If block A covered only B and nothing
// else covers B, B's BindNum goes from 0 to 1 here and B is closed again. A cover of A that is
// still in the tray isn't counted; its own undo recounts A later.
void Block::UndoObstacleFinish() {
    CLog::LogByColor(Color::yellow(), "ddddddddddddddddddddd => 撤回了!!!!!!!!");
    IsClicked = false;
    IsFinishMove = false;
    mEBlockState = EBlockEnd::Normal;
    RecountCovers();
    RecoverBindAndChain();
    if (mNode_Parent) {
        transform()->SetParent(mNode_Parent, false);
        transform()->SetLocalPosition(Vector3::zero());
        transform()->SetLocalScale(Vector3::one());
    }
}

}  // namespace Proj_Brov3D
