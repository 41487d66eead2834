/*
 * Shows a confirm dialog and a loading screen, each copied from packaged resources on first need
 * and then switched on and off. The ShowConfirm overloads turn keys into labels and end in one of
 * two ShowConfirmDialog forms: a yes/no pair, or a single button. Those store the callbacks that
 * OnYes, OnNo and OnReconnect run on a click. Both objects are tested before use and built again
 * if empty, so one destroyed with the UI root comes back at the next show. UIModule supplies the
 * parent nodes, so it must be there before the first show.
 */
#include "framework/ui/ConfirmTips.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/ui/ViewOutlets.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"

namespace GameFrame {

namespace {

using OutletMap = std::map<std::string, engine::Ref<engine::GameObject>>;

// Returns an empty reference after logging when the resource is missing; the callers test for
// that, and the next show tries again. The copy has no parent yet.
engine::Ref<engine::GameObject> CopyPackaged(const char* path) {
    auto tmpl = engine::Resources::Load<engine::GameObject>(path);
    if (!tmpl) {
        CLog::Error(std::string("ConfirmTips: 未找到打包资源 ") + path);
        return {};
    }
    return engine::GameObject::Instantiate(tmpl, {}, false, true);
}

// A name absent from the outlets is logged; a row whose object is empty, or lacks a T, gives an
// empty reference without a message here.
template <class T>
engine::Ref<T> GetComponentByName(const OutletMap& outlets, const std::string& name) {
    auto it = outlets.find(name);
    if (it == outlets.end()) {
        CLog::Error("未找到对象，请在UIOutlet列表中设置:" + name);
        return {};
    }
    return it->second ? it->second->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

void ConfirmTips::InstallTexts() {
    frameworkText = [](GameFrameWorkLangKey key) { return GameFrameWorkLang::Get(key); };
    langText = [](const std::string& key) {
        // Without a language module the key itself is shown.
        auto lang = GameFrameEntry::HaveModule<LangModule>();
        return lang ? lang->Get(key) : key;
    };
}

namespace {

// The fallback covers a dialog shown before InstallTexts: the key stands as its own label.
std::string LangText(const std::string& key) {
    return ConfirmTips::langText.CallOr([](const std::string& k) { return k; }, key);
}

std::string FrameworkText(GameFrameWorkLangKey key) {
    return ConfirmTips::frameworkText.CallOr([](GameFrameWorkLangKey k) { return engine::Box(k).ToString(); }, key);
}

}  // namespace

ConfirmTips& ConfirmTips::Ensure() {
    if (!instance_) instance_ = std::make_unique<ConfirmTips>();
    return *instance_;
}

// An enum key is looked up through frameworkText, a string key through langText; the two
// single-button overloads differ only in that.
void ConfirmTips::ShowConfirm(const std::string& text, GameFrameWorkLangKey key, Callback action) {
    Ensure().ShowConfirmDialog(text, FrameworkText(key), std::move(action));
}

void ConfirmTips::ShowConfirm(const std::string& text, const std::string& key, Callback action) {
    Ensure().ShowConfirmDialog(text, LangText(key), std::move(action));
}

void ConfirmTips::ShowConfirm(const std::string& text, Callback yes, Callback no) {
    Ensure().ShowConfirmDialog(text, std::move(yes), std::move(no), FrameworkText(GameFrameWorkLangKey::True),
                               FrameworkText(GameFrameWorkLangKey::Fasle));
}

void ConfirmTips::ShowConfirm(const std::string& text, Callback yes, GameFrameWorkLangKey yesKey,
                              GameFrameWorkLangKey noKey, Callback no) {
    Ensure().ShowConfirmDialog(text, std::move(yes), std::move(no), FrameworkText(yesKey),
                               FrameworkText(noKey));
}

void ConfirmTips::ShowConfirm(const std::string& text, Callback yes, const std::string& yesKey,
                              const std::string& noKey, Callback no) {
    Ensure().ShowConfirmDialog(text, std::move(yes), std::move(no), LangText(yesKey), LangText(noKey));
}

void ConfirmTips::CreateConfirmUI() {
    // A dialog destroyed with the UI root is made again with a fresh button list.
    buttons.clear();
    contentText = {};
    confirmObject = CopyPackaged("UI/ConfirmUI");
    if (!confirmObject) return;
    auto node = GameFrameEntry::GetModule<UIModule>()->_GetUINode("UIAlert");
    confirmObject->transform()->SetParent(node, true);
    // Set after SetParent, which may have rewritten the local values.
    confirmObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    confirmObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    OutletMap outlets;
    if (auto list = confirmObject->GetComponent<engine::UI::ViewOutlets>()) {
        // emplace keeps the first row when a name occurs twice.
        for (const auto& row : list->rows) outlets.emplace(row.name, row.object.As<engine::GameObject>());
    }
    struct Binding {
        const char* name;
        void (ConfirmTips::*onClick)();
        const char* missing;
    };
    // Row order matters: ShowButton addresses the buttons by position, 0 and 1 for the yes/no pair
    // and 2 for the single button.
    static const Binding kButtons[] = {
        {"btnTrue", &ConfirmTips::OnYes, "未完成订单界面的确认按钮未找到"},
        {"btnFalse", &ConfirmTips::OnNo, "未完成订单界面的取消按钮未找到"},
        {"btnReconnect", &ConfirmTips::OnReconnect, "未完成订单界面的重连按钮未找到"},
    };
    for (const Binding& binding : kButtons) {
        auto button = GetComponentByName<engine::UI::Button>(outlets, binding.name);
        if (!button) {
            CLog::Error(binding.missing);
            continue;
        }
        buttons.push_back(button);
        auto onClick = binding.onClick;
        // The handler looks up the instance when clicked and captures no pointer to it, so a click
        // after the instance is gone does nothing.
        button->onClick += [onClick] {
            if (instance_) (instance_.get()->*onClick)();
        };
    }
    contentText = GetComponentByName<engine::UI::Text>(outlets, "content");
    confirmObject->SetActive(false);
}

// Both dialog forms share one object, so each hides the whole set first and then switches on just
// its own buttons.
void ConfirmTips::HideButtons() {
    for (const auto& button : buttons) {
        if (button) button->gameObject()->SetActive(false);
    }
}

void ConfirmTips::ShowButton(size_t index, const std::string& label) {
    // An index beyond the list or a destroyed button is skipped in silence.
    if (index >= buttons.size() || !buttons[index]) return;
    buttons[index]->gameObject()->SetActive(true);
    if (auto text = buttons[index]->gameObject()->GetComponentInChildren<engine::UI::Text>(true)) text->SetText(label);
}

void ConfirmTips::ShowConfirmDialog(const std::string& text, Callback yes, Callback no, const std::string& yesLabel,
                                    const std::string& noLabel) {
    if (!confirmObject) CreateConfirmUI();
    if (!confirmObject) return;
    HideButtons();
    ShowButton(0, yesLabel);
    ShowButton(1, noLabel);
    // The old callbacks are dropped before the text changes and the new ones stored once the
    // dialog is active, so no callback of an earlier question stays paired with the new text.
    yesAction = {};
    noAction = {};
    if (contentText) contentText->SetText(text);
    confirmObject->SetActive(true);
    yesAction = std::move(yes);
    noAction = std::move(no);
}

void ConfirmTips::ShowConfirmDialog(const std::string& text, const std::string& label, Callback action) {
    if (!confirmObject) CreateConfirmUI();
    if (!confirmObject) return;
    HideButtons();
    ShowButton(2, label);
    // Stored apart from the yes/no pair, because this form has a button and a handler of its own.
    reconnectAction = {};
    if (contentText) contentText->SetText(text);
    confirmObject->SetActive(true);
    reconnectAction = std::move(action);
}

void ConfirmTips::OnYes() {
    // A copy: the action may show the dialog again and replace the stored one.
    Callback action = yesAction;
    if (action) action();
    if (confirmObject) confirmObject->SetActive(false);
}

void ConfirmTips::OnNo() {
    Callback action = noAction;
    // An empty callback is allowed: the button then just closes the dialog.
    if (action) action();
    if (confirmObject) confirmObject->SetActive(false);
}

void ConfirmTips::OnReconnect() {
    Callback action = reconnectAction;
    if (action) action();
    if (confirmObject) confirmObject->SetActive(false);
}

void ConfirmTips::CloseConfirm() {
    // Tests instance_ instead of calling Ensure, so closing does not create anything.
    if (!instance_ || !instance_->confirmObject) return;
    instance_->yesAction = {};
    instance_->noAction = {};
    instance_->confirmObject->SetActive(false);
}

void ConfirmTips::ShowLoadingUI() {
    ConfirmTips& tips = Ensure();
    if (!tips.loadingObject) tips.CreateLoadingUI();
    if (tips.loadingObject) tips.loadingObject->SetActive(true);
}

void ConfirmTips::CreateLoadingUI() {
    loadingObject = CopyPackaged("UI/LoadingUI");
    if (!loadingObject) return;
    auto node = GameFrameEntry::GetModule<UIModule>()->_GetUINode("UITip");
    loadingObject->transform()->SetParent(node, true);
    loadingObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (auto rect = loadingObject->transform().As<engine::RectTransform>()) {
        // Anchors at opposite corners with zero offsets stretch the screen over its parent: under
        // a node of 1920 by 1080 it is 1920 by 1080 too.
        rect->SetAnchorMin(engine::Vector2(0, 0));
        rect->SetAnchorMax(engine::Vector2(1, 1));
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
    }
    // Built switched off; ShowLoadingUI switches it on.
    loadingObject->SetActive(false);
}

void ConfirmTips::CloseLoadingUI() {
    if (instance_ && instance_->loadingObject) instance_->loadingObject->SetActive(false);
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::ConfirmTips::ResetForTests)
