#pragma once
// SkinUI: the skin window (cup and background tabs, random unlock for coins, a coin video on a
// cool-down); SkinItem: one skin cell; UnlockUI: the popup showing a newly unlocked skin.
#include <functional>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"

namespace DwPuzzle {

class SkinItem : public GameFrame::BaseItem, public std::enable_shared_from_this<SkinItem> {
public:
    void SetData(int number, bool owned, bool inUse, const engine::Ref<engine::Sprite>& icon);
    void RefreshItemShow();
    void RefreshSkinItem(const engine::BoxArray* args);
    void HideItem();
    void UnlockSkin();
    void UseSkin();
    void UnlockButNoUse();
    void Refresh() override { RefreshItemShow(); }
    void Dispose() override;

    int index = 0;
    bool isUnlock = false;
    bool isUse = false;
    std::function<void(int)> onClick;
    REFLECT(SkinItem, "DwPuzzle.UI.MainMenu.SkinItem", void)

protected:
    void Awake() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};

class SkinUI : public GameFrame::BaseUI {
public:
    SkinUI();
    void RefreshSkinList();
    void RefreshCoinShow();
    void RefreshBgSkin(const engine::BoxArray* args = nullptr);
    void ClickItem(int index);
    void btnRandomUnlock_Click();
    void btnAddIconAD_CallBack(bool watched);
    void Tick();
    // The unlock price of the shown kind, from the settings table.
    int UnlockPrice() const;

    float minFlyTime = 1;
    float maxFlyTime = 1.5f;
    REFLECT(SkinUI, "DwPuzzle.UI.MainMenu.SkinUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    void RefreshTab();
    void RefreshKind(bool cupKind);
    void DoCoinFlyTween(std::function<void()> end);
    int updateId_ = -1;
};

class UnlockUI : public GameFrame::BaseUI {
public:
    UnlockUI();
    void CloseSelf() override;
    REFLECT(UnlockUI, "DwPuzzle.UI.MainMenu.UnlockUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void OpenLater() override;

private:
    engine::Ref<engine::Sprite> icon_;
};

}  // namespace DwPuzzle
