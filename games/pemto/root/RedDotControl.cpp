/*
 * Drives two kinds of hint in the ball game: red-dot badges and short tips on the main screen.
 * Badges register themselves, and RefreshRedDot has each one check and show itself, at a pace set
 * by detectType. Tips wait in a queue; UpdateNeltTip shows the front one at a fixed interval and
 * moves it to the back, while AddNeltTip shows a new one at once. Timer and texture callbacks hold
 * weak pointers, so they neither keep the objects alive nor touch released ones.
 */
#include "games/pemto/root/RedDotControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/RedDotItemBase.h"

namespace Proj_pemto {

namespace {

std::shared_ptr<GameFrame::TimeModule> Timers() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>();
}

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

}  // namespace

std::string NeltTipTypeName(NeltTipType type) {
    // A type other than GetGold is named LevelUnlockMap.
    return type == NeltTipType::GetGold ? "GetGold" : "LevelUnlockMap";
}

// Must run before Show, which does nothing without uiRoot. The root comes from mainTipDisplay()
// for each tip, so tips share one place on the screen.
void TipIItemBase::Init(NeltTipType tipType) {
    type = tipType;
    showIcon = tipType == NeltTipType::LevelUnlockMap ? "nelkIton" : "icon_gold_nelt";
    showTime = Settings().Nelt_ShowTipTime;
    uiRoot = PemtoWindows::mainTipDisplay();
}

void TipIItemBase::Show() {
    if (!uiRoot) return;
    // The parent of uiRoot is what gets scaled and switched on or off; uiRoot only carries the
    // picture. The parent grows from nothing to full size in 0.3 seconds.
    auto parent = uiRoot->transform()->parent();
    if (parent) {
        parent->SetLocalScale(engine::Vector3(0, 0, 0));
        engine::Tween::Scale(parent, 1.0f, 0.3f);
    }
    GameFrame::UIExtension::SetSprite(uiRoot->GetComponent<engine::UI::Image>(), showIcon, "PublickIcon", true);
    if (parent) parent->gameObject()->SetActive(true);
    // A tip shown again while its hide timer runs keeps that timer, so it still disappears at the
    // time set by the earlier Show.
    if (UpdateId) return;
    auto timers = Timers();
    if (!timers) return;
    std::weak_ptr<TipIItemBase> weak = weak_from_this();
    UpdateId = timers->AddVorixTimer(showTime, true, engine::Action<>([weak] {
                                         if (auto self = weak.lock()) {
                                             // The one-shot timer is spent: nothing left to cancel.
                                             self->UpdateId.reset();
                                             self->Stop();
                                         }
                                     }));
}

void TipIItemBase::Stop() {
    if (!uiRoot) return;
    // Cancelling matters when Stop comes early: a timer left running would later hide the shared
    // display while another tip is using it.
    if (UpdateId) {
        if (auto timers = Timers()) timers->RemoveVorixTimer(*UpdateId);
        UpdateId.reset();
    }
    if (auto parent = uiRoot->transform()->parent()) parent->gameObject()->SetActive(false);
}

namespace RedDot {

void RedDotControl::OnInit() {
    // Updates stay off until the tip queue and its interval are set, and are switched on again at
    // the end.
    activeUpdate = false;
    playerMgr = Player::PlayerControl::I().playerMgr;
    redDotItemBases.clear();
    started_ = true;
    // The badge picture arrives later; badges that wake before it show only their own.
    std::weak_ptr<RedDotControl> weak = Shared();
    GameFrame::LoadHelper::LoadTexture("img_reddot", [weak](int, engine::Ref<engine::Texture2D> texture) {
        auto self = weak.lock();
        // If the texture fails to load, the default badge picture stays unset.
        if (!self || !texture) return;
        self->defaultSprite_ = engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            engine::Vector2(0.5f, 0.5f), texture->name());
    });
    InitNeltTips();
    activeUpdate = true;
}

void RedDotControl::InitNeltTips() {
    NeltTips.clear();
    NeltTipsLoopTimer = 0;
    NeltTipsLoopTime = Settings().Nelt_TipsLoopTime;
    // While the collection is closed the queue stays empty and no gold timer starts. A tip can
    // still be added through AddNeltTip.
    if (!Player::PlayerControl::I().Data().IsOpenGameCollection_Nelk3D) return;
    const float remain =
        static_cast<float>(GameFrame::UserDataPrefs::GetInt(GameCollectionConst::nelt3D_pemto_RemainTime, 0));
    // The longer wait wins. With a loop time of 30 and 120 remaining, the first gold tip comes
    // after 120; with nothing saved, remain is 0 and it comes after 30.
    const float delay = std::max(NeltTipsLoopTime, remain);
    GameFrame::CLog::LogByColor(engine::Color::green(), "城市养成可以最低获得到的金币时间: " + engine::cs::ToString(delay));
    auto timers = Timers();
    if (!timers) return;
    std::weak_ptr<RedDotControl> weak = Shared();
    goldTipTimer = timers->AddVorixTimer(delay, true, engine::Action<>([weak] {
                                             auto self = weak.lock();
                                             // started_ guards against a callback that arrives
                                             // after OnDispose while something else still holds
                                             // the control.
                                             if (!self || !self->started_) return;
                                             self->goldTipTimer.reset();
                                             self->AddNeltTip(NeltTipType::GetGold);
                                         }));
}

void RedDotControl::Updata(float, float) {
    if (!activeUpdate) return;
    // Uses the engine's frame time and ignores the two values passed in.
    const float dt = engine::Time::deltaTime();
    updateTimer += dt;
    UpdateNeltTip(dt);
    switch (detectType) {
        case DetectType::PerSecond:
            if (updateTimer >= 1.0f) {
                // Resets to zero instead of subtracting one, so the excess is dropped: a check at
                // 1.02 seconds starts the next count from 0, not 0.02.
                updateTimer = 0;
                RefreshRedDot();
            }
            break;
        case DetectType::Update:
            RefreshRedDot();
            break;
        // Nothing is refreshed by the frame in this mode; badges change when RefreshRedDot is
        // called. The tips above still rotate.
        case DetectType::Message:
            break;
    }
}

void RedDotControl::UpdateNeltTip(float dt) {
    NeltTipsLoopTimer += dt;
    if (!(NeltTipsLoopTimer > NeltTipsLoopTime)) return;
    NeltTipsLoopTimer = 0;
    if (NeltTips.empty()) return;
    // Tips are rotated, not used up: a queue of A, B shows A and becomes B, A. A single tip
    // therefore comes back at each interval.
    auto tip = NeltTips.front();
    NeltTips.pop_front();
    tip->Show();
    NeltTips.push_back(tip);
}

void RedDotControl::OnDispose() {
    activeUpdate = false;
    started_ = false;
    // Timers are cancelled before the queue is cleared, because the tips hold the ids needed to
    // cancel them.
    if (auto timers = Timers()) {
        if (goldTipTimer) timers->RemoveVorixTimer(*goldTipTimer);
        for (const auto& tip : NeltTips)
            if (tip->UpdateId) timers->RemoveVorixTimer(*tip->UpdateId);
    }
    goldTipTimer.reset();
    NeltTips.clear();
    redDotItemBases.clear();
    playerMgr.reset();
    ClearInstance();
}

void RedDotControl::AddItem(const engine::Ref<RedDotItemBase>& item) {
    if (item.IsNull()) return;
    // Duplicates are not filtered. An item added twice is checked twice per refresh and needs two
    // RemoveItem calls.
    redDotItemBases.push_back(item);
    GameFrame::CLog::LogByColor(engine::Color::green(), "有红点注册: " + item->gameObject()->name());
}

void RedDotControl::RemoveItem(const engine::Ref<RedDotItemBase>& item) {
    if (item.IsNull()) return;
    auto it = std::find_if(redDotItemBases.begin(), redDotItemBases.end(),
                           [&](const engine::Ref<RedDotItemBase>& r) { return r.get() == item.get(); });
    if (it != redDotItemBases.end()) redDotItemBases.erase(it);
    GameFrame::CLog::LogByColor(engine::Color::green(), "有红点退出: " + item->gameObject()->name());
}

void RedDotControl::RefreshRedDot(const engine::BoxArray*) {
    // A check may open or close windows, so the walk runs over a copy.
    const auto items = redDotItemBases;
    for (const auto& item : items) {
        // An earlier item's check may have destroyed this one, and the copied list would still
        // contain it.
        if (!item || !item->gameObject()) continue;
        item->CheackRedDot();
        item->ShowRedDot();
    }
}

void RedDotControl::InitRedDot(DetectType type) {
    activeUpdate = true;
    detectType = type;
}

void RedDotControl::AddNeltTip(NeltTipType type) {
    GameFrame::CLog::LogByColor(engine::Color::green(), "有提示被注册: " + NeltTipTypeName(type));
    auto tip = std::make_shared<TipIItemBase>();
    tip->Init(type);
    // Stop hides the shared display, so it must come before the new tip's Show; in the other order
    // the new tip would vanish at once. The new tip joins the queue only after this loop.
    for (const auto& queued : NeltTips) queued->Stop();
    tip->Show();
    NeltTips.push_back(tip);
    // Gives the new tip a full interval before the rotation shows the next one.
    NeltTipsLoopTimer = 0;
}

}  // namespace RedDot
}  // namespace Proj_pemto
