/*
 * Runs battle mode from the ticket check to the settlement, and keeps its weekly rewards.
 * PlayBattleMode starts a timed search, Updata finishes it, and StartBattle creates the opponent,
 * the room and the first map. Updata then ticks the BattleRoom, which counts down the ready time
 * and the battle time and calls BattleSettle once it ends. Settlement changes the saved integral
 * and opens the result window, while CloseBattleRoom clears the room and the opponent afterwards.
 * The daily check hands out a ticket and resets integral and rewards when a new week has begun.
 */
#include "games/brov3d/board/GameBattleMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "engine/cs/Format.h"
#include "engine/cs/Parse.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameAIMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/StrFormulaCalculateUtils.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using engine::cs::Format;

namespace {


// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4. The clamp
// comes before the cast because converting a double outside the int range is undefined.
int RoundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    return static_cast<int>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

// Extra time for a drawn battle, 10 seconds when the settings manager does not exist.
float BattleAddTime() {
    return GameSettingMgr::HasInstance() ? static_cast<float>(GameSettingMgr::I().BattleAddTime()) : 10.0f;
}

}  // namespace

BattleRoom::BattleRoom(std::shared_ptr<GamePlayer> me, std::shared_ptr<GamePlayer> enemy, float battleTime,
                       float readyTime)
    : Me(std::move(me)), Enemy(std::move(enemy)), mRoomTimer(battleTime), ReadyTime(readyTime),
      readyLeft_(readyTime) {}

void BattleRoom::StartBattle() {
    IsUpdate = true;
    if (Me) Me->StartBattle();
    if (Enemy) Enemy->StartBattle();
}

// The ready countdown uses real time, so scaled game time does not stretch it; the battle itself
// uses scaled time. The frame that starts the battle returns at once, so the battle clock first
// moves on the next tick.
void BattleRoom::Tick(float elapseSeconds, float realElapseSeconds) {
    if (IsEnded) return;
    if (!IsUpdate) {
        readyLeft_ -= std::max(0.0f, realElapseSeconds);
        if (readyLeft_ <= 0) StartBattle();
        return;
    }
    Update(std::max(0.0f, elapseSeconds));
}

// The battle ends only when time is up and the scores differ. A draw, or a room lacking a player,
// gets extra time instead.
void BattleRoom::Update(float elapseSeconds) {
    mRoomTimer -= elapseSeconds;
    TimeCountDown();
    if (mRoomTimer > 0) return;
    if (Me && Enemy && Me->BattleScore != Enemy->BattleScore) {
        EndBattle();
        return;
    }
    // Adding rather than assigning keeps the overshoot: a timer at -0.02 with 10 extra seconds
    // continues from 9.98.
    mRoomTimer += BattleAddTime();
}

void BattleRoom::TimeCountDown() { SendRoomMsgToPlayer(BattleMsg::TimeCountDown); }

// Passes on the news of an elimination; it does not touch the scores. The player's side is told in
// both cases so that the shown score follows either player.
void BattleRoom::Eliminate(GamePlayer* player) {
    if (IsEnded) return;
    if (player == Me.get()) SendRoomMsgToEnemy(BattleMsg::Eliminate);
    SendRoomMsgToPlayer(BattleMsg::Eliminate);
}

// Tells the other side and ends the battle. It does not set IsSurrender, which BattleSettle reads
// during EndBattle, so the flag must already be set on the player; otherwise the scores decide the
// result.
void BattleRoom::Surrender(GamePlayer* player) {
    if (IsEnded) return;
    if (player == Me.get()) {
        SendRoomMsgToEnemy(BattleMsg::Surrender);
    } else {
        SendRoomMsgToPlayer(BattleMsg::Surrender);
    }
    EndBattle();
}

void BattleRoom::EndBattle() {
    if (IsEnded) return;
    // Set before any message or player call, so a call that comes back into the room returns at
    // once.
    IsEnded = true;
    IsUpdate = false;
    SendRoomMsgToEnemy(BattleMsg::End);
    SendRoomMsgToPlayer(BattleMsg::End);
    if (Me) Me->EndBattle();
    if (Enemy) Enemy->EndBattle();
    // Comes last so that both players have stopped before their scores are compared. By then a
    // NormalAI has left its play state and scores no more.
    GameBattleMgr::I().BattleSettle();
}

void BattleRoom::SendRoomMsgToEnemy(BattleMsg msg) { GameAIMgr::I().RefreshPlayerBattleMsg(msg); }

void BattleRoom::SendRoomMsgToPlayer(BattleMsg msg) { GameBattleMgr::I().RefreshPlayerBattleMsg(msg); }

void GameBattleMgr::OnInit() {
    BattleRewardConfigs.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicBattleReward) BattleRewardConfigs.push_back(row);
    // GetNowProgress relies on this ascending order to find the first milestone not yet passed.
    std::stable_sort(BattleRewardConfigs.begin(), BattleRewardConfigs.end(),
                     [](const BattleRewardConfig& a, const BattleRewardConfig& b) { return a.ReachScore < b.ReachScore; });
    if (BattleRewardConfigs.empty())
        CLog::LogByColor(Yellow(), Format("GameBattleMgr -> OnInit -> 加载对战配置时异常:{0}", 0));
    auto& time = TimeUtilities::I();
    if (!time.IsInit) time.OnInit();
    // The callback looks the manager up again when it fires, because the event may outlive this
    // instance.
    time.AddNewDayEvent(engine::Action<>([] {
        if (GameBattleMgr::HasInstance()) GameBattleMgr::I().CheckNewWeek();
    }));
    const auto& settings = ConfigMgr::Instance().settingConfig;
    mMatchMsgHead = LangEnumBrov::UI_Battle_Matching;
    if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>())
        mMatchMsgHead = lang->Get(LangEnumBrov::UI_Battle_Matching);
    mMatchTimeRange = settings.MatchTimeRange;
    CoinTicketPrice = 200;
    // The first entry is the reward formula, the second the placeholder in it that stands for the
    // win streak. Missing entries become empty strings.
    mVictoryRewardFormul = settings.VictoryIntegral.size() > 0 ? settings.VictoryIntegral[0] : std::string();
    mVictoryFormulKey = settings.VictoryIntegral.size() > 1 ? settings.VictoryIntegral[1] : std::string();
    mDefeatRewardIntegral = std::max(0, settings.DefeatIntegral);
    BattleLevelsConfig = settings.BattleLevelIds;
    BattleTimeConfig = settings.BattleTime;
    PerComboReward = settings.BattlePerComboReward;
    PerEliminateReward = settings.BattlePerEliminateReward;
    ComboRewardMax = settings.BattleComboRewardMax;
    // This object serves every battle, so CloseBattleRoom has to clear its score and combo.
    Me = std::make_shared<GamePlayer>(PlayerDataCtr::I().Role());
}

void GameBattleMgr::OnDispose() { ClearInstance(); }

// The search runs on real time. When it succeeds, StartBattle creates the room within this call,
// and the room gets its first tick in the same frame.
void GameBattleMgr::Updata(float elapseSeconds, float realElapseSeconds) {
    if (mIsMatch) {
        const float real = std::max(0.0f, realElapseSeconds);
        mMatchingTimer += real;
        mMatchingMsgTimer += real;
        if (mMatchingMsgTimer > mFakeMathchInterval) {
            mMatchingMsgTimer = 0;
            // The modulo wraps the index back to the first text tail after the last.
            mMatchIndex = (mMatchIndex + 1) % MatchTailCount;
            GameHooks::matchUIShowText(mMatchMsgHead + mMatchMsgTails[static_cast<size_t>(mMatchIndex)]);
        }
        if (mMatchingTimer >= mMatchTime) SuccessMatching();
    }
    // The room may be closed inside its own update; hold it for the call.
    if (std::shared_ptr<Proj_Brov3D::BattleRoom> room = BattleRoom) room->Tick(elapseSeconds, realElapseSeconds);
}

// Does nothing during a search or a battle. The ticket is only checked here; SuccessMatching
// spends it when the search is over.
void GameBattleMgr::PlayBattleMode() {
    if (mIsMatch || IsBattleMode) return;
    if (PlayerDataCtr::I().BattleModeTicket() < 1) {
        BrovWindows::Open("Brov3D_BattleTicketUI");
        return;
    }
    BrovWindows::Open("Brov3D_MatchUI");
    StartMatching();
}

void GameBattleMgr::StartMatching() {
    mMatchIndex = 0;
    mMatchingTimer = 0;
    // The range is in milliseconds: a draw of 3500 gives 3.5 seconds. An empty range gives 0, so
    // the next Updata completes the search.
    const int ms = mMatchTimeRange.empty() ? 0 : GameFrame::RandomHelper::Random(mMatchTimeRange);
    mMatchTime = static_cast<float>(std::max(0, ms)) / 1000.0f;
    mIsMatch = true;
}

void GameBattleMgr::SuccessMatching() {
    // Cleared first, so the search cannot succeed again on the next frame even if the ticket
    // cannot be spent and no battle starts.
    mIsMatch = false;
    BrovWindows::Close("Brov3D_MatchUI");
    if (!PlayerDataCtr::I().UseBattleTicket()) return;
    // Hidden, not destroyed: the settle window brings the start window back.
    if (GameHooks::startUIClose) {
        GameHooks::startUIClose();
    } else {
        BrovWindows::Close("Brov3D_StartUI");
    }
    StartBattle();
}

// The order matters. The mode flag is set before the window refreshes its mode, the level queue is
// filled before CreateLevelMap takes from it, and the opponent exists before the room is built
// around it.
void GameBattleMgr::StartBattle() {
    IsBattleMode = true;
    settled_ = false;
    if (auto window = Brov3D_GameUI::Opened()) {
        window->RefreshModeNode();
        window->BattleStartTimeCountDown();
    }
    GenerateBattleModeLevelIds();
    GameAIMgr::I().CreateAI();
    std::shared_ptr<GamePlayer> enemy = GameAIMgr::I().CurrentAI;
    // A plain player fills the place if no opponent was created, so the room still has two sides
    // to compare.
    if (!enemy) enemy = std::make_shared<GamePlayer>();
    CreateBattleRoom(Me, enemy);
    // The window is looked up again because this refresh needs the room that has just been
    // created. The battle also starts when no window is open.
    if (auto window = Brov3D_GameUI::Opened()) {
        window->RefreshBattleModeData();
        window->RefreshBattleRoomTime(RoundHalfEven(BattleRoom->mRoomTimer));
    }
    CreateLevelMap();
    ReportBattleModeStart();
}

void GameBattleMgr::CreateBattleRoom(std::shared_ptr<GamePlayer> me, std::shared_ptr<GamePlayer> enemy) {
    const float ready = GameSettingMgr::HasInstance()
                            ? GameSettingMgr::I().BattleReadyCountDown()
                            : static_cast<float>(ConfigMgr::Instance().settingConfig.BattleReadyCountDown) / 1000.0f;
    BattleRoom = std::make_shared<Proj_Brov3D::BattleRoom>(std::move(me), std::move(enemy),
                                                           static_cast<float>(BattleTimeConfig), ready);
}

// Takes the first level off the queue, so NextMap continues with the second. The score is
// refreshed only once the map has been built.
void GameBattleMgr::CreateLevelMap() {
    if (BattleModeLevels.empty()) return;
    const int level = BattleModeLevels.front();
    BattleModeLevels.pop_front();
    LevelMgr::I().CreateMap(engine::Action<bool>([](bool built) {
                                if (!built) return;
                                if (auto window = Brov3D_GameUI::Opened()) window->RefreshBattleModeScore();
                            }),
                            level);
}

// Returns false when the queue is used up, leaving the caller to decide what follows.
bool GameBattleMgr::NextMap() {
    if (BattleModeLevels.empty()) return false;
    const int level = BattleModeLevels.front();
    BattleModeLevels.pop_front();
    LevelMgr::I().CreateMap(engine::Action<bool>(), level);
    return true;
}

// Queues the configured levels in random order, drawing without putting back. From 11, 12, 13 the
// draws 1, 1, 0 give 12, 13, 11.
void GameBattleMgr::GenerateBattleModeLevelIds() {
    std::vector<int> pool = BattleLevelsConfig;
    while (!pool.empty()) {
        const int index = GameFrame::RandomHelper::Random(0, static_cast<int>(pool.size()) - 1);
        const int id = pool[static_cast<size_t>(index)];
        // The id is copied out of the pool before the erase, which moves the later elements.
        BattleModeLevels.push_back(id);
        pool.erase(std::find(pool.begin(), pool.end(), id));
    }
}

// Puts the streak into the formula and evaluates it: with formula 20+5*n, placeholder n and a
// streak of 3 the text becomes 20+5*3, worth 35. After a defeat nothing is calculated, and
// BattleSettle uses the defeat amount instead.
void GameBattleMgr::CalVictoryReward() {
    if (IsSuc) {
        const int streak = PlayerDataCtr::I().BattleVictory();
        std::string formula = mVictoryRewardFormul;
        if (!mVictoryFormulKey.empty()) {
            const std::string value = std::to_string(streak);
            // The search resumes behind the inserted number, so a placeholder that also occurs in
            // that number cannot cause an endless loop. An empty placeholder is excluded above
            // because it would match at every position.
            for (size_t pos = formula.find(mVictoryFormulKey); pos != std::string::npos;
                 pos = formula.find(mVictoryFormulKey, pos + value.size())) {
                formula.replace(pos, mVictoryFormulKey.size(), value);
            }
        }
        const std::string evaluated = StrFormulaCalculateUtils::stringConvor(formula);
        double number = 0;
        // Text that is no number, or an infinite or undefined result, gives no reward instead of
        // reaching the integer conversion.
        if (!engine::cs::TryParseDouble(evaluated, number) || !std::isfinite(number)) {
            CLog::LogByColor(Yellow(), Format("GetVictoryReward -> 出错 {0},{1},{2}", formula, evaluated, streak));
            mVictoryRewardIntegral = 0;
        } else {
            // A formula that evaluates below 0 wins nothing rather than costing integral.
            mVictoryRewardIntegral = std::clamp(RoundHalfEven(number), 0, 1000000000);
        }
    }
    CLog::LogByColor(Green(), Format("胜利积分：{0}", mVictoryRewardIntegral));
}

void GameBattleMgr::BattleSettle() {
    // One settlement per battle: the flag stays set until the next StartBattle, so a repeated call
    // cannot change the integral twice.
    if (settled_ || !BattleRoom) return;
    settled_ = true;
    const auto& me = BattleRoom->Me;
    const auto& enemy = BattleRoom->Enemy;
    // A surrender outweighs the scores. If both sides have surrendered, the player loses.
    if ((me && me->IsSurrender) || (enemy && enemy->IsSurrender)) {
        IsSuc = !(me && me->IsSurrender);
    } else {
        // Only a strictly higher score wins, and a missing side counts as a defeat.
        IsSuc = me && enemy && me->BattleScore > enemy->BattleScore;
    }
    auto& player = PlayerDataCtr::I();
    // The result is recorded first because CalVictoryReward reads the win streak from the player
    // data.
    player.SetBattleVictory(IsSuc);
    CalVictoryReward();
    // The amount stays positive for a defeat too; the sign is applied in the next step. With an
    // integral of 20 and a defeat amount of 30 the sum is -10, which is stored as 0.
    BattleAddScore = IsSuc ? mVictoryRewardIntegral : mDefeatRewardIntegral;
    int64_t integral = player.BattleIntegral() + (IsSuc ? BattleAddScore : -static_cast<int64_t>(BattleAddScore));
    if (integral < 1) integral = 0;
    CLog::LogByColor(Green(), Format(">>>>>>>>>>>>>>>>>>>>>>>>>本次结算后积分:{0}", integral));
    player.SetBattleIntegral(integral);
    if (Me) {
        // Read back from the player data, so the battle player shows what was actually stored.
        Me->BattleIntegral = player.BattleIntegral();
        Me->BattleVictory = player.BattleVictory();
    }
    player.Save();
    BrovWindows::Close("Brov3D_SurrenderUI");
    BrovWindows::Open("Brov3D_BattleSettleUI");
    // Needs the opponent for its level, so it has to run before CloseBattleRoom destroys it.
    ReportBattleModeEnd();
}

// Drops the manager's hold on the room and destroys the opponent. Updata keeps its own reference
// while ticking, so this may run from inside a room update.
void GameBattleMgr::CloseBattleRoom() {
    if (Me) {
        Me->Combo = 0;
        Me->BattleScore = 0;
    }
    IsBattleMode = false;
    BattleRoom.reset();
    GameAIMgr::I().AIDestroy();
}

// Turns room messages into window refreshes. The other messages need no action here, and without
// an open window nothing happens.
void GameBattleMgr::RefreshPlayerBattleMsg(BattleMsg msg) {
    if (msg == BattleMsg::TimeCountDown) {
        auto window = Brov3D_GameUI::Opened();
        if (BattleRoom && window) window->RefreshBattleRoomTime(RoundHalfEven(BattleRoom->mRoomTimer));
    } else if (msg == BattleMsg::Eliminate) {
        if (auto window = Brov3D_GameUI::Opened()) window->RefreshBattleModeScore();
    }
}

// Grants at most one ticket per day and starts a new week when needed. Both parts share one save
// at the end, and only if something changed.
void GameBattleMgr::CheckNewWeek() {
    auto& player = PlayerDataCtr::I();
    auto& model = player.Model();
    const int64_t today = TimeUtilities::TodayStamp();
    bool changed = false;
    // The strict comparison refuses a second ticket on the same day and any ticket after the clock
    // was set back.
    if (today > model.LastBattleTicketDate) {
        model.LastBattleTicketDate = today;
        player.SetBattleTicket(player.BattleModeTicket() < INT32_MAX ? player.BattleModeTicket() + 1 : INT32_MAX);
        changed = true;
    } else {
        CLog::LogByColor(Yellow(), "对战门票:今日已发放或时钟回拨,不再发放");
    }
    const int d = GameFrame::GlobalData::InstallDay();
    const int w = engine::cs::DateTime(engine::Time::NowTicks()).DayOfWeek();
    // A stored 0 means that no refresh day is known yet. It is set to the current day, so the
    // first check does not count as a new week.
    if (player.LastRefreshDay() == 0) {
        player.SetLastRefreshDay(d);
        changed = true;
    }
    // In 64 bits: a saved day at either end of the int range compares without overflow.
    const int64_t last = player.LastRefreshDay();
    // A reset is due after seven days, or when the saved day lies before the start of this week.
    // With d 10 and w 3 the week began on day 7, so a saved 6 resets and a saved 7 does not.
    if (static_cast<int64_t>(d) - last >= 7 || last < static_cast<int64_t>(d) - w) {
        player.SetLastRefreshDay(d);
        ResetPlayerBattleIntegralAndReward();
        changed = true;
    }
    if (changed) player.Save();
}

// Clears the integral, the week's maximum and the list of received rewards together, so that each
// reward must be reached again before it can be claimed. It does not save; CheckNewWeek does that.
void GameBattleMgr::ResetPlayerBattleIntegralAndReward() {
    auto& player = PlayerDataCtr::I();
    CLog::LogByColor(Green(), Format("每周刷新对战奖励和积分:{0}", player.BattleIntegral()));
    player.SetBattleIntegral(0);
    player.ClearWeekMaxIntegral();
    player.ReceiveBattleRewards().clear();
    if (Me) Me->BattleIntegral = 0;
    GameHooks::startUIResetBattleView();
}

// The whole part counts milestones reached and the fraction shows the way to the next. With
// milestones at 100 and 300, a score of 50 gives 0.5, 100 gives 1, 200 gives 1.5, and anything
// above 300 gives 2.
float GameBattleMgr::GetNowProgress(int64_t score) const {
    const size_t count = BattleRewardConfigs.size();
    size_t a = count;
    for (size_t i = 0; i < count; ++i) {
        if (BattleRewardConfigs[i].ReachScore >= score) {
            a = i;
            break;
        }
    }
    if (a == count) return static_cast<float>(count);
    const double r = BattleRewardConfigs[a].ReachScore;
    if (a == 0) return r <= 0 ? 1.0f : static_cast<float>(static_cast<double>(score) / r);
    const double prev = BattleRewardConfigs[a - 1].ReachScore;
    // The divisor cannot be 0: the previous milestone lies below the score and this one does not,
    // so they differ.
    return static_cast<float>((static_cast<double>(score) - prev) / (r - prev) + static_cast<double>(a));
}

// NewReach means claimable and Reached means already received. A null row or an unknown reward id
// counts as not reached.
EBattleRewardState GameBattleMgr::GetBattleRewardState(const BattleRewardConfig* row) {
    if (!row) {
        CLog::LogByColor(Yellow(), Format("GameBattleMgr -> GetBattleRewardState查找的奖励配置为 null：{0}", 0));
        return EBattleRewardState::UnReach;
    }
    const bool known = std::any_of(BattleRewardConfigs.begin(), BattleRewardConfigs.end(),
                                   [row](const BattleRewardConfig& each) { return each.RewardId == row->RewardId; });
    if (!known) {
        CLog::LogByColor(Yellow(), Format("GameBattleMgr -> GetBattleRewardState 找不到配置项 :{0}", row->RewardId));
        return EBattleRewardState::UnReach;
    }
    auto& player = PlayerDataCtr::I();
    // Uses the week's highest integral, not the current one, so a later defeat does not take back
    // a reward already earned.
    if (player.WeekIntegralMax() < row->ReachScore) return EBattleRewardState::UnReach;
    return player.IsBattleRewardReceived(row->RewardId) ? EBattleRewardState::Reached : EBattleRewardState::NewReach;
}

// Only opens the window for a claimable reward; the reward itself is granted by ClaimReward.
void GameBattleMgr::GetReward(const BattleRewardConfig* row) {
    if (!row) {
        CLog::LogByColor(Yellow(), Format("GameBattleMgr -> GetReward获取奖励时配置为 null：{0}", 0));
        return;
    }
    const EBattleRewardState state = GetBattleRewardState(row);
    if (state == EBattleRewardState::Reached) {
        CLog::LogByColor(Yellow(), Format("GameBattleMgr -> GetReward 重复领取奖励 null：{0}", row->RewardId));
        return;
    }
    if (state != EBattleRewardState::NewReach) return;
    BrovWindows::Open("Brov3D_QuickModeSettleUI", {engine::Box(*row), engine::Box(2)});
}

// Checks the state again, so a second claim for the same row returns false and grants nothing.
bool GameBattleMgr::ClaimReward(const BattleRewardConfig& row) {
    if (GetBattleRewardState(&row) != EBattleRewardState::NewReach) {
        CLog::LogByColor(Yellow(), Cat("对战奖励不可领取:", row.RewardId));
        return false;
    }
    auto& player = PlayerDataCtr::I();
    // Recorded as received before the grant, and both are covered by the single save below.
    player.AddReceiveBattleReward(row.RewardId);
    const int count = std::max(0, row.RewardCount);
    switch (row.RewardType) {
        case 1:
        case 2:
        case 3:
            // Reward types 1 to 3 map to the prop values 0 to 2.
            PropsMgr::I().AddProp(static_cast<GameProps>(row.RewardType - 1), count);
            break;
        case 4:
            player.AddOrSubCoin(count, true);
            break;
        default:
            CLog::LogByColor(Yellow(), Cat("未知的对战奖励类型:", row.RewardType));
            break;
    }
    player.Save();
    return true;
}

// The ticket is added only after the coins were spent, and one save stores both changes.
bool GameBattleMgr::BuyTicketByCoin() {
    auto& player = PlayerDataCtr::I();
    if (!player.TrySpendCoin(CoinTicketPrice)) {
        GameUIMgr::I().ShowTip(LangEnumBrov::UI_Tip1);
        return false;
    }
    player.SetBattleTicket(player.BattleModeTicket() + 1);
    player.Save();
    return true;
}

// Adds the tickets without any check, so it must be called only once the video has earned them.
void GameBattleMgr::AddTicketByVideo() {
    auto& player = PlayerDataCtr::I();
    player.SetBattleTicket(player.BattleModeTicket() + VideoTicketCount);
    player.Save();
}

void GameBattleMgr::ReportBattleModeStart() {
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::PVPModel);
    GameUIMgr::I().ReportGameStart(0);
    // Runs after CreateAI so that the opponent's level is known; without an opponent level 0 is
    // reported.
    const int level = GameAIMgr::I().CurrentAI ? GameAIMgr::I().CurrentAI->mLevel : 0;
    ADCtr::I().ReportOnceEvent(Format(ReportEvents::PVP_level_playpeople, level));
    ADCtr::I().ReportEvent(Format(ReportEvents::PVP_level_starttime, level));
}

// Reports the level only for a win, and a success or failure with the star count in each case. The
// game model goes back to None at the end, closing what ReportBattleModeStart opened.
void GameBattleMgr::ReportBattleModeEnd() {
    const int stars = GameStarCtr::HasInstance() ? GameStarCtr::I().LevelStarCount : 0;
    if (IsSuc) {
        const int level = GameAIMgr::I().CurrentAI ? GameAIMgr::I().CurrentAI->mLevel : 0;
        ADCtr::I().ReportEvent(Format(ReportEvents::PVP_level_playwin, level));
        if (GameUIMgr::HasInstance()) GameUIMgr::I().ReportGameSuccess(0, stars);
    } else {
        if (GameUIMgr::HasInstance()) GameUIMgr::I().ReportGameFail(0, stars);
    }
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::None);
}

}  // namespace Proj_Brov3D
