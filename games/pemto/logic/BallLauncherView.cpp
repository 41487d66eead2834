#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::Ball {

using engine::Vector3;

BallLauncherView::BallLauncherView(BallControl& control, const Vector3& at) : position(at), control_(control) {
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    RotationSPL = static_cast<float>(s.launchRotationSPL);
    tableHigh = static_cast<float>(s.tablePlane_Pos_Z);
    ball_R = static_cast<float>(s.ball_R) * 0.5f;
    ballPosition = position;
}

bool BallLauncherView::BeginTouch(float x, float /*y*/) {
    if (IsOpenUI || !IsReadyLaunch || !control_.level.IsCompleteUpTarget) return false;
    GameEvents::Send(GlobalEventType::Guide_MainUI_Show, false);
    isTouch = true;
    moveX = x;
    return true;
}

void BallLauncherView::HoldTouch(float x, float /*y*/) {
    if (!isTouch) return;
    float range = static_cast<float>(ConfigMgr::Instance().settingConfig.pmt_moveRange);
    float newX = RotationSPL * ((x - moveX) / std::max(1.0f, screenWidth)) + ballPosition.x;
    if (std::fabs(newX) > range) newX = newX > 0 ? range : -range;
    ballPosition.x = newX;
    moveX = x;
}

bool BallLauncherView::EndTouch(float /*x*/, float /*y*/) {
    if (!isTouch) return false;
    isTouch = false;
    if (!ballPointConfig) return false;
    // Ball control turns the launch down while one is under way; the ball then stays loaded.
    if (!control_.LaunchBall(ballPosition, ballPointConfig->id, launchBallType)) return false;
    IsReadyLaunch = false;
    CanLaunch = false;
    if (launchBallType == BallType::ColorBall || launchBallType == BallType::ExplodeBall) {
        control_.player.AddLaunchCount();
    }
    return true;
}

void BallLauncherView::LoadLaunchBall(const BallPointConfig& row) {
    ballPointConfig = &row;
    ballPosition = Vector3(position.x, control_.GetBallScale(row.id) * ball_R + tableHigh, position.z);
    ShowLaunchBall(true);
    IsReadyLaunch = true;
}

void BallLauncherView::ShowLaunchBall(bool show) {
    if (!control_.level.IsCompleteUpTarget) return;
    CanLaunch = show;
}

void BallLauncherView::SetToolBall(BallType kind) {
    launchBallType = kind;
    if (kind == BallType::ColorBall || kind == BallType::ExplodeBall) {
        control_.level.effects.push_back(EffectDefine::Boom);
        ShowLaunchBall(true);
    }
}

void BallLauncherView::ChanageTable(int count) {
    auto& rows = ConfigMgr::Instance().dicTableLengtht;
    if (rows.empty()) return;
    int last = rows.rbegin()->first;
    tableLengthId = std::clamp(count, rows.begin()->first, last);
}

}  // namespace Proj_pemto::Ball
