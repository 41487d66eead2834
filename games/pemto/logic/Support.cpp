/*
 * Gives the game logic its random picks, its sound and effect playback with a short record of
 * requests, and the one shared play host. The host is created on first use unless another was
 * installed. The local host keeps the ball queue, launches, score and target in memory and
 * announces changes to launches and score by message, drawing new balls from the ball manager when
 * there is one.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto {

int RandomHelper::Random(int minInclusive, int maxInclusive) {
    // Range leaves out its upper end for integers, hence the + 1: Random(1, 3) can return 3.
    return engine::Random::Range(minInclusive, maxInclusive + 1);
}

// Draws r below the total and walks it down the list. With weights {2, 0, 3}, r = 1 picks index 0,
// while r = 2 becomes 0, passes the zero weight and picks index 2. Negative weights count as zero;
// -1 means nothing can be picked.
int RandomHelper::GetRandomWeight(const std::vector<int>& weights) {
    long long total = 0;
    for (int w : weights) total += std::max(0, w);
    if (total <= 0) return -1;
    long long r = static_cast<long long>(engine::Random::NextUInt() % static_cast<unsigned long long>(total));
    for (size_t i = 0; i < weights.size(); ++i) {
        int w = std::max(0, weights[i]);
        if (r < w) return static_cast<int>(i);
        r -= w;
    }
    return static_cast<int>(weights.size()) - 1;
}

// Draws distinct numbers from 0 to total - 1 by removing each one picked; asking for 5 out of 3
// returns just 3.
std::vector<int> RandomHelper::RandomGetNum(int count, int total) {
    std::vector<int> rest(static_cast<size_t>(std::max(0, total)));
    std::iota(rest.begin(), rest.end(), 0);
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count && !rest.empty()) {
        int i = engine::Random::Range(0, static_cast<int>(rest.size()));
        out.push_back(rest[static_cast<size_t>(i)]);
        rest.erase(rest.begin() + i);
    }
    return out;
}

namespace {
struct FxRecord {
    std::vector<int> sounds;
    std::vector<int> effects;
};
FxRecord& Record() {
    static FxRecord r;
    return r;
}
constexpr size_t kRecordLimit = 256;
// Drops the oldest entry once the list is full, so the record stays bounded.
void Keep(std::vector<int>& list, int id) {
    if (list.size() >= kRecordLimit) list.erase(list.begin());
    list.push_back(id);
}
}  // namespace

void PlayFx::PlaySound(int audioId) {
    // Recorded before the check, so ids that play nothing still appear in the record.
    Keep(Record().sounds, audioId);
    if (audioId <= 0) return;
    GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {audioId});
}

int PlayFx::ShowEffect(int effectId, const engine::Vector3& position) {
    Keep(Record().effects, effectId);
    auto fx = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    return fx ? fx->Show(effectId, position) : GameFrame::EffectModule::kNoEffect;
}

const std::vector<int>& PlayFx::Sounds() { return Record().sounds; }
const std::vector<int>& PlayFx::Effects() { return Record().effects; }
void PlayFx::ClearRecord() { Record() = {}; }

namespace {
std::shared_ptr<IPlayHost>& Installed() {
    static std::shared_ptr<IPlayHost> host;
    return host;
}
}  // namespace

// A null host passed to Install is replaced by a new local one here. The reference does not own
// the host, so don't hold it across Install or Reset.
IPlayHost& PlayHost::Get() {
    if (!Installed()) Installed() = std::make_shared<LocalPlayHost>();
    return *Installed();
}

void PlayHost::Install(std::shared_ptr<IPlayHost> host) { Installed() = std::move(host); }

void PlayHost::Reset() { Installed() = std::make_shared<LocalPlayHost>(); }

// Null when the installed host is of another type.
LocalPlayHost* PlayHost::Local() { return dynamic_cast<LocalPlayHost*>(&Get()); }

int LocalPlayHost::GetLaunchBall(int index) {
    while (playerBallId.size() < 2) playerBallId.push_back(ABProcess_GetRandomPoint());
    // The queue holds at least two balls by now, so front() exists even for an index out of range.
    if (index < 0 || index >= static_cast<int>(playerBallId.size())) return playerBallId.front();
    return playerBallId[static_cast<size_t>(index)];
}

void LocalPlayHost::LaunchBall() {
    if (!playerBallId.empty()) playerBallId.pop_front();
    // Launches are used up only under countRestrict, and the count stops at zero.
    if (countRestrict && launchCount > 0) --launchCount;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshLaunchCount);
}

void LocalPlayHost::AddLaunchCount() {
    ++launchCount;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshLaunchCount);
}

void LocalPlayHost::AddPlayerScore(int value) {
    score += value;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
}

void LocalPlayHost::ConmpoundBall(int ballPointId) {
    ++compoundCount;
    // Reaching the target raises it one step and earns a launch: with a target of 5, merging a 5
    // or a 7 makes it 6.
    if (ballPointId >= targetBallId) {
        ++targetBallId;
        maxTargetBallId = std::max(maxTargetBallId, targetBallId);
        AddLaunchCount();
    }
    if (ballPointId == 11) {
        ++compoundTopBallCount;
        GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
        if (Ball::BallControl::HasInstance() && Ball::BallControl::I().launcherView) {
            Ball::BallControl::I().launcherView->ChanageTable(compoundTopBallCount);
        }
    }
}

void LocalPlayHost::SaveGameOver() {
    gameOver = true;
    ++gameOverCount;
}

void LocalPlayHost::ResetPlayerData(bool isUseItem) {
    gameOver = false;
    if (!isUseItem) targetBallId = startTarget;
    // Must come before the score is cleared, or the finished round would be lost from the best
    // score.
    highestScore = std::max(highestScore, score);
    score = 0;
    compoundTopBallCount = 0;
    ballMaxId = 0;
    launchCount = levelLaunchCount;
    playerBallId.assign(levelLaunchBallIds.begin(), levelLaunchBallIds.end());
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
}

// The ready flag works once: each call clears it, even when the mode makes the answer false.
bool LocalPlayHost::ABProcess_StartBlock() {
    bool ready = startBlockMode == 2 && readyStartBlock;
    readyStartBlock = false;
    return ready;
}

int LocalPlayHost::ABProcess_GetRandomPoint() {
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().ballMgr) {
        return Ball::BallControl::I().ballMgr->Ver1_4_RandomBallPoint();
    }
    return 1;
}

int LocalPlayHost::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace Proj_pemto
