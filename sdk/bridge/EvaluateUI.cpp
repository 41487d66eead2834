/*
 * Shows the rating window and turns the player's answer into a rating call, a feedback call or a
 * plain close. ShowEvaluateUI makes the instance and fixes its layout, LoadUI builds the view and
 * binds one of two button sets, and later calls reactivate that same view. The click handlers
 * capture the instance pointer, so the view must not outlive the instance. The showing count and
 * the done flag live in GlobalData and are written out with UserDataPrefs::OnSave.
 */
#include "sdk/bridge/EvaluateUI.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/cs/Format.h"
#include "engine/cs/Parse.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewOutlets.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/EUINode.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "sdk/bridge/BridgeLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/AppUserManager.h"

namespace GameFrame {

namespace {

// An empty reference is skipped, so a view with missing nodes can still be bound and used in part.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    // The component's whole game object is switched, not just the component.
    if (c) c->gameObject()->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::UI::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The first label on the object or below it.
engine::Ref<engine::UI::Text> LabelOf(const engine::Ref<engine::UI::Button>& button) {
    // A missing button and a button without a label both give an empty reference, which SetLabel
    // accepts.
    if (!button) return {};
    auto labels = button->gameObject()->GetComponentsInChildren<engine::UI::Text>(true);
    return labels.empty() ? engine::Ref<engine::UI::Text>() : labels.front();
}

}  // namespace

// Matching is on the exact text: "2.4" gives new2Point4, while a missing, empty or unlisted value,
// "2.5" included, falls through to new2Point5.
EvaluateType EvaluateUI::ReadType() {
    std::optional<std::string> p = AppInfoManager::GetOnlineConfigParams("pingjia2020");
    if (!p || p->empty()) return EvaluateType::new2Point5;
    if (*p == "0") return EvaluateType::Close;
    if (*p == "1") return EvaluateType::old;
    if (*p == "2.4") return EvaluateType::new2Point4;
    return EvaluateType::new2Point5;
}

bool EvaluateUI::ShowEvaluateUI() {
    if (!instance_) {
        instance_ = std::make_unique<EvaluateUI>();
        // The layout is read only here, so a later change of the online parameter does not reach
        // an instance that already exists.
        instance_->evaluateType = ReadType();
    }
    EvaluateUI& ui = *instance_;
    if (ui.evaluateUIObject) {
        ui.evaluateUIObject->SetActive(true);
    } else if (!ui.LoadUI()) {
        // The instance stays although it has no view, so the next call tries LoadUI again with the
        // same layout.
        return false;
    }
    GlobalData::CheckNewDay();
    GlobalData::SetLastShowEvaluateUIDay(GlobalData::Day());
    // The count includes the showing in progress: a stored 0 becomes 1 and is reported as "open1".
    const int32_t n = GlobalData::ShowEvaluateUICount() + 1;
    GlobalData::SetShowEvaluateUICount(n);
    const std::string label = engine::cs::Format("open{0}", n);
    // Both reporters are called, but each filters on the layout, so at most one event goes out.
    ui.Report(label);
    ui.ReportNewEvaluate(label);
    if (n >= AppUserManager::MaxShowEvaluateCount) GlobalData::SetIsShowEvaluate(1);
    UserDataPrefs::OnSave();
    return true;
}

// Fails only when the template is missing or cannot be instantiated. Missing nodes are logged, and
// the window still counts as loaded.
bool EvaluateUI::LoadUI() {
    auto tmpl = engine::Resources::Load<engine::GameObject>("UI/EvaluateUI");
    auto module = GameFrameEntry::HaveModule<UIModule>();
    if (!tmpl) {
        CLog::Error("EvaluateUI: 未找到打包资源 UI/EvaluateUI");
        return false;
    }
    // Without a UI module the parent is null and the view is created outside any layer.
    engine::Ref<engine::Transform> parent = module ? module->_GetUINode(ToString(EUINode::UIMessage)) : nullptr;
    auto view = engine::GameObject::Instantiate(tmpl, parent, false, true);
    if (!view) return false;
    view->SetActive(true);
    evaluateUIObject = view;
    // A canvas scaler with a reference width of exactly 720 halves the view; another width, or no
    // scaler, leaves the scale at 1.
    float scale = 1.0f;
    if (module && module->canvas) {
        auto scaler = module->canvas->GetComponent<engine::UI::CanvasScaler>();
        if (scaler && scaler->referenceResolution.x == 720.0f) scale = 0.5f;
    }
    view->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Anchors at (0,0) and (1,1) with zero offsets tie the rect to its parent's edges, whatever
    // the parent's size.
    if (auto rt = view->transform().As<engine::RectTransform>()) {
        rt->SetAnchorMin(engine::Vector2(0, 0));
        rt->SetAnchorMax(engine::Vector2(1, 1));
        rt->SetOffsetMin(engine::Vector2(0, 0));
        rt->SetOffsetMax(engine::Vector2(0, 0));
    }
    OutletMap outlets;
    if (auto list = view->GetComponent<engine::UI::ViewOutlets>()) {
        // emplace keeps the first row when two rows share a name.
        for (const auto& row : list->rows) outlets.emplace(row.name, row.object.As<engine::GameObject>());
    }
    const bool bound = evaluateType == EvaluateType::old ? BindOld(outlets) : BindNew(outlets);
    if (!bound) CLog::Error("EvaluateUI: 评价界面缺少必要的节点, 无法完成");
    return true;
}

// Only an absent name is logged; a row whose object is empty comes back as an empty reference
// without a message.
engine::Ref<engine::GameObject> EvaluateUI::GetOutletObject(const OutletMap& objectList, const std::string& name) {
    auto it = objectList.find(name);
    if (it == objectList.end()) {
        CLog::Error("未找到对象，请在UIOutlet列表中设置:" + name);
        return {};
    }
    return it->second;
}

// Returns whether the title and the three buttons were found. The "Old" and "New" roots are
// optional, so they are tested with count, which avoids the error log and the exception at() would
// throw.
bool EvaluateUI::BindOld(const OutletMap& outlets) {
    if (outlets.count("Old")) SetShown(outlets.at("Old"), true);
    if (outlets.count("New")) SetShown(outlets.at("New"), false);
    auto title = GetComponen<engine::UI::Text>(outlets, "txtTitle");
    SetLabel(title, GameFrameWorkLang::Get(GameFrameWorkLangKey::Evaluate_Title));
    struct Choice {
        const char* name;
        GameFrameWorkLangKey text;
        void (EvaluateUI::*click)();
    };
    const Choice choices[] = {{"btnUnLike", GameFrameWorkLangKey::Evaluate_unLike, &EvaluateUI::ClickUnLike},
                              {"btnWait", GameFrameWorkLangKey::Evaluate_wait, &EvaluateUI::ClickWait},
                              {"btnGoEvaluate", GameFrameWorkLangKey::Evaluate_GoEvaluate, &EvaluateUI::ClickGoEvaluate}};
    bool complete = static_cast<bool>(title);
    for (const Choice& c : choices) {
        auto button = GetComponen<engine::UI::Button>(outlets, c.name);
        // A missing button makes the result false, but the loop goes on so that the remaining
        // buttons still work.
        complete = complete && button;
        if (!button) continue;
        SetLabel(button->gameObject()->GetComponent<engine::UI::Text>(), GameFrameWorkLang::Get(c.text));
        // The member pointer is copied because c refers to a local array that is gone by the time
        // of the click.
        auto click = c.click;
        UIExtension::AddClick(button, [this, click] { (this->*click)(); });
    }
    return complete;
}

// Sets up the first stage of the star layout: the unrated stars and the "not now" button are left
// alone, while the feedback and cancel buttons stay hidden until ClickStar gets a low rating.
bool EvaluateUI::BindNew(const OutletMap& outlets) {
    if (outlets.count("Old")) SetShown(outlets.at("Old"), false);
    if (outlets.count("New")) SetShown(outlets.at("New"), true);
    auto title = GetComponen<engine::UI::Text>(outlets, "New_title");
    auto des = GetComponen<engine::UI::Text>(outlets, "New_Des");
    SetLabel(title, GameFrameWorkLang::Get(std::string("EvaluateUI.Title")));
    SetLabel(des, GameFrameWorkLang::Get(std::string("EvaluateUI.Des")));
    NewBtnCancel = GetComponen<engine::UI::Button>(outlets, "NewBtnFasle");
    NewBtnFeedBack = GetComponen<engine::UI::Button>(outlets, "NewBtnTrue");
    NewBtnNotNow = GetComponen<engine::UI::Button>(outlets, "NewBtnNext");
    SetLabel(LabelOf(NewBtnCancel), GameFrameWorkLang::Get(std::string("EvaluateUI.False")));
    // The button opens the feedback page (it shows after a low rating): it says so, not "rate".
    SetLabel(LabelOf(NewBtnFeedBack), GameFrameWorkLang::Get(std::string("EvaluateUI.FeedBack")));
    SetLabel(LabelOf(NewBtnNotNow), GameFrameWorkLang::Get(std::string("EvaluateUI.Ignore")));
    UIExtension::AddClick(NewBtnCancel, [this] { ClickCancel(); });
    UIExtension::AddClick(NewBtnNotNow, [this] { ClickNotNow(); });
    UIExtension::AddClick(NewBtnFeedBack, [this] { ClickFeedBack(); });
    SetShown(NewBtnFeedBack, false);
    SetShown(NewBtnCancel, false);
    starNoChoise = GetOutletObject(outlets, "NoChoise");
    Btnstras = starNoChoise ? starNoChoise->GetComponentsInChildren<engine::UI::Button>(true)
                            : std::vector<engine::Ref<engine::UI::Button>>{};
    for (const auto& star : Btnstras) {
        // The object's name is the rating: a star named "3" makes ClickStar receive "3".
        std::string name = star->gameObject()->name();
        UIExtension::AddClick(star, [this, name] { ClickStar(name); });
    }
    starChoise = GetOutletObject(outlets, "Choise");
    // The order of this list matters, because ClickStar keeps the first k images and hides the
    // others.
    stars = starChoise ? starChoise->GetComponentsInChildren<engine::UI::Image>(true)
                       : std::vector<engine::Ref<engine::UI::Image>>{};
    SetShown(starChoise, false);
    return title && des && NewBtnCancel && NewBtnFeedBack && NewBtnNotNow && starNoChoise && starChoise;
}

// The view is hidden, not destroyed, so the next ShowEvaluateUI can reuse it.
void EvaluateUI::CloseUI() {
    if (evaluateUIObject) evaluateUIObject->SetActive(false);
}

void EvaluateUI::FinishForGood() {
    GlobalData::SetIsShowEvaluate(1);
    UserDataPrefs::OnSave();
}

// Records the answer, then branches on the threshold. Four stars reach ShowEvaluate under
// new2Point4, where the threshold is 4, but lead to the feedback choice under new2Point5, where it
// is 5. A name that is not a number counts as 0.
void EvaluateUI::ClickStar(const std::string& starNumStr) {
    if (GlobalData::IsShowEvaluate() == 1) return;
    int32_t k = 0;
    if (!engine::cs::TryParseInt(starNumStr, k)) k = 0;
    FinishForGood();
    ReportNewEvaluate(engine::cs::Format("click{0}", k));
    const int threshold = evaluateType == EvaluateType::new2Point5 ? 5 : 4;
    if (k < threshold) {
        // With k = 3 and five images, indexes 3 and 4 are hidden and three remain. The max keeps a
        // negative k from wrapping to a huge index in the cast.
        for (size_t i = static_cast<size_t>(std::max(k, 0)); i < stars.size(); ++i) SetShown(stars[i], false);
        SetShown(starChoise, true);
        SetShown(NewBtnFeedBack, true);
        SetShown(NewBtnCancel, true);
        SetShown(NewBtnNotNow, false);
        return;
    }
    AppUserManager::ShowEvaluate();
    CloseUI();
}

// Leaves the done flag as it is, since putting the question off is not an answer.
void EvaluateUI::ClickNotNow() {
    ReportNewEvaluate("close");
    CloseUI();
}

// This button appears only after a low rating, which ClickStar has already stored and reported, so
// nothing is recorded here.
void EvaluateUI::ClickCancel() { CloseUI(); }

void EvaluateUI::ClickFeedBack() {
    AppUserManager::ShowFeedback();
    CloseUI();
}

void EvaluateUI::ClickUnLike() {
    Report("feedback");
    AppUserManager::ShowFeedback();
    FinishForGood();
    CloseUI();
}

// Like ClickNotNow, this does not set the done flag.
void EvaluateUI::ClickWait() {
    Report("close");
    CloseUI();
}

void EvaluateUI::InstallRatingWindow() {
    AppUserManager::showEvaluateWindow = [] { return ShowEvaluateUI(); };
}

void EvaluateUI::ClickGoEvaluate() {
    Report("like");
    AppUserManager::ShowEvaluate();
    FinishForGood();
    CloseUI();
}

// Speaks for the three-button layout only; ReportNewEvaluate is its counterpart for the star
// layouts and uses another event key.
void EvaluateUI::Report(const std::string& Lable) const {
    if (evaluateType != EvaluateType::old) return;
    reportEvent("pingjia", Lable);
}

void EvaluateUI::ReportNewEvaluate(const std::string& Lable) const {
    if (evaluateType != EvaluateType::new2Point4 && evaluateType != EvaluateType::new2Point5) return;
    reportEvent("xingpinjia", Lable);
}

void EvaluateUI::ResetForTests() {
    // The view goes first because its click handlers hold the instance's pointer.
    if (instance_ && instance_->evaluateUIObject) engine::Object::DestroyImmediate(instance_->evaluateUIObject);
    instance_.reset();
}

}  // namespace GameFrame
