#pragma once
// The level maps: the world map of chapters (Brov3D_ChapterLevelUI) with its star box, the
// level grid of one chapter (Brov3D_LevelUI) with the chapter's box, the box button both use
// (TransureBoxItem), the box reward window (Brov3D_BoxUI) and its reward cell (BoxProp).
// A box is paid by ChapterAndLevelCtr::OpenTreasureBox, which checks its state again, marks it
// opened and saves before the box window shows what it gave.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterState.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/ui/Brov3D_Windows.h"

namespace Proj_Brov3D {

// The box button of a map: closed, open and glowing looks, its row and state.
class TransureBoxItem : public engine::Behaviour {
public:
    TransureBoxItem() = default;
    TransureBoxItem(const TransureBoxItem& other)
        : engine::Behaviour(other), mBoxOpen(other.mBoxOpen), mBoxClose(other.mBoxClose), mEffect(other.mEffect) {}

    void SetBoxState(BOXSTATE state, const TreasureBoxConfig& config);
    void OpenBox();
    void onClick();
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Ref<engine::GameObject> mBoxOpen;
    engine::Ref<engine::GameObject> mBoxClose;
    engine::Ref<engine::GameObject> mEffect;
    BOXSTATE State = BOXSTATE::LOCK;
    TreasureBoxConfig Config;
    std::function<void(TransureBoxItem&)> click;

    REFLECT(TransureBoxItem, "Proj_Brov3D.TransureBoxItem", void)

protected:
    void Start() override;

private:
    bool wired_ = false;
};

// One reward of the box window: icon and count.
class BoxProp : public engine::Behaviour {
public:
    BoxProp() = default;
    BoxProp(const BoxProp& other) : engine::Behaviour(other), mPropIcon(other.mPropIcon), mTxtNum(other.mTxtNum) {}

    void SetPropNum(int num);
    void SetPorpIcon(const std::string& imgSprite, const std::string& imgAtals);
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Ref<engine::UI::Image> mPropIcon;
    engine::Ref<engine::UI::Text> mTxtNum;

    REFLECT(BoxProp, "Proj_Brov3D.BoxProp", void)
};

class Brov3D_ChapterLevelUI : public Brov3DWindow {
public:
    Brov3D_ChapterLevelUI() { UINode = GameFrame::EUINode::UIStory; }
    void Refresh() override;
    void RefreshViewPlayerData();
    void RefreshView();
    void RefreshMapBox();
    void RefreshStarProgress();
    void HandleMapClick(int index);
    void OnBoxBtnClick(TransureBoxItem& box);

    std::vector<engine::Ref<ChapterState>> chapterStates;
    bool mInitChapter = false;
    int selectChapter = 0;
    int mProgressEndValue = 0;
    engine::Tween scrollTween;

    REFLECT(Brov3D_ChapterLevelUI, "Proj_Brov3D.Game.Brov3D_ChapterLevelUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void ShowViewAD();
    engine::Ref<TransureBoxItem> Box() const;
    bool boxWired_ = false;
};

// One level of the chapter's grid.
class LevelItem : public GameFrame::BaseItem {
public:
    void SetData(LEVELSTATE state, int level, int starNum);
    void Refresh() override;
    void Dispose() override;

    std::function<void(LevelItem&)> onClick;
    int LevelId = 0;
    LEVELSTATE mState = LEVELSTATE::LOCK;
    int mStarNum = 0;
    std::array<engine::Ref<engine::GameObject>, 3> mStarGo;

protected:
    void Awake() override;

private:
    void RefreshData();
    void UpdateState();
};

// Opened with [the chapter's ChapterConfig row].
class Brov3D_LevelUI : public Brov3DWindow {
public:
    Brov3D_LevelUI() { UINode = GameFrame::EUINode::UIStory; }
    void Refresh() override;
    void Dispose() override;
    void OnLevelItemClick(LevelItem& cell);
    void OnBtnStarBoxClick(TransureBoxItem& box);

    int mChapterNum = 0;
    int mLevelNum = 0;
    std::vector<std::shared_ptr<LevelItem>> levelItems;
    ChapterConfig mChapterConfig;
    TreasureBoxConfig mBoxConfig;
    int mChapterStarNum = 0;

    REFLECT(Brov3D_LevelUI, "Proj_Brov3D.Game.Brov3D_LevelUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;

private:
    engine::Ref<TransureBoxItem> Box() const;
    bool boxWired_ = false;
    bool picking_ = false;
};

// Shows what an opened box gave (paid before it opens) and pays the rest of the video multiple
// once for a watched video. Opened with [the TreasureBoxConfig row].
class Brov3D_BoxUI : public Brov3DWindow {
public:
    Brov3D_BoxUI() { UINode = GameFrame::EUINode::UIStory; }
    void Refresh() override;
    void AddBoxReward(const TreasureBoxConfig& config, int times);
    void OnBtnBoxVideoClick(bool canShow);
    void OnBtnBoxVideoCallBack(bool watched);

    std::string reportKey;
    TreasureBoxConfig mBoxConfig;

    REFLECT(Brov3D_BoxUI, "Proj_Brov3D.Game.Brov3D_BoxUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;

private:
    bool videoPending_ = false;
    bool videoPaid_ = false;
    std::vector<engine::Ref<engine::GameObject>> propCopies_;
};

// Claims a CANOPEN box through the chapter controller and opens the box window; a LOCK box shows
// "UI.Chapter.UnreachCondition"; an OPENED one does nothing. True when the box was paid.
bool ClaimMapBox(TransureBoxItem& box, int chapterStars);

}  // namespace Proj_Brov3D
