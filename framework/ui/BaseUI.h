#pragma once
// BaseUI: the base of every window. The window module creates a window by class, registers
// it under its class name and calls OpenWindow; the view asset "UI/" + UIPath() is loaded,
// bound, animated in (OpenLater, then "OpenUI"), and at close animated out, destroyed and
// followed by "CloseUI". Every show and hide of the view sends its open or close report.
//
//   class SellUI : public GameFrame::BaseUI {
//   public:
//       SellUI() { UINode = EUINode::UIPopup; OpenAnim = EUIAnim::ScaleIn; }
//       void InitializeComponent() override { price_ = Get<engine::UI::Text>("txtPrice"); }
//       REFLECT(SellUI, "Proj_Gearloft.UI.MainMenu.SellUI", GameFrame::BaseUI)   // UI/MainMenu/SellUI
//   };
//   auto sell = GameFrameEntry::GetModule<UIModule>()->Show<SellUI>({itemId});
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"
#include "framework/ui/EUIAnim.h"
#include "framework/ui/EUINode.h"
#include "framework/ui/UIObject.h"

namespace GameFrame {

class BaseUI : public UIObject, public std::enable_shared_from_this<BaseUI> {
public:
    BaseUI();

    // The first argument holding exactly a T; T's default when none does.
    template <class T>
    T GetArg() const {
        if (!_args) return T{};
        const T* value = engine::FirstOfType<T>(*_args);
        return value ? *value : T{};
    }
    // The argument at `index` as a T; T's default when there is none or it is not a T.
    template <class T>
    T GetArg(int index) const {
        if (!_args || index < 0 || static_cast<size_t>(index) >= _args->size()) return T{};
        T out{};
        if ((*_args)[static_cast<size_t>(index)].TryConvert(out)) return out;
        return T{};
    }

    // Last namespace segment + "/" + class name, from the window's reflected name.
    virtual std::string UIPath() const;
    // Closes the window registered under this window's class name, after CloseAction.
    virtual void CloseSelf();
    // Completes when the view is bound or the window is disposed.
    virtual engine::Task<> Await();
    virtual engine::Routine AwaitRoutine();
    virtual void showLoading();
    virtual void closeLoading();
    virtual void Refresh() {}

    void Dispose() override;

    // Called by the window module.
    void OpenWindow(engine::BoxArray args);
    void OnViewLoaded(const engine::Ref<engine::GameObject>& view);
    // Starts the animated close on the update manager's host.
    void _closeUI();
    void CloseUINow();
    // The window's class name without namespace (its key in the window table).
    std::string ClassName() const;

    EUINode UINode = EUINode::UIWindow;
    std::optional<engine::BoxArray> _args;
    EUIAnim OpenAnim = EUIAnim::None;
    EUIAnim CloseAnim = EUIAnim::None;
    bool EnableLoading = false;
    bool ShowTop = true;
    engine::Action<> CloseAction;
    std::string UIMode = "None";
    float OpenTime = 0;
    bool CanReportOpen = true;
    bool IsReportedOpen = false;

    REFLECT_ROOT(BaseUI, "GameFrame.BaseUI")

protected:
    virtual void OpenLater() {}
    virtual engine::Routine CloseAnimCustomize();
    virtual void CloseBefore() {}
    virtual engine::Routine OpenAnimCustomize();
    void VisibleBefore(bool visible) override;

private:
    static engine::Routine OpenAnimRoutine(std::shared_ptr<BaseUI> self);
    static engine::Routine CloseRoutine(std::shared_ptr<BaseUI> self);
    void SetWindowSorting();
    void MarkReady();

    engine::TaskCompletionSource<> ready_;
    bool readySet_ = false;
};

}  // namespace GameFrame
