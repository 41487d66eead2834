/*
 * Brings up the UI canvas with its layer root and keeps the table of open windows. Init finds or
 * instantiates the canvas, then gets the root from a packaged resource or through the resource
 * module; both routes meet in OnUIRootInstance, which completes initialization even when the root
 * is missing. Windows opened by name pass from Open to OpenType, which registers them under the
 * short class name that lookups and closes use. LoadUI places view copies under nodes found by
 * _GetUINode, which relies on the canvas and UIRoot set during Init.
 */
#include "framework/ui/UIModule.h"
#include "framework/ui/UIViewTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/ui/IUILang.h"
#include "framework/ui/UIUtils.h"

namespace GameFrame {

namespace {

// Anchors at the parent's corners with zero offsets make the rect fill its parent and follow its
// size. An empty rect, as from a view without a RectTransform, is ignored.
void Stretch(const engine::Ref<engine::RectTransform>& rect) {
    if (!rect) return;
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetOffsetMin(engine::Vector2(0, 0));
    rect->SetOffsetMax(engine::Vector2(0, 0));
}

// The layers draw in the order of the root's children. Full windows take canvases of their own on
// the "UIWindow" sorting layer (BaseUI::SetWindowSorting), which would draw them above every later
// layer; so each layer after the window layer gets a canvas of its own there, far above them.
void SortLayersAboveWindows(const engine::Ref<engine::RectTransform>& root) {
    // With children A, UIWindow, B, C, the first two keep their setup, B gets order 100000 and C
    // 101000. Without a child named UIWindow the flag stays false and no layer is changed.
    bool afterWindows = false;
    int order = 100000;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Ref<engine::GameObject> layer = root->GetChild(i)->gameObject();
        if (!afterWindows) {
            afterWindows = layer->name() == "UIWindow";
            continue;
        }
        auto layerCanvas = layer->GetOrAddComponent<engine::UI::Canvas>();
        layerCanvas->overrideSorting = true;
        layerCanvas->SetSortingLayerName("UIWindow");
        layerCanvas->sortingOrder = order;
        layer->GetOrAddComponent<engine::UI::GraphicRaycaster>();
        order += 1000;
    }
}

}  // namespace

// A repeated call only announces completion again. When the root comes through the resource
// module, completion is announced from the load callback, so readiness follows that callback and
// not the return of Init.
void UIModule::Init() {
    if (isInitialized) {
        InvokeInitCompleted();
        return;
    }
    engine::Log::Info("开始加载UIModule");
    UIViewTypes::Register();
    // The layer name is registered before SortLayersAboveWindows assigns it to canvases.
    engine::SortingLayer::Add("UIWindow");
    canvas = engine::GameObject::FindWithTag("GFUICanvas");
    // A scene without a UI canvas of its own gets the app's packaged one.
    if (!canvas) {
        if (auto packaged = engine::Resources::Load<engine::GameObject>("UI/GFUICanvas")) {
            canvas = engine::GameObject::Instantiate(packaged, {}, false, true);
            if (canvas) {
                canvas->SetName("GFUICanvas");
                canvas->SetTag("GFUICanvas");
                canvas->SetActive(true);
            }
        }
    }
    if (!canvas) {
        // Without a canvas every window stays without a view; the game still starts.
        CLog::Error("UIModule: 未找到标签为GFUICanvas的画布");
        isInitialized = true;
        InvokeInitCompleted();
        return;
    }
    engine::Ref<engine::Transform> cam = canvas->transform()->Find("UICamera");
    UICam = cam ? cam->gameObject() : engine::Ref<engine::GameObject>();
    if (!UICam) engine::Log::Error("UI相机未找到");
    // The canvas survives scene changes, and so do the UI root and the views parented below it.
    engine::Object::DontDestroyOnLoad(canvas);
    // The UI root is one of the app's packaged resources; a game may still carry its own.
    if (auto packaged = engine::Resources::Load<engine::GameObject>("UI/UIRoot")) {
        OnUIRootTemplate(packaged);
        return;
    }
    auto resources = GameFrameEntry::GetModule<ResourcesModule>();
    // The callback holds a bare this, so the module must still exist when the load finishes.
    resources->LoadPrefab(ViewAssetPath("UI/UIRoot"),
                          [this](std::shared_ptr<ResourcesInfo> info) { OnUIRootLoaded(info); });
    // Gives the resource module a turn right after the request instead of waiting for its next
    // regular update.
    resources->Update(0, 0);
}

void UIModule::OnUIRootTemplate(const engine::Ref<engine::GameObject>& tmpl) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Instantiate(tmpl, {}, false, true);
    if (root) {
        // Named like the asset, as a copy from the game's bundles is.
        root->SetName("UIRoot");
        root->SetActive(true);
    }
    OnUIRootInstance(root);
}

void UIModule::OnUIRootLoaded(const std::shared_ptr<ResourcesInfo>& resource) {
    OnUIRootInstance(resource ? resource->Instantiate() : engine::Ref<engine::GameObject>());
}

// Shared end of both loading routes. A root that has no canvas to hold it is destroyed, so it does
// not stay loose in the scene.
void UIModule::OnUIRootInstance(engine::Ref<engine::GameObject> root) {
    if (!root || !canvas) {
        // Layers then fall back to the canvas itself; the module must not hold the game up.
        CLog::Error("UIModule: UI/UIRoot 加载失败");
        if (root) engine::Object::DestroyImmediate(root);
    } else {
        UIRoot = root->transform().As<engine::RectTransform>();
        root->transform()->SetParent(canvas->transform(), false);
        root->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        Stretch(UIRoot);
        SortLayersAboveWindows(UIRoot);
        // Must follow Stretch, which sets both offsets to zero and would erase the margins.
        ApplySideMargins();
    }
    isInitialized = true;
    CLog::LogFrame("初始化UIModule完成");
    InvokeInitCompleted();
}

// Narrows the root to 720 units on a wider canvas, but only in portrait with the scaler's match
// value at exactly 1 and the fixed-width setting on. A canvas 960 wide gives m = 120, so offsets
// of 120 and -120 leave 720 in the middle; at 720 or less the root stays fully stretched.
void UIModule::ApplySideMargins() {
    auto scaler = canvas ? canvas->GetComponent<engine::UI::CanvasScaler>() : engine::Ref<engine::UI::CanvasScaler>();
    if (!UIRoot || !scaler || !AppSetting::IsPortrait || scaler->matchWidthOrHeight != 1.0f ||
        !AppSetting::isHeightCtrWidthFixedWidth) {
        return;
    }
    auto canvasRect = canvas->transform().As<engine::RectTransform>();
    float w = canvasRect ? canvasRect->rect().width : 0.0f;
    if (w <= 720) return;
    float m = (w - 720) * 0.5f;
    UIRoot->SetOffsetMin(engine::Vector2(m, 0));
    UIRoot->SetOffsetMax(engine::Vector2(-m, 0));
}

// Windows are disposed while the canvas still exists, and _closeUI is not called here. Destroying
// the canvas takes its children along, so the references and caches pointing into that tree are
// emptied too.
void UIModule::Shutdown() {
    for (auto& [name, ui] : uiList_) {
        if (ui) ui->Dispose();
    }
    uiList_.clear();
    isInitialized = false;
    if (canvas) engine::Object::DestroyImmediate(canvas);
    canvas = {};
    UIRoot = {};
    UICam = {};
    uiNodeCache.clear();
    loading_ = {};
    canvasComponent_ = {};
}

std::shared_ptr<BaseUI> UIModule::Open(const std::string& nameSpace, const std::string& name, engine::BoxArray args) {
    CLog::LogFrame("加载程序集", "GameFrame");
    CLog::LogFrame("OpenUI:" + nameSpace + "." + name);
    const engine::TypeInfo* type = engine::TypeRegistry::Find(nameSpace + "." + name);
    if (!type) {
        CLog::Error("UIModule.Open: 找不到窗口类 " + nameSpace + "." + name);
        return nullptr;
    }
    CLog::LogFrame("UI-type:" + type->FullName());
    return OpenType(*type, std::move(args));
}

std::shared_ptr<BaseUI> UIModule::OpenType(const engine::TypeInfo& type, engine::BoxArray args) {
    // The table key is the class name without its namespace, so window classes need distinct short
    // names. For a window already open, args is dropped.
    std::string key(type.Name());
    if (auto it = uiList_.find(key); it != uiList_.end()) return it->second;
    std::shared_ptr<BaseUI> ui;
    // If creation throws, ui is still empty and nothing is registered. If OpenWindow throws, the
    // error is logged and the window stays in the table and is returned.
    try {
        ui = type.CreateAs<BaseUI>();
        if (!ui) {
            CLog::Error("UIModule.Open: " + type.FullName() + " 不是窗口类");
            return nullptr;
        }
        // Registered before OpenWindow, so code running during the opening finds this window
        // instead of creating a second one.
        uiList_[key] = ui;
        ui->OpenWindow(std::move(args));
    } catch (const std::exception& ex) {
        LogOpenError(ex);
    }
    return ui;
}

void UIModule::LogOpenError(const std::exception& ex) {
    // Because ex is a reference to a polymorphic type, typeid names the class actually thrown, not
    // std::exception.
    engine::Log::Error(std::string(ex.what()) + "\n" + typeid(ex).name());
}

std::shared_ptr<BaseUI> UIModule::GetUI(const std::string& name) const {
    auto it = uiList_.find(name);
    return it == uiList_.end() ? nullptr : it->second;
}

void UIModule::CloseForName(const std::string& name) {
    auto it = uiList_.find(name);
    if (it == uiList_.end()) return;
    std::shared_ptr<BaseUI> ui = it->second;
    // The entry goes before _closeUI runs, so close code that looks up this name finds nothing and
    // may open a fresh window; the local pointer keeps the old one alive meanwhile. This erase
    // keeps the order of the remaining entries, on which the reverse walks of CloseAll and
    // CloseAllNow depend.
    uiList_.erase(it);
    if (ui) ui->_closeUI();
}

void UIModule::CloseAll() {
    // The close hooks run while the table still holds every window, so a hook can look one up;
    // the walk is over a copy, so a hook that opens or closes windows does not disturb it.
    std::vector<std::shared_ptr<BaseUI>> windows;
    for (const auto& [name, ui] : uiList_) windows.push_back(ui);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it) (*it)->_closeUI();
    }
    uiList_.clear();
    reportedUIList_.clear();
}

void UIModule::CloseAllNow() {
    // Counted before the first window closes, so code run by a close already reads the new value.
    ++closeAllCount_;
    std::vector<std::shared_ptr<BaseUI>> windows;
    for (const auto& [name, ui] : uiList_) windows.push_back(ui);
    // The table keeps insertion order, so windows registered as A, B, C close as C, B, A.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it) (*it)->CloseUINow();
    }
    uiList_.clear();
    reportedUIList_.clear();
}

void UIModule::RefreshLang() {
    if (!canvas) return;
    std::vector<engine::Ref<engine::Component>> components = canvas->GetComponentsInChildren<engine::Component>();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        // The query returns plain components; the cast picks out those that also implement
        // IUILang.
        if (auto* lang = dynamic_cast<IUILang*>(it->get()); lang && *it) lang->Refresh();
    }
}

int UIModule::GetWindowNum() const {
    int n = 0;
    for (const auto& [name, ui] : uiList_) {
        // A window whose view has not arrived, or that sits on another layer node, is not counted.
        if (ui && ui->UINode == EUINode::UIWindow && ui->viewObject) ++n;
    }
    return n;
}

void UIModule::LoadUI(const std::string& uiPath, const std::string& nodeName, ViewLoaded onLoaded) {
    std::string path = "UI/" + uiPath;
    auto resources = GameFrameEntry::GetModule<ResourcesModule>();
    // Path, node name and callback are captured by value because the load may finish after LoadUI
    // has returned.
    resources->LoadPrefab(ViewAssetPath(path), [this, path, nodeName, onLoaded](std::shared_ptr<ResourcesInfo> info) {
        engine::Ref<engine::GameObject> view = info ? info->Instantiate() : engine::Ref<engine::GameObject>();
        if (!view) {
            CLog::Error("UIModule.LoadUI: 窗口资源加载失败 " + path);
            if (onLoaded) onLoaded(view);
            return;
        }
        if (auto node = _GetUINode(nodeName)) view->transform()->SetParent(node, true);
        // Stretching comes after parenting because anchors and offsets are measured against the
        // parent's rect.
        Stretch(view->transform().As<engine::RectTransform>());
        if (onLoaded) {
            onLoaded(view);
        } else {
            // The view is handed over to onLoaded; with no receiver nobody would own the copy, so
            // it is destroyed.
            engine::Object::DestroyImmediate(view);
        }
    });
}

engine::Ref<engine::Transform> UIModule::_GetUINode(const std::string& name) {
    // A cached node that is empty or no longer valid is searched for again.
    if (auto it = uiNodeCache.find(name); it != uiNodeCache.end() && it->second) return it->second;
    engine::Ref<engine::Transform> node;
    if (UIRoot) {
        for (int i = 0; i < UIRoot->childCount(); ++i) {
            engine::Ref<engine::Transform> child = UIRoot->GetChild(i);
            if (child && child->gameObject()->name() == name) {
                node = child;
                break;
            }
        }
    }
    if (!node) {
        CLog::Error("未找到UI节点:" + name);
        node = canvas ? canvas->transform() : engine::Ref<engine::Transform>();
    }
    // The canvas fallback is cached as well, so a missing layer is logged once and later calls get
    // the canvas while it lives. With no canvas the stored node is empty, and the next call
    // searches and logs again.
    uiNodeCache[name] = node;
    return node;
}

// The target is taken by value so the coroutine holds its own reference while suspended.
engine::Routine UIModule::UIAnim(engine::Ref<engine::GameObject> target, EUIAnim anim) {
    float seconds = anim == EUIAnim::FadeOut ? 0.35f : anim == EUIAnim::ScaleOut ? 0.2f : 0.5f;
    co_await UIUtils::ObjectAnim(target, anim, seconds);
}

// Only a found node is remembered, so a call made before the root exists does not spoil later
// ones.
engine::Ref<engine::GameObject> UIModule::Loading() {
    if (loading_) return loading_;
    if (!UIRoot) return {};
    if (auto node = UIRoot->Find("Loading")) loading_ = node->gameObject();
    return loading_;
}

engine::Ref<engine::UI::Canvas> UIModule::CanvasComponent() {
    if (!canvasComponent_ && canvas) canvasComponent_ = canvas->GetComponent<engine::UI::Canvas>();
    return canvasComponent_;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::UIModule::ResetForTests)

REFLECT_DEFINE(::GameFrame::UIModule)
