#pragma once
// AddupLoginUI: the cumulative login: one AddUpLoginItem per table row on a progress track,
// the next milestone advertised, one claim a day through the controller.
//
// The track fills to 0.1825 + 0.637 x k / (n - 1) for the next row k of n; a table of one row
// fills to 1 (there is no span to divide), and so does a finished table.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::UI::MainMenu {

class AddUpLoginItem : public GameFrame::BaseItem {
public:
    std::shared_ptr<RewardConfig> config;
    int32_t loginId = 0;
    int32_t effect_Item_Num = 0;
    engine::Ref<engine::UI::Image> bg, imgQuality, imgCar, imgicon, imgGet, imgTarget;
    engine::Ref<engine::UI::Text> textCount;

    void SetData(int32_t id, const std::shared_ptr<RewardConfig>& reward);
    void Refresh(int32_t targetLoginID);
    void Dispose() override;

protected:
    void InitializeComponent() override;
};

class AddupLoginUI : public GameFrame::BaseUI {
public:
    AddupLoginUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::ScaleOut;
    }
    std::vector<std::shared_ptr<MainMenu::AddUpLoginItem>> items;
    static constexpr float proMin = 0.1825f;
    static constexpr float proMax = 0.8195f;
    std::vector<int32_t> effect_hints_num;
    int32_t effect_bg_num = 0;
    engine::Ref<engine::UI::Text> textTip, textDes, textNext;
    engine::Ref<engine::UI::Image> imgIcon, imgProgress;
    engine::Ref<engine::GameObject> objList, AddUpLoginItem, imgProgressHint;
    engine::Ref<engine::UI::Button> btnGet, btnBack;
    bool buttonsReady = false;
    // The fill the latest refresh aims at.
    float targetFill = 0;

    // Fill of the track for the next row k of n rows with L claimed.
    static float FillFor(int32_t claimed, int32_t rows);
    void Get_Click();
    void Back_Click();
    void RefreshReward();

    REFLECT(AddupLoginUI, "Proj_Gearloft.UI.MainMenu.AddupLoginUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void OnRefreshInfo(const engine::BoxArray* args);
    static engine::Routine RefreshRoutine(std::weak_ptr<AddupLoginUI> weak);
    void DisposeAll();
};

}  // namespace Proj_Gearloft::UI::MainMenu
