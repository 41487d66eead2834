#pragma once
// Windows of the factory floor's main screen: the stall level-up window (StallUpdateUI), the
// lock window (LockUI) that blocks the player during the stall group's scripted sequence, the
// gold info window with its unit rows, the language logo and the drag-announcing scroll list.
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class LockUI : public GameFrame::BaseUI {
public:
    LockUI() { UINode = GameFrame::EUINode::UIMessage; }
    REFLECT(LockUI, "Proj_Gearloft.UI.LockUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI

namespace Proj_Gearloft::UI::MainMenu {

class StallUpdateUI : public GameFrame::BaseUI {
public:
    StallUpdateUI() { UINode = GameFrame::EUINode::UIWindow; }

    int32_t levelUP1 = 1, levelUP2 = 10, levelUP3 = 25, levelUPMax = -1;
    int32_t bat = 1;
    static constexpr const char* updateBat = "update";
    engine::Ref<engine::GameObject> objUpdateArea, objUpdateListGroup;
    engine::Ref<engine::UI::Toggle> toggleUp1, toggleUp2, toggleUp3, toggleUpMax;
    engine::Ref<engine::UI::Text> texttoggleUp1, texttoggleUp1mask, texttoggleUp2, texttoggleUp2mask, texttoggleUp3,
        texttoggleUp3mask, texttoggleUpMax, texttoggleUpMaxmask, textStallUpValue;
    engine::Ref<engine::UI::Button> btnStallUp, btnAutoUpdateBack;

    void InitializeComponent() override;
    void Dispose() override;
    // Acts on the toggle that turned on; a toggle turning off changes nothing.
    void ToggleChange(bool show, int32_t size, const engine::Ref<engine::UI::Text>& on, const engine::Ref<engine::UI::Text>& off);
    void btnAutoUpdateBack_Click();

    REFLECT(StallUpdateUI, "Proj_Gearloft.UI.MainMenu.StallUpdateUI", GameFrame::BaseUI)

private:
    void Stall_LevelUpOver(const engine::BoxArray* args);
    bool subscribed_ = false;
};

}  // namespace Proj_Gearloft::UI::MainMenu

namespace Proj_Gearloft::UI::GoldInfoUI {

class GoldInfoItem : public std::enable_shared_from_this<GoldInfoItem> {
public:
    engine::Ref<engine::GameObject> objInfo;
    engine::Ref<engine::UI::Text> textGoldInfo, textGoldValue, textDes;
    int32_t number = 0;
    std::string info;
    std::function<void(GoldInfoItem&)> onClick;

    void Bind(const engine::Ref<engine::GameObject>& cell);
    void SetData(int32_t number, const std::string& info);
    void Refresh();
    void self_Click();
    // The conversion text of a unit of 10^n: "1<unit>=1000<unit below>".
    static std::string ConversionText(int32_t n);
};

class GoldInfoUI : public GameFrame::BaseUI {
public:
    GoldInfoUI() { UINode = GameFrame::EUINode::UIWindow; }
    engine::Ref<engine::GameObject> objGoldInfo, contentGoldInfo, GoldInfoItemTemplate;
    engine::Ref<engine::UI::Text> textTip, textGold;
    engine::Ref<engine::UI::Image> imgGoldIcon;
    engine::Ref<engine::UI::Button> btnBack;
    tsl::ordered_map<int32_t, std::string> dicBigNumber;
    std::vector<std::shared_ptr<GoldInfoItem>> items;

    void InitializeComponent() override;
    void LoadData();
    void btnBack_Click();

    REFLECT(GoldInfoUI, "Proj_Gearloft.UI.GoldInfoUI.GoldInfoUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI::GoldInfoUI

namespace Proj_Gearloft::UI {

// Picks the logo picture of the current language for the image on its object. A view names the
// five pictures by sprite ("imgEN": "logo_en").
class LangImgLogo : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> imgZH_CN, imgZH_TW, imgEN, imgJA, imgKO;
    void Apply();
    // Lets views set the five pictures by sprite name. Idempotent.
    static void RegisterViewFields();
    REFLECT(LangImgLogo, "Proj_Gearloft.UI.LangImgLogo", void)

protected:
    void Awake() override { Apply(); }
};

// A scroll list that announces "ScrollVIewDrag" when the player starts dragging it.
class ScrollVIewDrag : public engine::UI::ScrollRect {
public:
    void OnBeginDrag(engine::UI::PointerEventData& eventData) override;
    REFLECT(ScrollVIewDrag, "Proj_Gearloft.UI.ScrollVIewDrag", engine::UI::ScrollRect)
};

}  // namespace Proj_Gearloft::UI
