#pragma once
// The tip dialogs and description popups: TipOneClickUI (one OK button), TipTwoClickUI (OK and
// back), ItemDesUI (an item's title, text and icon) and DesUI (a help text looked up by key,
// usually the opening window's class name).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/ui/floor/TipControl.h"

namespace Proj_Gearloft::UI {

class TipOneClickUI : public GameFrame::BaseUI {
public:
    TipOneClickUI() { UINode = GameFrame::EUINode::UITip; }
    std::string tips;
    std::function<void()> OKClick;
    TipAnima tipAnimaIn = TipAnima::TipAnima_None, tipAnimaOut = TipAnima::TipAnima_None;
    engine::Ref<engine::UI::Text> textTip;
    engine::Ref<engine::GameObject> objTip;
    engine::Ref<engine::UI::Button> btnOKClick;

    void InitializeComponent() override;
    void OnOK();
    engine::Task<> TipUI_PlayCloseAnima(float playTime);
    REFLECT(TipOneClickUI, "Proj_Gearloft.UI.TipOneClickUI", GameFrame::BaseUI)

private:
    bool closing_ = false;
};

class TipTwoClickUI : public GameFrame::BaseUI {
public:
    TipTwoClickUI() { UINode = GameFrame::EUINode::UITip; }
    std::string tips;
    std::function<void()> OKClick, BackClick;
    TipAnima tipAnimaIn = TipAnima::TipAnima_None, tipAnimaOut = TipAnima::TipAnima_None;
    engine::Ref<engine::UI::Text> textTip;
    engine::Ref<engine::GameObject> objTip;
    engine::Ref<engine::UI::Button> btnOKClick, btnBackClick;

    void InitializeComponent() override;
    void OnOK();
    void OnBack();
    REFLECT(TipTwoClickUI, "Proj_Gearloft.UI.TipTwoClickUI", GameFrame::BaseUI)

private:
    bool done_ = false;
};

class ItemDesUI : public GameFrame::BaseUI {
public:
    ItemDesUI() { UINode = GameFrame::EUINode::UIWindow; }
    engine::Ref<engine::UI::Text> TittleText, DesText;
    engine::Ref<engine::UI::Button> Close;
    engine::Ref<engine::UI::Image> ItemIcon;
    void InitializeComponent() override;
    static engine::Routine RefreshLayout(std::weak_ptr<ItemDesUI> weak);
    REFLECT(ItemDesUI, "Proj_Gearloft.UI.ItemDesUI", GameFrame::BaseUI)
};

class DesUI : public GameFrame::BaseUI {
public:
    DesUI() { UINode = GameFrame::EUINode::UIAlert; }
    engine::Ref<engine::UI::Text> TittleText, DesText;
    engine::Ref<engine::UI::Button> Close;
    void InitializeComponent() override;
    // The help title and text of `key` ("" and "" when the help table has no such row).
    static std::pair<std::string, std::string> HelpText(const std::string& key);
    REFLECT(DesUI, "Proj_Gearloft.UI.DesUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI
