/*
 * Takes a window from loading its view to destroying it, with coroutines for the two animations.
 * OpenWindow stores the arguments and starts the load; OnViewLoaded binds, sorts and refreshes,
 * completes Await and then starts the opening animation. Closing goes through CloseRoutine, or
 * through CloseUINow when it must not wait. m_isDispose links the two halves: once closing sets
 * it, a view that arrives late is destroyed instead of bound. VisibleBefore pairs open and close
 * reports through two flags and a list of windows kept by UIModule.
 */
#include "framework/ui/BaseUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/cs/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/ExtensionMethods.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIReportHooks.h"

namespace GameFrame {

namespace {

std::string ModeOrEmpty(const std::string& mode) { return mode == "None" ? std::string() : mode; }

// typeid on a reference to a polymorphic object gives the derived class, so a window is found
// under its own reflection entry and not under BaseUI's.
const engine::TypeInfo* DynamicType(const BaseUI& ui) { return engine::TypeRegistry::Find(typeid(ui)); }

}  // namespace

BaseUI::BaseUI() = default;

std::string BaseUI::UIPath() const {
    const engine::TypeInfo* type = DynamicType(*this);
    if (!type) {
        CLog::Error("BaseUI: 窗口类没有反射信息, 无法得到UIPath:", typeid(*this).name());
        return {};
    }
    std::string_view ns = type->Namespace();
    size_t dot = ns.rfind('.');
    // A namespace without a dot is used whole: GameFrame.BaseUI gives "GameFrame/BaseUI".
    std::string_view folder = dot == std::string_view::npos ? ns : ns.substr(dot + 1);
    return std::string(folder) + "/" + std::string(type->Name());
}

std::string BaseUI::ClassName() const {
    const engine::TypeInfo* type = DynamicType(*this);
    return type ? std::string(type->Name()) : std::string();
}

void BaseUI::CloseSelf() {
    if (CloseAction) CloseAction();
    GameFrameEntry::GetModule<UIModule>()->CloseForName(ClassName());
}

engine::Task<> BaseUI::Await() { return ready_.GetTask(); }

engine::Routine BaseUI::AwaitRoutine() {
    engine::Task<> ready = ready_.GetTask();
    co_await ready;
}

void BaseUI::showLoading() {
    if (!EnableLoading) return;
    if (auto loading = GameFrameEntry::GetModule<UIModule>()->Loading()) ExtensionMethods::SetVisible(loading, true);
}

void BaseUI::closeLoading() {
    if (!EnableLoading) return;
    if (auto loading = GameFrameEntry::GetModule<UIModule>()->Loading()) ExtensionMethods::SetVisible(loading, false);
}

void BaseUI::Dispose() {
    UIObject::Dispose();
    _args.reset();
    // A window closed before its view arrives still releases whoever waits on Await.
    MarkReady();
}

void BaseUI::MarkReady() {
    // OnViewLoaded and Dispose both end up here; the flag lets the source be completed just once.
    if (readySet_) return;
    readySet_ = true;
    ready_.SetResult();
}

engine::Routine BaseUI::CloseAnimCustomize() { co_return; }
engine::Routine BaseUI::OpenAnimCustomize() { co_return; }

void BaseUI::OpenWindow(engine::BoxArray args) {
    _args = std::move(args);
    showLoading();
    // The load holds only a weak reference, so it does not keep the window alive; a view that
    // arrives after its window is gone has no owner and is destroyed.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    GameFrameEntry::GetModule<UIModule>()->LoadUI(UIPath(), ToString(UINode),
                                                   [weak](const engine::Ref<engine::GameObject>& view) {
                                                       if (auto self = weak.lock()) {
                                                           self->OnViewLoaded(view);
                                                       } else if (view) {
                                                           engine::Object::DestroyImmediate(view);
                                                       }
                                                   });
}

void BaseUI::OnViewLoaded(const engine::Ref<engine::GameObject>& view) {
    if (m_isDispose) {
        if (view) engine::Object::DestroyImmediate(view);
        return;
    }
    if (!view) return;
    if (!BindView(view)) return;
    SetWindowSorting();
    closeLoading();
    Refresh();
    // Await completes before the opening animation, while OpenLater and the OpenUI message come
    // after it.
    MarkReady();
    UpdateManager::Instance()->StartCoroutine(OpenAnimRoutine(shared_from_this()));
}

// The window is passed by value, so the coroutine shares ownership of it across its suspensions.
engine::Routine BaseUI::OpenAnimRoutine(std::shared_ptr<BaseUI> self) {
    if (self->OpenAnim == EUIAnim::Customize) {
        co_await self->OpenAnimCustomize();
    } else {
        co_await UIModule::UIAnim(self->viewObject, self->OpenAnim);
    }
    self->OpenLater();
    MsgDispatcher::SendMessage("OpenUI", engine::BoxArray{self});
}

void BaseUI::SetWindowSorting() {
    if (UINode != EUINode::UIWindow || !viewObject) return;
    auto canvas = viewObject->GetOrAddComponent<engine::UI::Canvas>();
    canvas->overrideSorting = true;
    auto module = GameFrameEntry::GetModule<UIModule>();
    int n = module->GetWindowNum();
    // With n = 2 the order is 300 in the wide spacing and 13 in the narrow one; each further
    // window adds 200 or 3.
    canvas->sortingOrder = module->UIWindowSortingOrderBy300 ? n * 200 - 100 : n * 3 + 7;
    canvas->SetSortingLayerName("UIWindow");
    viewObject->GetOrAddComponent<engine::UI::GraphicRaycaster>();
}

void BaseUI::_closeUI() { UpdateManager::Instance()->StartCoroutine(CloseRoutine(shared_from_this())); }

engine::Routine BaseUI::CloseRoutine(std::shared_ptr<BaseUI> self) {
    self->CloseBefore();
    if (self->CloseAnim == EUIAnim::Customize) {
        co_await self->CloseAnimCustomize();
    } else {
        co_await UIModule::UIAnim(self->viewObject, self->CloseAnim);
    }
    // Set before the wait, so a view that finishes loading during it is not bound.
    self->m_isDispose = true;
    co_await engine::WaitForEndOfFrame{};
    self->SetVisible(false);
    // Kept in a local because Dispose runs before the view is destroyed.
    engine::Ref<engine::GameObject> root = self->viewObject;
    self->Dispose();
    if (root) engine::Object::DestroyImmediate(root);
    co_await engine::WaitForEndOfFrame{};
    MsgDispatcher::SendMessage("CloseUI", engine::BoxArray{self});
}

// Closes within the call: no animation and no wait for the end of a frame.
void BaseUI::CloseUINow() {
    CloseBefore();
    m_isDispose = true;
    engine::Ref<engine::GameObject> root = viewObject;
    Dispose();
    if (root) engine::Object::DestroyImmediate(root);
}

void BaseUI::VisibleBefore(bool visible) {
    if (visible) {
        if (!CanReportOpen) {
            CLog::LogFrame("Report:[" + UIPath() + "]UI打开上报出现异常，已经上报过了");
            return;
        }
        // The two flags flip together, so a second show with no hide between is logged and not
        // reported.
        CanReportOpen = false;
        IsReportedOpen = true;
        auto& reported = UIModule::ReportedUIList();
        // Taken before this window is added, so it is the window most recently reported open that
        // is still in the list.
        std::shared_ptr<BaseUI> prev = reported.empty() ? nullptr : reported.back();
        UIMode = AppSetting::mineGameModelName();
        OpenTime = engine::Time::unscaledTime();
        std::string lastName = prev ? prev->UIPath() : std::string();
        std::string lastMode = prev ? ModeOrEmpty(prev->UIMode) : std::string();
        UIReportHooks::openUI(UIPath(), ModeOrEmpty(UIMode), lastName, lastMode);
        if (auto self = weak_from_this().lock()) reported.push_back(self);
        return;
    }
    if (!IsReportedOpen) {
        CLog::LogFrame("Report:[" + UIPath() + "]UI关闭上报出现异常，已经上报过了");
        return;
    }
    CanReportOpen = true;
    IsReportedOpen = false;
    // Opened at 2.0 s and hidden at 3.5 s gives 1500 ms.
    double ms = (static_cast<double>(engine::Time::unscaledTime()) - OpenTime) * 1000.0;
    int duration = static_cast<int>(engine::cs::Round(ms));
    UIReportHooks::closeUI(UIPath(), duration, ModeOrEmpty(UIMode));
    auto& reported = UIModule::ReportedUIList();
    // Windows may close in a different order than they opened, so this one is searched for and not
    // popped from the back.
    auto it = std::find_if(reported.begin(), reported.end(), [this](const auto& ui) { return ui.get() == this; });
    if (it != reported.end()) reported.erase(it);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::BaseUI)
