#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto {

namespace {
struct Bus {
    int next = 1;
    std::map<int, std::pair<std::string, GameEvents::Handler>> handlers;
};
Bus& bus() {
    static Bus b;
    return b;
}
}  // namespace

int GameEvents::Add(const std::string& key, Handler handler) {
    int id = bus().next++;
    bus().handlers[id] = {key, std::move(handler)};
    return id;
}

void GameEvents::Remove(int id) { bus().handlers.erase(id); }

void GameEvents::Send(const std::string& key, const std::any& arg) {
    // A copy, so handlers may add or remove handlers.
    std::vector<Handler> calls;
    for (const auto& [id, h] : bus().handlers) {
        if (h.first == key) calls.push_back(h.second);
    }
    for (auto& h : calls) h(arg);
}

void GameEvents::Reset() { bus().handlers.clear(); }

int RandomHelper::Random(int minInclusive, int maxInclusive) {
    return engine::Random::Range(minInclusive, maxInclusive + 1);
}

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

bool ProcessControl::ABProcess_StartBlock() {
    bool ready = startBlockMode == 2 && ABProcess_IsReadyStartBlock;
    ABProcess_IsReadyStartBlock = false;
    return ready;
}

int PlayerControl::GetLaunchBall(int index) {
    while (playerBallId.size() < 2) {
        playerBallId.push_back(nextBallPick ? nextBallPick() : 1);
    }
    if (index < 0 || index >= static_cast<int>(playerBallId.size())) return playerBallId.front();
    return playerBallId[static_cast<size_t>(index)];
}

void PlayerControl::LaunchBall(const ProcessControl& process) {
    if (!playerBallId.empty()) playerBallId.pop_front();
    if (process.ABProcess_CountRestrictIsOpen() && userData.launchCount > 0) --userData.launchCount;
    GameEvents::Send(GlobalEventType::RefreshLaunchCount);
}

void PlayerControl::AddLaunchCount() {
    ++userData.launchCount;
    GameEvents::Send(GlobalEventType::RefreshLaunchCount);
}

void PlayerControl::AddPlayerScore(int score) {
    userData.score += score;
    GameEvents::Send(GlobalEventType::MainFunUI_Refresh_LevelScore);
}

void PlayerControl::ConmpoundBall(int ballPointId) {
    ++userData.compoundCount;
    if (ballPointId >= userData.targetBallId) {
        ++userData.targetBallId;
        userData.MaxTargetBallId = std::max(userData.MaxTargetBallId, userData.targetBallId);
        AddLaunchCount();
    }
    if (ballPointId == 11) {
        ++userData.compoundTopBallCount;
        GameEvents::Send(GlobalEventType::MainFunUI_Refresh_LevelScore);
    }
}

void PlayerControl::SaveGameOver() {
    userData.gameOver = true;
    ++userData.GameOverCount;
}

void PlayerControl::ResetPlayerData(bool isUseItem) {
    userData.gameOver = false;
    if (!isUseItem) userData.targetBallId = startTarget;
    userData.highestScore = std::max(userData.highestScore, userData.score);
    userData.score = 0;
    userData.compoundTopBallCount = 0;
    userData.BallMaxId = 0;
    userData.launchCount = levelLaunchCount;
    playerBallId.assign(levelLaunchBallIds.begin(), levelLaunchBallIds.end());
    GameEvents::Send(GlobalEventType::MainFunUI_Refresh_LevelScore);
}

void LevelControl::Init(const SettingConfig& s) {
    hit_minRelativeSpeed = s.hit_minRelativeSpeed;
    hit_maxRelativeSpeed = s.hit_maxRelativeSpeed_X * static_cast<int>(s.launchSpeed);
    hitTimer = hitCD;
}

long long LevelControl::GetShakeTime(ShakeType type) {
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    switch (type) {
        case ShakeType::High: return s.shakeHighTime;
        case ShakeType::Middle: return s.shakeMiddleTime;
        default: return s.shakeLowTime;
    }
}

void LevelControl::ScreenShake(ShakeType type, long long ms) {
    if (ms == 0) ms = GetShakeTime(type);
    if (isOpenShake) vibrations.emplace_back(ms, type);
}

void LevelControl::PlayHitWithSpeed(const engine::Vector3& /*point*/, float impact) {
    if (impact < static_cast<float>(hit_minRelativeSpeed) || hitTimer < hitCD) return;
    hitTimer = 0;
    int step = (hit_maxRelativeSpeed - hit_minRelativeSpeed) / 5;
    int index = step <= 0 ? 0 : (static_cast<int>(impact) - hit_minRelativeSpeed) / step;
    index = std::clamp(index, 0, 4);
    sounds.push_back(hitAudios[index]);
    effects.push_back(EffectDefine::Ball_Hit_Ball);
    ++hitSounds;
}

}  // namespace Proj_pemto
