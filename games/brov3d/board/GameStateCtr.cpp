/*
 * Runs a round of the board through a three-state machine and keeps its counts, win and loss
 * decisions, and props. A request to change state travels as an event holding a type pointer, and
 * the state that is subscribed at that moment carries it out. In Play, a click updates the counts
 * and the tray at once, while block animations report back later through dispatcher messages. The
 * outcome is therefore fixed at click time but acted on only when the matching message arrives.
 * Messages and prop callbacks are compared with the owner's RoundId, so leftovers of an ended
 * round change nothing.
 */
#include "games/brov3d/board/GameStateCtr.h"

#include <algorithm>

#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameCombo.h"
#include "games/brov3d/board/GameModes.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;
using GameFrame::IFsm;
using GameFrame::MsgDispatcher;
using Handler = MsgDispatcher::EventHandler;
namespace Keys = GlobalEventType::GameUIAndLogic;
namespace Cmd = GlobalEventType::BlockCommand;

namespace {

bool Quick() {
    return QuickModeMgr::I().IsQuickMode;
}
bool Battle() {
    return GameBattleMgr::I().IsBattleMode;
}
// Classic has no flag of its own; it is what remains when neither other mode is on. The star timer
// and the start report belong to this mode alone.
bool Classic() {
    return !Quick() && !Battle();
}

// Any value other than Ready and Play maps to Over. The result is a reference because
// ChangeGameState boxes its address, so the type record must outlive the event.
const engine::TypeInfo& StateType(GameState state) {
    switch (state) {
        case GameState::Ready:
            return engine::TypeOf<IGameReadyState>();
        case GameState::Play:
            return engine::TypeOf<IGamePlayState>();
        default:
            return engine::TypeOf<IGameOverState>();
    }
}

// The target state arrives in the sender argument, boxed as const engine::TypeInfo*, which is the
// exact type ChangeGameState puts in. A box of another type, a null pointer or another kind of
// machine leaves the state as it is.
void SwitchTo(IFsm<IGameState>* fsm, const engine::Box& sender) {
    const auto* type = sender.TryGet<const engine::TypeInfo*>();
    if (!type || !*type || !fsm) return;
    auto* machine = dynamic_cast<GameFrame::Fsm<IGameState>*>(fsm);
    if (machine) machine->ChangeState(**type);
}

}  // namespace

// ---- Ready and Over ----

void IGameReadyState::OnInit(IFsm<IGameState>* fsm) {
    Owner = fsm->Owner();
}
void IGameReadyState::OnEnter(IFsm<IGameState>*) {
    // The subscription lasts from OnEnter to OnLeave, so a change request reaches the state that
    // is current and not the other two.
    SubscribeEvent(GameStateCtr::I().ChangeStateEventId,
                   GameFrame::FsmEventHandler<IGameState>(this, &IGameReadyState::ChangeSelfState));
}
void IGameReadyState::OnLeave(IFsm<IGameState>*, bool) {
    UnsubscribeEvent(GameStateCtr::I().ChangeStateEventId,
                     GameFrame::FsmEventHandler<IGameState>(this, &IGameReadyState::ChangeSelfState));
}
void IGameReadyState::ChangeSelfState(IFsm<IGameState>* fsm, const engine::Box& sender, const engine::Box&) {
    SwitchTo(fsm, sender);
}

void IGameOverState::OnInit(IFsm<IGameState>* fsm) {
    Owner = fsm->Owner();
}
void IGameOverState::OnEnter(IFsm<IGameState>*) {
    SubscribeEvent(GameStateCtr::I().ChangeStateEventId,
                   GameFrame::FsmEventHandler<IGameState>(this, &IGameOverState::ChangeSelfState));
}
void IGameOverState::OnLeave(IFsm<IGameState>*, bool) {
    UnsubscribeEvent(GameStateCtr::I().ChangeStateEventId,
                     GameFrame::FsmEventHandler<IGameState>(this, &IGameOverState::ChangeSelfState));
}
void IGameOverState::ChangeSelfState(IFsm<IGameState>* fsm, const engine::Box& sender, const engine::Box&) {
    SwitchTo(fsm, sender);
}

// ---- Play ----

std::shared_ptr<Brov3D_GameUI> IGamePlayState::GameUI() const {
    return Brov3D_GameUI::Find();
}

// The machine pointer is kept because PassLevel is reached from a dispatcher message, which brings
// no fsm argument.
void IGamePlayState::OnInit(IFsm<IGameState>* fsm) {
    Owner = fsm->Owner();
    mfsm = fsm;
}

// Order matters: InitLevelData creates the tray and counts, CheckIsFull judges them, and
// InitGameProp hands that same tray to the props. A board with no blocks gives blockSum 0 and is
// over at once, so it accepts no clicks.
void IGamePlayState::OnEnter(IFsm<IGameState>*) {
    RegisterAndCancleEvent(true);
    CLog::LogByColor(Color::yellow(), "进入状态机");
    InitLevelData();
    CheckIsFull();
    InitGameProp();
}

// Stops prop routines but leaves block animations running, unlike StopRoundWork.
void IGamePlayState::OnLeave(IFsm<IGameState>*, bool) {
    RegisterAndCancleEvent(false);
    for (auto& routine : propRoutines) GameFrame::UpdateManager::Instance()->StopCoroutine(routine);
    propRoutines.clear();
    if (propCDTimer.IsValid()) {
        GameFrame::UpdateManager::Instance()->StopCoroutine(propCDTimer);
        propCDTimer = {};
    }
}

void IGamePlayState::OnDestroy(IFsm<IGameState>* fsm) {
    StopRoundWork();
    FsmState::OnDestroy(fsm);
}

void IGamePlayState::ChangeSelfState(IFsm<IGameState>* fsm, const engine::Box& sender, const engine::Box&) {
    SwitchTo(fsm, sender);
}

// One table serves both directions, so whatever is added on entry is also removed on leaving. The
// handlers are rebuilt rather than stored, so removal relies on two handlers made from the same
// object and method counting as equal.
void IGamePlayState::RegisterAndCancleEvent(bool on) {
    const std::pair<const char*, void (IGamePlayState::*)(const engine::BoxArray*)> handlers[] = {
        {Keys::RefreshLevel, &IGamePlayState::RePlayLevel},
        {Keys::ClickBlock, &IGamePlayState::ClickBlock},
        {Keys::ADRevive, &IGamePlayState::UseRevive},
        {Keys::LevelCountDownOver, &IGamePlayState::FailLevel},
        {Cmd::BlockMoveOverAndEliminate, &IGamePlayState::BlockMoveToBottomCallBackAndEliminate},
        {Cmd::BlockMoveOver, &IGamePlayState::BlockMoveToBottomCallBack},
        {Cmd::BlockEliminateOver, &IGamePlayState::BlockEliminateCallBack},
        {Keys::UseProp, &IGamePlayState::CheckPropUse},
        {Keys::UnDoBlocks, &IGamePlayState::UnDoSomeBlocks},
        {Keys::AnswerBlocks, &IGamePlayState::DealAnswerBlocks},
    };
    auto changeHandler = GameFrame::FsmEventHandler<IGameState>(this, &IGamePlayState::ChangeSelfState);
    if (on) {
        SubscribeEvent(GameStateCtr::I().ChangeStateEventId, changeHandler);
        for (const auto& [key, method] : handlers)
            MsgDispatcher::AddEventListener(key, Handler(this, method));
    } else {
        UnsubscribeEvent(GameStateCtr::I().ChangeStateEventId, changeHandler);
        for (const auto& [key, method] : handlers)
            MsgDispatcher::RemoveEventListener(key, Handler(this, method));
    }
}

// The flag blocks clicks and props in this state, and the UI buttons follow it. With no UI present
// only the flag changes.
void IGamePlayState::SetIsOver(bool value) {
    mIsover = value;
    if (auto ui = GameUI()) ui->DisableAllBtn(value);
}

void IGamePlayState::StopRoundWork() {
    for (auto& routine : propRoutines) GameFrame::UpdateManager::Instance()->StopCoroutine(routine);
    propRoutines.clear();
    // Dropped along with the routines, so an elimination in the next round cannot run the callback
    // of an answer prop used in this one.
    AnswerCallBack = nullptr;
    // The conditional mixes an existing grid with a new empty one, so the loop walks a temporary
    // copy that lives until the loop ends. Without an owner there is simply nothing to cancel.
    for (const auto& layer : Owner ? Owner->allBlocks : BlockGrid{})
        for (const auto& column : layer)
            for (const auto& b : column)
                if (b && !b->IsDestroyed()) b->CancelMotion();
}

void IGamePlayState::InitLevelData() {
    CLog::LogByColor(Color::green(), "初始化并上报关卡了");
    // A new round: whatever the last one left running ends here.
    GameStateCtr::I().RoundId += 1;
    // The id has already gone up, so a message still carrying the old one counts as stale from
    // here on.
    StopRoundWork();
    if (Classic()) {
        if (auto report = PLXSDK::ReportManager::Instance())
            report->StartGameModel(GameFrame::MineGameModel::LevelModel);
        GameUIMgr::I().ReportGameStart(GameUIMgr::I().TempLevel);
    }
    // Owner's blockLength and allBlocks must already describe the board; InitGamePlayStateSetting
    // fills them.
    blockSum = Owner->blockLength;
    blockBoxSum = 0;
    blockLaterNum = 0;
    GameCombo::I().ResetCombo();
    // The tray is replaced, not emptied. Props made earlier still hold the old one, so
    // InitGameProp has to run after this method, as OnEnter and RePlayLevel both do.
    tray = std::make_shared<TrayBox>(GameSettingMgr::I().BoxMaxNum());
    SetIsOver(false);
    IsPass = IsFail = false;
    IsUsingProp = false;
    PropsMgr::I().SetPropCD(false);
    const int round = GameStateCtr::I().RoundId;
    for (const auto& layer : Owner->allBlocks)
        for (const auto& column : layer)
            for (const auto& b : column)
                if (b) b->roundId = round;
    mBlockEliminater = std::make_shared<EliminateStrategy1_1>(tray, std::make_shared<BlockInvoker>(round));
}

void IGamePlayState::InitGameProp() {
    mGameProps.clear();
    mGameProps[GameProps::UnDo] = std::make_shared<UnDoProp>(1.0f, tray);
    mGameProps[GameProps::Answer] = std::make_shared<AnswerProp>(1.0f, tray);
    mGameProps[GameProps::Refresh] = std::make_shared<RefreshProp>(1.0f, tray);
    mGameProps[GameProps::Revive] = std::make_shared<ReviveProp>(0.3f, tray);
}

// Index is the slot of the round id: 1 after a single payload, 2 when a callback follows the
// payload. A missing or non-int id is accepted as current. With RoundId 5, a message marked 4 is
// dropped and one without an id goes through.
bool IGamePlayState::IsCurrentRound(const engine::BoxArray* args, size_t index) const {
    if (!args || args->size() <= index) return true;
    const int* round = (*args)[index].TryGet<int>();
    if (round && *round != GameStateCtr::I().RoundId) {
        CLog::LogByColor(Color::yellow(), "丢弃上一局的消息:", *round);
        return false;
    }
    return true;
}

void IGamePlayState::RePlayLevel(const engine::BoxArray*) {
    InitLevelData();
    ResetGameProp();
}

void IGamePlayState::ClickBlock(const engine::BoxArray* args) {
    CLog::LogByColor(Color::green(), "点击块:", mIsover, ",", IsUsingProp, ",", blockLaterNum);
    if (mIsover || IsUsingProp) return;
    const auto* block = args && !args->empty() ? (*args)[0].TryGet<engine::Ref<Block>>() : nullptr;
    // A tap on a block that is not on the board, or not free, is no click.
    if (!block || !*block || (*block)->IsDestroyed() || !(*block)->OnBoard() || !(*block)->IsCanBeSelected())
        return;
    // An untyped block can never be matched; it must not enter the tray.
    if ((*block)->TypeIndex <= GameSettingMgr::I().DefaultType) {
        CLog::Error("点击了未发类型的块:", (*block)->GetInstanceID());
        return;
    }
    clickBlock = *block;
    PlayVoice(1008);
    ClickAddToSevenBox();
    GuideCtr::I().ReduceGudieStep();
}

// Shared by real taps and the answer prop. The caller sets clickBlock first and does its own
// checks, since none are made here.
void IGamePlayState::ClickAddToSevenBox() {
    clickBlock->SetIsCanBeSelected(false);
    clickBlock->IsClicked = true;
    blockSum -= 1;
    blockBoxSum += 1;
    blockLaterNum += 1;
    GetBlockEndPosInBox(clickBlock);
    // Must follow the tray placement, which takes a completed match off blockBoxSum. Checked
    // earlier, a click that fills the last slot but completes a match would count as a loss.
    CheckIsFull();
    if (Quick()) {
        QuickModeMgr::I().StartQucikModeTimer();
    } else if (!Battle()) {
        GameStarCtr::I().StartLevelStartTimer();
    }
}

// The count drops as soon as the match is found, before its animation plays, so further quick
// clicks are judged against the room that is really left.
void IGamePlayState::GetBlockEndPosInBox(const engine::Ref<Block>& block) {
    CLog::LogByColor(Color::green(), "--->点击块", block->GetInstanceID());
    if (mBlockEliminater->FindAndFillBlock(block)) blockBoxSum -= GameSettingMgr::I().EliminateNum();
}

void IGamePlayState::DealBlocksData() {
    blockSum -= 1;
    blockBoxSum += 1;
    blockLaterNum += 1;
    GetBlockEndPosInBox(clickBlock);
}

// Example with a grid of 7 and matches of 3: at blockBoxSum 6, a click without a match gives 7 and
// fails, while a click that completes one gives 7 - 3 = 4 and play goes on. Taking the last block
// brings blockSum to 0 and passes.
void IGamePlayState::CheckIsFull() {
    IsPass = blockSum < 1;
    IsFail = blockBoxSum >= GameSettingMgr::I().BoxGridNum();
    SetIsOver(IsPass || IsFail);
    // The tag marks the block whose animation should end the round. If both results hold, Fail is
    // written last and stays.
    if (clickBlock) {
        if (IsPass) clickBlock->mEBlockState = EBlockEnd::Pass;
        if (IsFail) clickBlock->mEBlockState = EBlockEnd::Fail;
    }
}

void IGamePlayState::CheckPass() {
    if (blockSum == 0) PassLevel();
}

// Reached from the countdown message as well as from a full tray. Battle has no fail screen here
// and goes straight to a revive.
void IGamePlayState::FailLevel(const engine::BoxArray*) {
    ++failEvents;
    if (Quick()) {
        QuickModeMgr::I().EndQuickModeTimer();
        GameUIMgr::I().PassQuickModeOpenUI();
    } else if (Battle()) {
        UseRevive(nullptr);
    } else {
        GameUIMgr::I().GameOverOpenUI(0);
        GameStarCtr::I().StopLevelStarTimer();
    }
}

void IGamePlayState::BlockMoveToBottomCallBack(const engine::BoxArray* args) {
    if (!IsCurrentRound(args, 1)) return;
    const auto* end = args && !args->empty() ? (*args)[0].TryGet<EBlockEnd>() : nullptr;
    // Both the flag and the tag are needed: UseRevive clears IsFail, so a late message still
    // tagged Fail no longer ends the round.
    if (IsFail && end && *end == EBlockEnd::Fail) FailLevel(nullptr);
}

void IGamePlayState::BlockMoveToBottomCallBackAndEliminate(const engine::BoxArray* args) {
    if (!IsCurrentRound(args, 1)) return;
    const auto* list = args && !args->empty() ? (*args)[0].TryGet<BlockList>() : nullptr;
    CLog::LogByColor(Color::yellow(), "消除:", list ? list->size() : 0);
    // A short or missing list is dropped before any reward is given. The coin animation below also
    // reads element 1, which this check covers while a match takes at least two blocks.
    if (!list || static_cast<int>(list->size()) < GameSettingMgr::I().EliminateNum()) {
        CLog::LogByColor(Color::yellow(), "消除消息错误:", list ? list->size() : 0);
        return;
    }
    if (Quick()) {
        QuickModeMgr::I().AddEliminateReward();
    } else if (Battle()) {
        GameCombo::I().CheckAndAddCombo();
        if (auto me = GameBattleMgr::I().Me) me->Eliminate();
    } else {
        GameStarCtr::I().AddEliminateTimeReward();
        GameCombo::I().CheckAndAddCombo();
        if (GameUIMgr::I().CheckAndAddCatBankCoin()) {
            if (auto ui = GameUI()) ui->PlayAddCoinAnimation((*list)[1]->transform()->localPosition());
        }
    }
    GameUIMgr::I().PlayVibration(0);
    PlayVoice(1003);
    mBlockEliminater->MoveOverAndEliminateBlock(*list);
}

void IGamePlayState::BlockEliminateCallBack(const engine::BoxArray* args) {
    if (!IsCurrentRound(args, 1)) return;
    const auto* end = args && !args->empty() ? (*args)[0].TryGet<EBlockEnd>() : nullptr;
    // A win is declared here, once the last match has finished its animation, and not at the click
    // that decided it. The early return skips the follow-up meant for a round that continues.
    if (end && *end == EBlockEnd::Pass && IsPass) {
        PassLevel();
        return;
    }
    mBlockEliminater->EliminateOver();
    if (AnswerCallBack) {
        // Moved out and cleared before the call, so a new callback set while this one runs is not
        // wiped afterwards.
        auto run = std::move(AnswerCallBack);
        AnswerCallBack = nullptr;
        run();
    }
}

void IGamePlayState::PassLevel() {
    ++passEvents;
    PlayVoice(1014);
    auto* machine = dynamic_cast<GameFrame::Fsm<IGameState>*>(mfsm);
    // Play is left first, so its handlers and prop routines are gone before the level's items are
    // taken away and the next map is requested.
    if (machine) machine->ChangeState(engine::TypeOf<IGameOverState>());
    LevelMgr::I().PassAndUnSpawnItems();
    if (Battle()) {
        GameBattleMgr::I().NextMap();
        // Battle and quick mode carry on with another map, so input is opened again; classic stays
        // over and shows its result screen.
        SetIsOver(false);
    } else if (Quick()) {
        QuickModeMgr::I().NextMap();
        SetIsOver(false);
    } else {
        GameStarCtr::I().StopLevelStarTimer();
        GameUIMgr::I().GameOverOpenUI(1);
    }
}

void IGamePlayState::UseRevive(const engine::BoxArray*) {
    if (Classic()) GameStarCtr::I().StartLevelStartTimer();
    // The fail tag has been acted on: a block of the tray gliding later fails nothing.
    for (const auto& b : tray->blocks) {
        if (b && b->mEBlockState == EBlockEnd::Fail) b->mEBlockState = EBlockEnd::Normal;
    }
    // Both flags must be cleared before the request below, because CheckPropUse refuses everything
    // while the round is over.
    IsFail = false;
    SetIsOver(false);
    // A request of one element carries no payment action, so the revive prop starts without
    // running one. The local array is enough, as it is read only during the call.
    engine::BoxArray request{GameProps::Revive};
    CheckPropUse(&request);
}

void IGamePlayState::CheckPropUse(const engine::BoxArray* args) {
    if (IsUsingProp || mIsover) return;
    const auto* kind = args && !args->empty() ? (*args)[0].TryGet<GameProps>() : nullptr;
    // Taken before the checks, so each early exit below has to release both this flag and the
    // cool-down, or props and clicks would stay blocked.
    IsUsingProp = true;
    PropsMgr::I().SetPropCD(true);
    auto it = kind ? mGameProps.find(*kind) : mGameProps.end();
    if (it == mGameProps.end()) {
        CLog::LogByColor(Color::yellow(), "CheckPropUse => 使用道具", kind ? static_cast<int>(*kind) : -1,
                         "时出错!!!");
        IsUsingProp = false;
        PropsMgr::I().SetPropCD(false);
        return;
    }
    auto prop = it->second;
    if (!prop->IsCanUseProp()) {
        GameUIMgr::I().ShowTip("UI.Tip2");
        IsUsingProp = false;
        PropsMgr::I().SetPropCD(false);
        return;
    }
    const int round = GameStateCtr::I().RoundId;
    // The round is captured by value: a prop started in round 3 that finishes in round 4 must not
    // release the flag of a prop now running there.
    prop->SetFinishCallBack([this, round] {
        if (round != GameStateCtr::I().RoundId) return;
        CLog::LogByColor(Color::yellow(), ">>>>>>>>>>>>>>>>>>恢复使用道具");
        IsUsingProp = false;
        PropsMgr::I().SetPropCD(false);
    });
    // Payment runs only once the prop is known and usable, so a refused prop costs nothing. args
    // cannot be null here, since a prop was found from its first element.
    if (args->size() > 1) {
        if (const auto* pay = (*args)[1].TryGet<engine::Action<>>()) (*pay)();
    }
    // The handle is kept so that OnLeave or StopRoundWork can stop the prop midway. Finished
    // routines stay listed until then.
    propRoutines.push_back(GameFrame::UpdateManager::Instance()->StartCoroutine(prop->UsePropStart()));
}

void IGamePlayState::UnDoSomeBlocks(const engine::BoxArray* args) {
    if (!IsCurrentRound(args, 2)) return;
    const auto* list = args && !args->empty() ? (*args)[0].TryGet<BlockList>() : nullptr;
    const auto* done = args && args->size() > 1 ? (*args)[1].TryGet<std::function<void()>>() : nullptr;
    if (!list) return;
    const int n = static_cast<int>(list->size());
    // Exact reverse of the counting in ClickAddToSevenBox, for n blocks at once.
    blockSum += n;
    blockBoxSum -= n;
    blockLaterNum -= n;
    CLog::LogByColor(Color::green(), "撤回一些块", n);
    int last = -1;
    if (n == 1) {
        last = 0;
    } else {
        // The blocks fly back together, and the one with the largest undo distance is taken as the
        // last to arrive. Distances 2, 5, 5 give index 1, because a tie keeps the earlier block.
        float best = -999;
        for (int i = 0; i < n; ++i) {
            float d = (*list)[static_cast<size_t>(i)]->GetUndoDis();
            if (d > best) {
                best = d;
                last = i;
            }
        }
    }
    if (last < 0) {
        CLog::LogByColor(Color::yellow(),
                         "GetTheLastFinishUndoBlock => 从一些同时撤回的块中找出最后撤回的块索引:", -1,
                         ",块数", n);
        // With no last block, as for an empty list, nothing would ever report back, so the
        // callback runs now and the prop waiting on it can finish.
        if (done && *done) (*done)();
    }
    for (int i = 0; i < n; ++i) {
        // Only the last block carries the callback, so it is handed out once and not once per
        // block.
        std::function<void()> callback = (i == last && done) ? *done : std::function<void()>();
        mBlockEliminater->UndoBlock((*list)[static_cast<size_t>(i)], callback);
    }
    // The tray closed up when the blocks left it; the rest glide into place.
    mBlockEliminater->AbdicateBlock(0);
}

void IGamePlayState::DealAnswerBlocks(const engine::BoxArray* args) {
    if (!IsCurrentRound(args, 2)) return;
    const auto* list = args && !args->empty() ? (*args)[0].TryGet<BlockList>() : nullptr;
    const auto* done = args && args->size() > 1 ? (*args)[1].TryGet<std::function<void()>>() : nullptr;
    // Kept until a BlockEliminateCallBack that does not pass the level, so the prop waits for the
    // elimination and not just for the simulated clicks.
    AnswerCallBack = done ? *done : nullptr;
    if (!list) return;
    for (const auto& b : *list) {
        if (!b || !b->OnBoard()) continue;
        CLog::LogByColor(Color::yellow(), "答案块模仿点击:", b->TypeIndex);
        // An answer may include blocks that are still covered, which a tap could not take, so they
        // are forced free first.
        if (!b->IsCanBeSelected()) b->ForeceToExtracting();
        clickBlock = b;
        BlockItemPoolMgr::I().SpawnAnswerTailEffect(b->transform(), engine::Vector3(-5.2f, 5.35f, 0));
        ClickAddToSevenBox();
    }
}

void IGamePlayState::PlayVoice(int voiceId) {
    GameUIMgr::I().PlayVoice(voiceId);
}

// ---- owner ----

void GameStateCtr::OnDispose() {
    // The machine goes before the instance is cleared, because the states reach back through
    // GameStateCtr::I() when they unsubscribe. If the manager is already gone, only the pointer is
    // released.
    if (m_fsm) {
        if (auto fsmManager = GameFrame::GameFrameEntry::HaveModule<GameFrame::FsmManager>()) {
            fsmManager->DestroyFsm<IGameState>(m_fsm);
        }
        m_fsm.reset();
    }
    ClearInstance();
}

void GameStateCtr::CreateAndEnterGameState() {
    // A repeated call keeps the existing machine and its current state. The controller passes
    // itself as owner, which is where each state's Owner comes from.
    if (m_fsm) return;
    auto fsmManager = GameFrame::GameFrameEntry::GetModule<GameFrame::FsmManager>();
    m_fsm = fsmManager->CreateFsm<IGameState>(
        this, {std::make_shared<IGameReadyState>(), std::make_shared<IGamePlayState>(),
               std::make_shared<IGameOverState>()});
    m_fsm->Start<IGameReadyState>();
}

// Before the machine exists a request is dropped, not remembered.
void GameStateCtr::ChangeGameState(GameState gameState) {
    if (!m_fsm) return;
    const engine::TypeInfo* type = &StateType(gameState);
    m_fsm->FireEvent(engine::Box(type), ChangeStateEventId);
}

// Has to run after the level is built and before Play is entered, since InitLevelData takes its
// block count and round stamps from these two fields.
void GameStateCtr::InitGamePlayStateSetting() {
    allBlocks = LevelMgr::I().BlocksArr;
    blockLength = static_cast<int>(LevelMgr::I().BlockItems.size());
}

// The id rises even before the machine exists. Counts and tray are left alone; the next
// InitLevelData resets them.
void GameStateCtr::CancelRound() {
    RoundId += 1;
    if (auto* play = PlayState()) play->StopRoundWork();
}

// Returns the Play state whichever state is current, which lets CancelRound stop leftover
// animations from Ready or Over too. Null until the machine is created.
IGamePlayState* GameStateCtr::PlayState() const {
    return m_fsm ? m_fsm->GetState<IGamePlayState>() : nullptr;
}

GameFrame::FsmState<IGameState>* GameStateCtr::CurrentState() const {
    return m_fsm ? m_fsm->CurrentState() : nullptr;
}

}  // namespace Proj_Brov3D

// The machine picks states by their type record, so a new state needs its line here as well as
// REFLECT_ROOT in its class.
REFLECT_DEFINE(::Proj_Brov3D::IGameState)
REFLECT_DEFINE(::Proj_Brov3D::IGameReadyState)
REFLECT_DEFINE(::Proj_Brov3D::IGameOverState)
REFLECT_DEFINE(::Proj_Brov3D::IGamePlayState)
