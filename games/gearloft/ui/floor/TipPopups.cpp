/*
 * Fills the tip dialogs and description popups from their opening arguments, and closes them on a
 * click. Each window does its setup in InitializeComponent: it finds its parts, binds its buttons
 * and sets its texts. The one-button dialog runs its callback, plays a closing animation, waits,
 * sends "TipUI_Close" and only then closes. The two-button dialog closes right after the chosen
 * callback. The item and help popups translate their texts through Lang, and the item popup also
 * has its text box measured again.
 */
#include "games/gearloft/ui/floor/TipPopups.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::UI {

namespace {

// W must derive from BaseUI, since the locked pointer is cast down to it without a check. The
// window is held weakly, so a click after its end does nothing.
template <class W>
void Bind(const engine::Ref<engine::UI::Button>& button, W* window, void (W::*method)()) {
    if (!button) return;
    std::weak_ptr<GameFrame::BaseUI> weak = window->weak_from_this();
    button->onClick += [weak, method] {
        if (auto self = std::static_pointer_cast<W>(weak.lock())) (self.get()->*method)();
    };
}

// The search resumes at the spot of the erase, so neighbouring matches go too: "a\n\nb" becomes
// "a\nb" and then "ab". The pattern must not be empty, as the loop would never end.
void RemoveAll(std::string& text, const std::string& what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again: "_" to "__" turns "a_b" into "a__b" and stops. The pattern must not be empty
// here either.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

}  // namespace

void TipOneClickUI::InitializeComponent() {
    textTip = Get<engine::UI::Text>("textTip");
    objTip = Get("objTip");
    btnOKClick = Get<engine::UI::Button>("btnOKClick");
    Bind(btnOKClick, this, &TipOneClickUI::OnOK);
    tips = GetArg<std::string>(0);
    tipAnimaIn = GetArg<TipAnima>(1);
    tipAnimaOut = GetArg<TipAnima>(2);
    if (textTip) textTip->SetText(tips);
    if (objTip) TipControl::PlayTipAnima(objTip->transform(), tipAnimaIn, ShowUIType::ShowIn, TipControl::animaInTime());
}

void TipOneClickUI::OnOK() {
    // The window stays up during its closing animation, so a second press must neither repeat the
    // callback nor start a second close.
    if (closing_) return;
    closing_ = true;
    if (OKClick) OKClick();
    (void)TipUI_PlayCloseAnima(TipControl::animaOutTime());
}

engine::Task<> TipOneClickUI::TipUI_PlayCloseAnima(float playTime) {
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (objTip) TipControl::PlayTipAnima(objTip->transform(), tipAnimaOut, ShowUIType::ShowOut, TipControl::animaInTime());
    co_await engine::Delay(playTime);
    // The window may be destroyed during the delay. From here on it is reached through the locked
    // pointer, and if it is gone no message is sent.
    auto self = weak.lock();
    if (!self) co_return;
    GameFrame::MsgDispatcher::SendMessage("TipUI_Close");
    self->CloseSelf();
}

void TipTwoClickUI::InitializeComponent() {
    textTip = Get<engine::UI::Text>("textTip");
    objTip = Get("objTip");
    btnOKClick = Get<engine::UI::Button>("btnOKClick");
    btnBackClick = Get<engine::UI::Button>("btnBackClick");
    Bind(btnOKClick, this, &TipTwoClickUI::OnOK);
    Bind(btnBackClick, this, &TipTwoClickUI::OnBack);
    tips = GetArg<std::string>(0);
    tipAnimaIn = GetArg<TipAnima>(1);
    tipAnimaOut = GetArg<TipAnima>(2);
    if (textTip) textTip->SetText(tips);
}

// Both buttons share done_, so the first press decides and the other button's callback can no
// longer run. The flag is set before the callback so that a press arriving from inside it is
// ignored as well.
void TipTwoClickUI::OnOK() {
    if (done_) return;
    done_ = true;
    if (OKClick) OKClick();
    CloseSelf();
}

void TipTwoClickUI::OnBack() {
    if (done_) return;
    done_ = true;
    if (BackClick) BackClick();
    CloseSelf();
}

void ItemDesUI::InitializeComponent() {
    TittleText = Get<engine::UI::Text>("TittleText");
    DesText = Get<engine::UI::Text>("DesText");
    Close = Get<engine::UI::Button>("Close");
    ItemIcon = Get<engine::UI::Image>("ItemIcon");
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Bound before the item is checked, so the window can be closed even when it was opened
    // without an item.
    if (Close) Close->onClick += [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
    auto item = GetArg<std::shared_ptr<ItemsConfig>>(0);
    if (!item) {
        GameFrame::CLog::Error("ItemDesUI: 没有道具参数");
        return;
    }
    std::string title = GameFrame::Lang(item->name.key).Value();
    // The comparison is between translated texts and not keys, so an item whose name reads the
    // same as that entry takes the name of the car with its own id. Without such a car the title
    // stays as it is.
    if (title == GameFrame::Lang("Item/name/7001").Value()) {
        auto& cars = ConfigMgr::Instance().dicCarType;
        if (auto car = cars.find(item->id); car != cars.end() && car->second) title = GameFrame::Lang(car->second->name.key).Value();
    }
    std::string des = GameFrame::Lang(item->des.key).Value();
    // Line breaks stored in the text are dropped, so they do not show in the text box.
    RemoveAll(des, "\r");
    RemoveAll(des, "\n");
    if (TittleText) TittleText->SetText(title);
    if (DesText) DesText->SetText(des);
    // An item without an atlas of its own takes its icon from "PublickIcon".
    if (ItemIcon) GameFrame::UIExtension::SetSprite(ItemIcon, item->icon, item->atlas.empty() ? "PublickIcon" : item->atlas, false);
    if (auto update = GameFrame::UpdateManager::Instance()) {
        // The routine receives the pointer as a weak one, so a pending layout pass does not keep a
        // closed window alive.
        update->StartCoroutine(RefreshLayout(std::static_pointer_cast<ItemDesUI>(shared_from_this())));
    }
}

// The text box is measured again with its final text: its size fitter off for a frame, then on.
engine::Routine ItemDesUI::RefreshLayout(std::weak_ptr<ItemDesUI> weak) {
    co_await engine::WaitForEndOfFrame{};
    auto self = weak.lock();
    if (!self || !self->DesText) co_return;
    auto fitter = self->DesText->gameObject()->GetComponent<engine::UI::ContentSizeFitter>();
    if (!fitter) co_return;
    fitter->SetEnabled(false);
    // The strong reference is given up before the wait, so the window can be destroyed during that
    // frame; the next step checks both the window and the fitter again.
    self.reset();
    co_await engine::WaitForEndOfFrame{};
    if (weak.lock() && fitter) fitter->SetEnabled(true);
}

std::pair<std::string, std::string> DesUI::HelpText(const std::string& key) {
    auto& dic = ConfigMgr::Instance().dicDes;
    auto row = dic.find(key);
    if (row == dic.end() || !row->second) {
        GameFrame::CLog::Error("DesUI: 没有帮助说明 " + key);
        return {};
    }
    std::string des = GameFrame::Lang(row->second->des.key).Value();
    // Underscores in the help text stand for indentation or gaps: each becomes one full-width
    // space, so "__Text" starts with two of them.
    ReplaceAll(des, "_", "\u3000");
    return {GameFrame::Lang(row->second->tittle.key).Value(), des};
}

void DesUI::InitializeComponent() {
    TittleText = Get<engine::UI::Text>("TittleText");
    DesText = Get<engine::UI::Text>("DesText");
    Close = Get<engine::UI::Button>("Close");
    if (viewObject) {
        auto canvas = viewObject->GetComponent<engine::UI::Canvas>();
        if (!canvas) canvas = viewObject->AddComponent<engine::UI::Canvas>();
        if (!viewObject->GetComponent<engine::UI::GraphicRaycaster>()) viewObject->AddComponent<engine::UI::GraphicRaycaster>();
        // The popup sorts on its own in the "Top" layer at order 15, independent of where its
        // parent canvas stands.
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("Top");
        canvas->sortingOrder = 15;
    }
    // An unknown key yields two empty strings, so the window still opens, with blank texts and a
    // working close button.
    auto [title, des] = HelpText(GetArg<std::string>(0));
    if (TittleText) TittleText->SetText(title);
    if (DesText) DesText->SetText(des);
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (Close) Close->onClick += [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::TipOneClickUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::TipTwoClickUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::ItemDesUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::DesUI)
