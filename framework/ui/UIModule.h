#pragma once
// UIModule: the window module (priority 40). It owns the persistent canvas (the object tagged
// "GFUICanvas"), the UI root "UI/UIRoot" with one layer node per EUINode name and the
// loading node "Loading", and the table of open windows keyed by class name.
//
//   auto ui = GameFrameEntry::GetModule<UIModule>();
//   auto shop = ui->Show<ShopUI>({itemId});     // the open one, or a new one with these arguments
//   ui->Close<ShopUI>();
//   auto any = ui->Open("Proj_Gearloft.UI.MainMenu", "SellUI", {});
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/EUIAnim.h"

namespace GameFrame {

class ResourcesInfo;

class UIModule : public GameFrameModule {
public:
    using ViewLoaded = std::function<void(const engine::Ref<engine::GameObject>&)>;

    int Priority() const override { return ModulePriority::UIModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    // The open window of class T, or a new one opened with `args` (which an open one ignores).
    template <class T>
    std::shared_ptr<T> Show(engine::BoxArray args = {}) {
        std::string key(engine::TypeOf<T>().Name());
        if (auto it = uiList_.find(key); it != uiList_.end()) return std::dynamic_pointer_cast<T>(it->second);
        std::shared_ptr<T> ui;
        try {
            ui = std::make_shared<T>();
            uiList_[key] = ui;
            ui->OpenWindow(std::move(args));
        } catch (const std::exception& ex) {
            LogOpenError(ex);
        }
        return ui;
    }
    // The same for the class reflected as nameSpace + "." + name; none when it is no window.
    std::shared_ptr<BaseUI> Open(const std::string& nameSpace, const std::string& name, engine::BoxArray args = {});

    template <class T>
    std::shared_ptr<T> GetUI() const {
        return std::dynamic_pointer_cast<T>(GetUI(std::string(engine::TypeOf<T>().Name())));
    }
    std::shared_ptr<BaseUI> GetUI(const std::string& name) const;

    template <class T>
    void Close() {
        CloseForName(std::string(engine::TypeOf<T>().Name()));
    }
    void CloseForName(const std::string& name);
    // Animated close of every window, last registered first; the table and the report list
    // are empty when this returns.
    void CloseAll();
    // Immediate close of every window: no animation, report or message.
    void CloseAllNow();
    int CloseAllCount() const { return closeAllCount_; }

    template <class T>
    void Refresh() {
        if (auto ui = GetUI<T>()) ui->Refresh();
    }
    template <class T>
    void SetActive(bool visible) {
        if (auto ui = GetUI<T>()) ui->SetVisible(visible);
    }
    void RefreshLang();
    int GetWindowNum() const;

    // Loads "UI/" + uiPath and places a copy, stretched, under the layer node; onLoaded gets
    // none when the asset is missing.
    void LoadUI(const std::string& uiPath, const std::string& nodeName, ViewLoaded onLoaded);
    engine::Ref<engine::Transform> _GetUINode(const std::string& name);
    // The standard animation of a window view: 0.35 s for FadeOut, 0.2 s for ScaleOut, else 0.5 s.
    static engine::Routine UIAnim(engine::Ref<engine::GameObject> target, EUIAnim anim);

    engine::Ref<engine::GameObject> Loading();
    engine::Ref<engine::UI::Canvas> CanvasComponent();
    const tsl::ordered_map<std::string, std::shared_ptr<BaseUI>>& UIList() const { return uiList_; }
    // Windows whose open report was sent and whose close report is due, in report order.
    static std::vector<std::shared_ptr<BaseUI>>& ReportedUIList() { return reportedUIList_; }
    static void ResetForTests() { reportedUIList_.clear(); }

    // Where the packaged view assets of the window module lie among the game's bundles.
    static std::string ViewAssetPath(const std::string& path) { return "Prefabs/" + path; }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> UIRoot;
    // The "UICamera" child of the canvas (the engine draws the UI without a camera component).
    engine::Ref<engine::GameObject> UICam;
    bool UIWindowSortingOrderBy300 = false;
    std::map<std::string, engine::Ref<engine::Transform>> uiNodeCache;

    REFLECT(UIModule, "GameFrame.UIModule", GameFrameModule)

private:
    void OnUIRootLoaded(const std::shared_ptr<ResourcesInfo>& resource);
    void OnUIRootTemplate(const engine::Ref<engine::GameObject>& tmpl);
    void OnUIRootInstance(engine::Ref<engine::GameObject> root);
    void ApplySideMargins();
    static void LogOpenError(const std::exception& ex);
    std::shared_ptr<BaseUI> OpenType(const engine::TypeInfo& type, engine::BoxArray args);

    tsl::ordered_map<std::string, std::shared_ptr<BaseUI>> uiList_;
    static inline std::vector<std::shared_ptr<BaseUI>> reportedUIList_;
    engine::Ref<engine::GameObject> loading_;
    engine::Ref<engine::UI::Canvas> canvasComponent_;
    int closeAllCount_ = 0;
};

}  // namespace GameFrame
