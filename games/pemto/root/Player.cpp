/*
 * Keeps the player's saved record and the queue of coming balls, and applies what play does to
 * them: launches, merges, scores, currencies and rewards. PlayerManager loads, repairs and writes
 * the record, while PlayerControl changes it through Data() and Queue() and then sends messages so
 * the windows refresh. The queue lives apart from the record and is copied into it only when it is
 * written. A merge enters at ConmpoundBall, and its reward waits for a short timer and then for
 * its turn in a queue of windows. Progress meant for the city game goes to UserDataPrefs instead
 * of the record.
 */
#include "games/pemto/root/Player.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/math/Color.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/Report.h"

namespace Proj_pemto::Player {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;
using GameFrame::UserDataPrefs;

namespace {

// Compared with the ball number in ConmpoundBall. It is fixed here, so a table with a different
// last ball does not move it.
constexpr int kTopBall = 11;

ConfigMgr& Tables() { return ConfigMgr::Instance(); }

// The list belongs to the ball data, not to the player's record, and is null while there is no
// ball manager. The pointer leads into that data, so a push_back through it changes what the ball
// manager holds; fetch it again for each use.
std::vector<int>* RewardedBalls() {
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().ballMgr)
        return &Ball::BallControl::I().ballMgr->GetUserBallData().getRewardCompoundPointIds;
    return nullptr;
}

// Ends every id with a semicolon, the form the drawn ids have in UserDataPrefs: 3 and 7 give
// "3;7;".
std::string ListText(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += std::to_string(id) + ";";
    return text;
}

}  // namespace

// The first level comes from the table, so the tables have to be read before a record is made.
PlayerUserData PlayerManager::NewRecord() {
    PlayerUserData record;
    record.levelId = Tables().FirstLevelId();
    return record;
}

void PlayerManager::OnInit() {
    const std::string text = ReadLocalData();
    if (text.empty()) {
        userData = NewRecord();
        // A first run starts with vibration on; IsOpenShake reads 1 as on.
        GameFrame::GlobalData::SetVibration(1);
    } else {
        userData = LoadLocalRecord<PlayerUserData>(text);
        // A saved level the table does not have goes to the nearest one it has.
        if (!Tables().Level(userData.levelId)) {
            const int kept = std::clamp(userData.levelId, Tables().FirstLevelId(), Tables().LastLevelId());
            CLog::Error("PlayerManager: " + DataKey() + ".txt levelId " + std::to_string(userData.levelId) +
                        " is no level of the table, read as " + std::to_string(kept));
            userData.levelId = kept;
            GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds a level out of range");
        }
        // Currencies, scores and counters only grow from 0 (and stop at the type's end): a
        // negative one is damage, read as 0. Gold is checked with its bound below.
        std::string negative;
        // The names are gathered so that one mark covers every damaged field: a negative energy
        // and score give "energy, score", while each still gets its own log line.
        for (auto [field, value] : {std::pair<const char*, int*>{"energy", &userData.energy},
                                    {"score", &userData.score},
                                    {"highestScore", &userData.highestScore},
                                    {"hadLaunchCount", &userData.hadLaunchCount},
                                    {"compoundCount", &userData.compoundCount},
                                    {"launchCount", &userData.launchCount},
                                    {"GameOverCount", &userData.GameOverCount},
                                    {"restartCount", &userData.restartCount},
                                    {"compoundTopBallCount", &userData.compoundTopBallCount}}) {
            if (*value >= 0) continue;
            CLog::Error("PlayerManager: " + DataKey() + ".txt " + field + " " + std::to_string(*value) +
                        " is below zero, read as 0");
            negative += negative.empty() ? field : std::string(", ") + field;
            *value = 0;
        }
        if (!negative.empty()) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds " + negative + " below zero");
        // Gold keeps the bound every game keeps for a currency (below 0 reads as 0); grants stop
        // there too.
        GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "gold", userData.gold);
    }
    playerBallId.clear();
    // A run that ended before the save is settled on load. A lost game restarts its level with a
    // cleared score, and a finished level moves on to the next; gameOver wins if both are set.
    // Only an unfinished level takes its saved ball queue back, since the other two branches
    // refill the queue from the level's row.
    if (userData.gameOver) {
        ResetPlayerData(false);
    } else if (userData.levelOver) {
        SetLevelData(true, true);
    } else {
        for (int id : userData.launchBallId) playerBallId.push_back(id);
    }
    // Keeps the highest target at or above the current one, also for a save in which it lags
    // behind.
    userData.MaxTargetBallId = std::max(userData.MaxTargetBallId, userData.targetBallId);
}

// While the loading window is open the save is only noted in savePending. PlayerControl::Updata
// sends it once the window has closed, and OnRelease writes it if that never happens.
void PlayerManager::OnSave() {
    // The last save, as the game goes away, is written at once: the loading window went with it.
    if (!GameFrame::DataManagerPool::Instance().Releasing() && PemtoWindows::Ask(PemtoWindows::isLoadingUIOpen)) {
        savePending = true;
        return;
    }
    Write();
}

void PlayerManager::Write() {
    savePending = false;
    // The live queue is copied in just before writing. Between saves launchBallId is out of date,
    // so code that needs the coming balls has to read playerBallId.
    userData.launchBallId.assign(playerBallId.begin(), playerBallId.end());
    SaveLocalData(GameFrame::Json::ToJson(userData));
}

// A save that waited for the loading window is not lost when the game goes away first.
void PlayerManager::OnRelease() {
    if (savePending) Write();
}

// Raises the record to the current score and reports whether it did. An equal score is no new
// record and sends no message.
bool PlayerManager::IsBreakHighestScore() {
    if (userData.score <= userData.highestScore) return false;
    userData.highestScore = userData.score;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
    return true;
}

// Sets up a level's queue and flags. isNextLevel moves one level on, and isClearData zeroes the
// launch and merge counters. The score and the target ball are left alone; ResetPlayerData handles
// those.
void PlayerManager::SetLevelData(bool isNextLevel, bool isClearData) {
    int level = userData.levelId;
    if (isNextLevel) {
        const int last = Tables().LastLevelId();
        // Stops at the last level: with 20 levels, 19 leads to 20 and 20 stays at 20.
        level = last < level + 1 ? last : level + 1;
    }
    // A level without a row (an old save, a shorter table) goes to the nearest level that has one.
    if (!Tables().Level(level)) {
        const int clamped = std::clamp(level, Tables().FirstLevelId(), Tables().LastLevelId());
        CLog::Error("Proj_pemto: 关卡" + std::to_string(level) + "没有配置, 使用关卡" + std::to_string(clamped));
        level = clamped;
    }
    if (isClearData) {
        userData.hadLaunchCount = 0;
        userData.compoundCount = 0;
    }
    userData.levelId = level;
    const LevelConfig* row = Tables().Level(level);
    playerBallId.clear();
    if (row) {
        for (int id : row->launchBallId) playerBallId.push_back(id);
        // Only a restart takes the launch count from the row; moving to the next level carries the
        // remaining launches over.
        if (!isNextLevel) userData.launchCount = row->launchCount;
    }
    userData.gameOver = false;
    userData.levelOver = false;
    // A new level gives the revive offer again.
    userData.isRelive = false;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
}

// Starts the current level again. With isUseItem the target ball reached so far is kept; without
// it the target goes back to the start value that the process controller derives from the
// settings.
void PlayerManager::ResetPlayerData(bool isUseItem) {
    userData.isRelive = false;
    userData.levelOver = false;
    userData.gameOver = false;
    if (!isUseItem)
        userData.targetBallId = Process::ProcessControl::I().ABProcess_StartTarget(Tables().settingConfig.baseTargetBallId);
    userData.MaxTargetBallId = std::max(userData.MaxTargetBallId, userData.targetBallId);
    // Must come before the score is zeroed, or the best score of the run just ended would be lost.
    IsBreakHighestScore();
    userData.score = 0;
    userData.compoundTopBallCount = 0;
    userData.BallMaxId = 0;
    SetLevelData(false, true);
}

void PlayerManager::NextTarget() {
    const int last = Tables().LastBallPointId();
    // Goes up one step and stops at the last ball of the table, so a target already there stays.
    userData.targetBallId = last < userData.targetBallId + 1 ? last : userData.targetBallId + 1;
    userData.MaxTargetBallId = std::max(userData.MaxTargetBallId, userData.targetBallId);
}

// Starts with no merge waiting. A lastMaxBallId of -1 lies below the ball numbers in play, so the
// first merge starts the reward timer.
void PlayerControl::OnInit() {
    playerMgr = GameFrame::DataManagerPool::Instance().GetModel<PlayerManager>();
    lastMaxBallId = -1;
    isUpdateCompoundBall = false;
    updateCompoundBallTimer = 0;
    pendingCompoundRewards.clear();
}

namespace {
// Counters and currencies stop at the ends of their type instead of wrapping.
int SaturatingAdd(int value, int add) {
    // Summed in 64 bits so the addition itself cannot overflow: 2147483647 plus 1 is clamped back
    // to 2147483647.
    const long long sum = static_cast<long long>(value) + add;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void PlayerControl::Updata(float elapseSeconds, float) {
    // The save that waited for the loading window goes out once it has closed.
    if (playerMgr && playerMgr->savePending && !PemtoWindows::Ask(PemtoWindows::isLoadingUIOpen)) playerMgr->OnSave();
    UpdateCompoundBall(elapseSeconds);
}

// The progress is written while playerMgr is still held, because afterwards Data() would answer
// with the scratch record. ClearInstance comes last, after the members have been dealt with.
void PlayerControl::OnDispose() {
    WriteLevelProgress();
    activeUpdate = false;
    playerMgr.reset();
    ClearInstance();
}

// Without a manager, before OnInit or after OnDispose, callers get a scratch record instead of a
// null. Changes made to it do not reach the record that PlayerManager saves.
PlayerUserData& PlayerControl::Data() { return playerMgr ? playerMgr->userData : scratch_; }
std::deque<int>& PlayerControl::Queue() { return playerMgr ? playerMgr->playerBallId : scratchQueue_; }

// AddSavedCount applies the same bound that CheckSavedCount enforces on load. The messages follow
// the change so that listeners read the new amount.
void PlayerControl::AddGold(int value) {
    Data().gold = static_cast<int>(GameFrame::DataManagerHelper::AddSavedCount(Data().gold, value));
    MsgDispatcher::SendMessage(GlobalEventType::Skin_RefreshInfo);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_Gold);
    MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
}

void PlayerControl::AddEnergy(int value) {
    Data().energy = SaturatingAdd(Data().energy, value);
    MsgDispatcher::SendMessage(GlobalEventType::Skin_RefreshInfo);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_Gold);
}

// Kept in UserDataPrefs and not in the player's record; a missing key counts as 0.
void PlayerControl::AddNeltGold(int value) {
    const char* key = GameCollectionConst::nelt3D_pemto_NeltGoldFromLevel;
    UserDataPrefs::SetInt(key, UserDataPrefs::GetInt(key, 0) + value);
}

void PlayerControl::AddPlayerScore(int score) {
    Data().score = SaturatingAdd(Data().score, score);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
}

void PlayerControl::AddLaunchCount() {
    Data().launchCount = SaturatingAdd(Data().launchCount, 1);
    MsgDispatcher::SendMessage(GlobalEventType::RefreshLaunchCount);
}

// Takes the ball at the front of the queue. The launch count goes down only while the process
// restricts launches, and the test for more than 0 keeps it from going negative.
void PlayerControl::LaunchBall() {
    if (!Queue().empty()) Queue().pop_front();
    if (Process::ProcessControl::I().ABProcess_CountRestrictIsOpen() && Data().launchCount > 0) Data().launchCount -= 1;
    MsgDispatcher::SendMessage(GlobalEventType::RefreshLaunchCount);
}

// Index 0 is the ball to launch and 1 the one after it. The queue is first filled to two, and
// drawn balls stay in it, so asking again gives the same answer until LaunchBall takes one. The
// index is clamped: with two balls queued, -1 reads as 0 and 5 as 1.
int PlayerControl::GetLaunchBall(int index) {
    while (Queue().size() < 2) Queue().push_back(Process::ProcessControl::I().ABProcess_GetRandomPoint());
    index = std::clamp(index, 0, static_cast<int>(Queue().size()) - 1);
    return Queue()[static_cast<size_t>(index)];
}

void PlayerControl::AppendComingBalls(const std::vector<int>& ids) { Queue().insert(Queue().end(), ids.begin(), ids.end()); }

void PlayerControl::AddCompoundCount() {
    Data().compoundCount = SaturatingAdd(Data().compoundCount, 1);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
    WriteLevelProgress();
}

// Stores the share of the level's merges made so far, from 0 to 1: 3 of 8 gives 0.375, and 9 of 8
// is held at 1. A missing row counts as 0 merges needed.
void PlayerControl::WriteLevelProgress() {
    const LevelConfig* row = Tables().Level(Data().levelId);
    const int needed = row ? row->compoundCount : 0;
    // JSON holds no NaN or infinity: a level without a positive merge count reads as no progress.
    const float progress =
        needed >= 1 ? std::clamp(static_cast<float>(Data().compoundCount) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f;
    UserDataPrefs::SetFloat(GameCollectionConst::nelt3D_pemto_LevelProgress, progress);
}

// Each merge gives one launch back. LevelControl is told last, when the merge count already
// includes this merge.
void PlayerControl::AddPlayeCompoundCount() {
    AddLaunchCount();
    AddCompoundCount();
    LevelControl::I().CompoundBall();
}

// Handles one merge, with the ball number it is counted under. The counters go first, then the
// target, then the reward timer, and last the extra work for the top ball.
void PlayerControl::ConmpoundBall(int ballPointId) {
    AddPlayeCompoundCount();
    // A ball at or above the target raises the target by one step only: with target 8, both ball 8
    // and ball 9 make it 9. It also earns a second launch on top of the one each merge gives, and
    // the data is saved at once.
    if (ballPointId >= Data().targetBallId) {
        // The top ball has no row above it: no rank report then.
        if (const BallPointConfig* next = Tables().BallPoint(ballPointId + 1))
            ReportManager::ReportEvent(std::string(ReportKey::Day0_Rank_n) + next->point, 0, false);
        if (playerMgr) playerMgr->NextTarget();
        AddLaunchCount();
        UserDataPrefs::OnSave();
        GameFrame::DataManagerPool::Instance().SaveData(true);
    }
    // Only a higher ball restarts the timer, so a chain of merges is rewarded once, for its
    // highest ball: after 5, 6 and 4 in quick succession the reward is looked up for 6, timed from
    // that merge.
    if (ballPointId > lastMaxBallId) {
        lastMaxBallId = ballPointId;
        isUpdateCompoundBall = true;
        updateCompoundBallTimer = 0;
    }
    if (ballPointId == kTopBall) {
        // Raised before the launcher view is called, because ChanageTable receives the new count.
        Data().compoundTopBallCount = SaturatingAdd(Data().compoundTopBallCount, 1);
        MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
        if (Ball::BallControl::HasInstance() && Ball::BallControl::I().launcherView)
            Ball::BallControl::I().launcherView->ChanageTable(Data().compoundTopBallCount);
        NewReportManager::ReportProgress(Data().levelId, Data().highestScore, Data().BallMaxId, Data().score);
    }
}

// Runs each update and does nothing unless a merge is waiting for its reward.
void PlayerControl::UpdateCompoundBall(float elapseSeconds) {
    if (!isUpdateCompoundBall) return;
    updateCompoundBallTimer += elapseSeconds;
    if (updateCompoundBallTimer < updateCompoundBallTime) return;
    // Copied before the reset to -1, which lets the next chain start fresh with a ball of any
    // rank.
    const int ball = lastMaxBallId;
    updateCompoundBallTimer = 0;
    lastMaxBallId = -1;
    isUpdateCompoundBall = false;
    CompoundGetReward(ball);
}

// Decides by rewardType whether a ball earns a reward window. Type 1 is skipped if the ball was
// already paid or is already queued, type 2 is queued every time, and other types or a missing row
// earn nothing.
void PlayerControl::CompoundGetReward(int ballPointId) {
    const BallPointConfig* row = Tables().BallPoint(ballPointId);
    if (!row) return;
    if (row->rewardType == 1) {
        const std::vector<int>* given = RewardedBalls();
        if (given && std::find(given->begin(), given->end(), ballPointId) != given->end()) return;
        // Queued once; remembered only when the window pays it.
        if (std::find(pendingCompoundRewards.begin(), pendingCompoundRewards.end(), ballPointId) !=
            pendingCompoundRewards.end())
            return;
    } else if (row->rewardType != 2) {
        return;
    }
    pendingCompoundRewards.push_back(ballPointId);
    OpenNextCompoundReward();
}

// Shows one reward window at a time. If one is open, the ball stays queued until a later call,
// such as the one from CompoundRewardClosed.
void PlayerControl::OpenNextCompoundReward() {
    if (pendingCompoundRewards.empty() || PemtoWindows::Ask(PemtoWindows::isCompoundUIOpen)) return;
    const int ball = pendingCompoundRewards.front();
    // Removed before the window opens, so a call made from within the opening cannot show the same
    // ball twice.
    pendingCompoundRewards.pop_front();
    PemtoWindows::Open(PemtoWindows::openCompoundUI, "openCompoundUI", ball);
}

// Remembers a type 1 ball as paid, which is what stops CompoundGetReward from offering it again.
// Type 2 balls are not recorded, and without a ball manager nothing is.
void PlayerControl::CompoundRewardPaid(int ballPointId) {
    const BallPointConfig* row = Tables().BallPoint(ballPointId);
    std::vector<int>* given = RewardedBalls();
    if (!row || row->rewardType != 1 || !given) return;
    if (std::find(given->begin(), given->end(), ballPointId) == given->end()) given->push_back(ballPointId);
}

// isCompoundUIOpen has to answer false by the time this is called, or the next reward stays in the
// queue.
void PlayerControl::CompoundRewardClosed() { OpenNextCompoundReward(); }

// True once the level's merges are reached or passed. A level without a row is not counted as
// finished.
bool PlayerControl::CheckLevelState() {
    const LevelConfig* row = Tables().Level(Data().levelId);
    return row && Data().compoundCount >= row->compoundCount;
}

// Only marks the record. If it is saved like this, PlayerManager::OnInit restarts the level at the
// next load.
void PlayerControl::SaveGameOver() {
    Data().gameOver = true;
    Data().GameOverCount = SaturatingAdd(Data().GameOverCount, 1);
}

// Once the guide has been completed, a request to start it is ignored.
void PlayerControl::SetIsStartSkinGuide(bool v) { isStartSkinGuide = v && !Data().skinGuideIsComp; }

bool PlayerControl::IsOpenShake() const { return GameFrame::GlobalData::Vibration() == 1; }
void PlayerControl::SetIsOpenShake(bool v) { GameFrame::GlobalData::SetVibration(v ? 1 : 0); }

// Pays the running task in the currency its row names, 1 for gold and 2 for energy. With mul 1 the
// task's own amount is paid. With another mul, gold is the fixed gameSettle_adGold from the
// settings, and energy is multiplied: 10 energy with mul 3 pays 30. Without a task nothing is
// paid, but the refresh message still goes out.
void PlayerControl::GetTaskReward(int mul) {
    BallTask::BallTaskBase* task = BallTask::BallTaskControl::I().Tasking();
    if (task && task->taskConfig) {
        const int currency = task->taskConfig->currencyType;
        if (mul == 1) {
            if (currency == 1) AddGold(task->energy);
            else if (currency == 2) AddEnergy(task->energy);
        } else {
            if (currency == 1) AddGold(Tables().settingConfig.gameSettle_adGold);
            else if (currency == 2) AddEnergy(mul * task->energy);
        }
    }
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_Gold);
}

// Passes level progress to the city game. The map tip and the level number are handled on every
// call; the levels counted towards a decoration start only after the city game was started and has
// stored its unlock list.
void PlayerControl::AddGameCollectionLevel() {
    PlayerUserData& d = Data();
    const auto& unlock = Tables().Nelt_MapLevelUnlock;
    if (std::find(unlock.begin(), unlock.end(), d.levelId) != unlock.end())
        RedDot::RedDotControl::I().AddNeltTip(RedDot::NeltTipType::LevelUnlockMap);
    UserDataPrefs::SetInt(GameCollectionConst::nelt3D_pemto_Level, d.levelId);
    if (!d.IsStartGameCollection_Nelk3D || UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_EquipUnlockInfo).empty())
        return;
    d.GameCollection_Nelk3D_LevelCount = SaturatingAdd(d.GameCollection_Nelk3D_LevelCount, 1);
    // An interval below 1 means no city-game reward rather than a division by zero.
    const int interval = Tables().settingConfig.Nelt_LevelReward;
    // With an interval of 5, the 5th, 10th and 15th counted levels give a decoration.
    if (interval < 1 || d.GameCollection_Nelk3D_LevelCount % interval != 0) return;
    const int id = GetNelt3D_pemto_EquipsId();
    // An id of 0 means that no decoration is left to draw.
    if (id == 0) return;
    const char* key = GameCollectionConst::nelt3D_pemto_RandomEquipInfo;
    // Appended to the stored list, so "3;7;" becomes "3;7;5;". The next draw reads this list to
    // leave those ids out.
    UserDataPrefs::SetString(key, UserDataPrefs::GetString(key) + std::to_string(id) + ";");
}

// Picks a random decoration that is unlocked and not drawn before: unlocked 1, 2 and 3 with 2
// already drawn leaves 1 and 3. It does not store its choice; the caller has to add the id to the
// list, or it could be drawn again.
int PlayerControl::GetNelt3D_pemto_EquipsId() {
    const std::vector<int> drawn =
        GameCollectionConst::GetIntListByStr(UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_RandomEquipInfo));
    std::vector<int> open =
        GameCollectionConst::GetIntListByStr(UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_EquipUnlockInfo));
    for (int id : drawn) {
        auto it = std::find(open.begin(), open.end(), id);
        if (it != open.end()) open.erase(it);
    }
    CLog::LogByColor(engine::Color::green(), "获得到的已经随机保存的装饰id " + ListText(drawn));
    CLog::LogByColor(engine::Color::green(), "获得到的可以随机的装饰id " + ListText(open));
    // The empty list is handled here, so Random is only asked to choose when there is something to
    // choose from.
    const int id = open.empty() ? 0 : GameFrame::RandomHelper::Random(open);
    CLog::LogByColor(engine::Color::green(), "最终随机到的装饰id  " + std::to_string(id));
    return id;
}

}  // namespace Proj_pemto::Player

REFLECT_DEFINE(::Proj_pemto::Player::PlayerUserData)
REFLECT_DEFINE(::Proj_pemto::Player::PlayerManager)
