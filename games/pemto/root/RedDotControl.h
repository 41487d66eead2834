#pragma once
// RedDotControl: the ball game's badge controller and its city-game tips. Badges
// (RedDotItemBase) register themselves when they wake and are re-checked once a second of game
// time; tips advertising the sister city game are queued, the newest shown at once and the
// oldest shown again each time the rotation interval passes.
//
//   RedDotControl::I().AddNeltTip(NeltTipType::LevelUnlockMap);
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Sprite.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_pemto::Player {
class PlayerManager;
}

namespace Proj_pemto {

enum class NeltTipType { LevelUnlockMap = 0, GetGold = 1 };
std::string NeltTipTypeName(NeltTipType type);

// One city-game tip. Every tip shows on the main window's one tip icon, so the last shown wins
// and a tip's hide timer hides the icon whatever it shows then.
class TipIItemBase : public std::enable_shared_from_this<TipIItemBase> {
public:
    void Init(NeltTipType type);
    // Pops the icon's parent in and starts the hide timer unless one runs.
    void Show();
    // Cancels the hide timer and hides the icon's parent.
    void Stop();

    NeltTipType type = NeltTipType::LevelUnlockMap;
    std::string showIcon;
    float showTime = 0;
    engine::Ref<engine::GameObject> uiRoot;
    std::optional<int> UpdateId;
};

namespace RedDot {

using Proj_pemto::NeltTipType;

enum class DetectType { Update = 0, PerSecond = 1, Message = 2 };

class RedDotItemBase;

class RedDotControl : public GameFrame::ControlBase<RedDotControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // Whether OnInit has made the badge list (badges waking before that stay unregistered).
    bool Started() const { return started_; }
    void AddItem(const engine::Ref<RedDotItemBase>& item);
    void RemoveItem(const engine::Ref<RedDotItemBase>& item);
    void RefreshRedDot(const engine::BoxArray* obj = nullptr);
    void InitRedDot(DetectType type);
    void AddNeltTip(NeltTipType type);

    const engine::Ref<engine::Sprite>& DefaultSprite() const { return defaultSprite_; }
    void SetDefaultSprite(engine::Ref<engine::Sprite> sprite) { defaultSprite_ = std::move(sprite); }

    bool activeUpdate = false;
    std::vector<engine::Ref<RedDotItemBase>> redDotItemBases;
    DetectType detectType = DetectType::PerSecond;
    float updateTimer = 0;
    std::shared_ptr<Player::PlayerManager> playerMgr;
    std::deque<std::shared_ptr<TipIItemBase>> NeltTips;
    float NeltTipsLoopTime = 0;
    float NeltTipsLoopTimer = 0;
    // Id of the one-shot timer that brings the gold tip; empty once fired or when none was set.
    std::optional<int> goldTipTimer;

private:
    void InitNeltTips();
    void UpdateNeltTip(float dt);

    engine::Ref<engine::Sprite> defaultSprite_;
    bool started_ = false;
};

}  // namespace RedDot
}  // namespace Proj_pemto
