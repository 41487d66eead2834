#pragma once
// MainFun_2UI: the window on which the water-sort puzzle is played: the board of cups, the
// level title, undo (free and by video), the extra cup, restart, skins, settings, the daily
// challenge entry and exit, and a hidden developer panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace DwPuzzle {

class CupItem;

class MainFun_2UI : public GameFrame::BaseUI {
public:
    MainFun_2UI();

    void RefreshLevelMapUseItem(const engine::BoxArray* args = nullptr);
    void RefreshLevelInfo(const engine::BoxArray* args = nullptr);
    void RefreshBgSkin(const engine::BoxArray* args = nullptr);
    void ClickCup(const std::shared_ptr<CupItem>& cupItem);
    void btnRestart_Click();
    void btnRevocation_Click();
    void btnAddCup_Click(bool) {}
    void imgRevADIcon_Click(bool) {}
    void btnAddCup_PlayCallBack(bool isSuc);
    void imgRevADIcon_PlayCallBack(bool isSuc);
    void btnOk_Click();
    void btnBackMenu_Click();
    // True while the board is being built.
    bool IsBuilding() const { return building_; }

    engine::Ref<engine::UI::Text> texLevel;
    engine::Ref<engine::GameObject> objMiddle, objTest, objRevAD, objAddCupPare, objTop, objChallenge, objTip;
    engine::Ref<engine::UI::InputField> testInputF, testSpeedRatio;
    engine::Ref<engine::GameObject> CupItemTemplate;
    engine::Ref<engine::UI::Text> textRevoNum, texRvoADNum;
    engine::Ref<engine::UI::Image> imgAddCupGray, imgBG, addBtnMask;
    engine::Ref<engine::GameObject> btnEnterChallenge, btnExitChallenge;
    float time = 0;

    REFLECT(MainFun_2UI, "DwPuzzle.UI.MainMenu.MainFun_2UI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    static engine::Routine BuildRoutine(std::shared_ptr<MainFun_2UI> self);
    static engine::Routine SpeedUpRoutine();
    static engine::Routine WaitPreload(std::shared_ptr<MainFun_2UI> self);
    void Tick();
    void AddOneCupToLast();
    void HideAllLine();
    void SetLayoutGroups(bool enabled);
    std::shared_ptr<CupItem> MakeCup(const engine::Ref<engine::Transform>& row, const std::string& water, int waterNum);
    void ReportBuildStart();
    // Stands the board's used rows where the view's rows have their middle.
    void CentreRows(int rows);
    // Scales and places the board so its used rows fill the play area between the top bar and the
    // bottom buttons, as wide as the screen allows, with room above for a lifted cup.
    void FitBoard(int rows);
    int updateId_ = -1;
    // The rows' heights as the view places them (for a board of every row), read at the first build.
    std::vector<float> rowY_;
    bool building_ = false;
    engine::Vector3 lastMouse_;
};

}  // namespace DwPuzzle
