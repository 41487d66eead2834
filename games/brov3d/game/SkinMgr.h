#pragma once
// SkinMgr: block skins and background themes (one id space), their unlock conditions and the
// sprite names of the ones in use. Items whose condition is met but which are not owned yet are
// "reached"; the list is rebuilt at start-up and re-checked when coins, login days, levels,
// chapters or watched videos change.
//
//   if (SkinMgr::I().GetSkinState(id) == SkinState::REACHED) SkinMgr::I().UnlockSkin(id);
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"

namespace Proj_Brov3D {

class ISkin {
public:
    virtual ~ISkin() = default;
    virtual void InitSkinData() = 0;
    virtual void UnlockSkin(int skinId) = 0;
    virtual bool HasReachUnlock() = 0;
    virtual void IsReachUnlock(SkinUnlockType unlockType) = 0;
    virtual SkinState GetSkinState(int skinId) = 0;
    virtual void ChangeSkin() = 0;
};

class SkinMgr : public GameFrame::ControlBase<SkinMgr>, public GameFrame::IControl, public ISkin {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitSkinData(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitSkinData() override;
    // Reached -> owned (an id not reached is logged and unlocked all the same).
    void UnlockSkin(int skinId) override;
    bool HasReachUnlock() override { return !ReachUnlockSkins.empty(); }
    void IsReachUnlock(SkinUnlockType unlockType) override;
    SkinState GetSkinState(int skinId) override;
    void ChangeSkin() override;
    void ChangeTheme();
    void UpdateSkinSpriteMsg();
    void UpdateThemeSpriteMsg();
    bool IsShowThemeLeaves() const;

    // Unlocks a reached item for its UnlockValue in coins and puts it in use. Refused (false,
    // nothing taken) when the item is not reached, already owned, not a coin item, or the
    // balance is short.
    bool UnlockByCoin(int skinId);
    // The unlock kind of a skin or theme row (its achievement row's type), COIN when unknown.
    static SkinUnlockType UnlockTypeOf(int unlockId);
    // The progress of an unlock kind for an item.
    static int ProgressValue(SkinUnlockType type, int itemId);

    std::vector<int> ReachUnlockSkins;
    std::vector<SkinConfig> skinConfigs;
    std::vector<ThemeConfig> themeConfigs;
    int LastSkin = -1;
    int LastTheme = 1001;
    // (SkinSpriteRes, SkinAtalsRes) of the skin in use.
    std::pair<std::string, std::string> NowSkinMsg;
    std::string mThemeName;

private:
    void GetAllReachSkinsInInit();
    bool IsOwned(int id) const;
    bool IsReached(int id) const;
    void Reach(int id);
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
