#pragma once
// SkinControl: the owned and used skins. SkinUIControl: the skin window's tab and the coin
// video's cool-down.
#include <memory>
#include <vector>

#include "engine/reflect/Box.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/dwpuzzle/DataManagers.h"

namespace DwPuzzle {

class SkinItem;

class SkinControl : public GameFrame::ControlBase<SkinControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    // The used skins, always inside 1..count (a saved number outside it reads as the default).
    int CurUseBgSkinId() const;
    void SetCurUseBgSkinId(int value);
    int CurUseCupSkinId() const;
    void SetCurUseCupSkinId(int value);
    bool IsOwned(bool cupKind, int k) const;
    // Unlocks skin k of the kind for `price` coins; false (nothing changes) without the coins or
    // when it is owned already. Uses it, reports and saves.
    bool BuySkin(bool cupKind, int k, int price);
    void SaveNow();

    std::shared_ptr<SkinManager> skinMgr;
    std::vector<int> unlockSkinIds;
    std::vector<int> lockCupSkinIds;
    std::vector<int> lockBgSkinIds;
    bool activeUpdate = true;

private:
    SkinData fallback_;
    SkinData& Record() { return skinMgr ? skinMgr->skinData : fallback_; }
    const SkinData& Record() const { return skinMgr ? skinMgr->skinData : fallback_; }
};

class SkinUIControl : public GameFrame::ControlBase<SkinUIControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;
    void PauseGame(const engine::BoxArray* args);
    void HideAllSkinItem();
    void DestorySkinItems();
    // Subtracts the whole seconds since lastTimestamp from the cool-down: time running backwards
    // counts as none, and never more than what is left.
    void CatchUpCoolDown();

    int curTimeDownSec() const;
    void SetCurTimeDownSec(int value);
    int lastTimestamp() const;
    void SetLastTimestamp(int value);
    double CurSpecTineDown() const;
    void SetCurSpecTineDown(double value);

    std::shared_ptr<SkinUIManager> skinUIMgr;
    bool IsCanClickAddCoin = true;
    bool isCupSkinListShow = true;
    std::vector<std::shared_ptr<SkinItem>> skinItems;
    bool activeUpdate = true;

private:
    SkinUIData fallback_;
    SkinUIData& Record() { return skinUIMgr ? skinUIMgr->data : fallback_; }
    const SkinUIData& Record() const { return skinUIMgr ? skinUIMgr->data : fallback_; }
};

}  // namespace DwPuzzle
