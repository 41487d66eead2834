#pragma once
// EvaluateUI: the rating window, a packaged view ("UI/EvaluateUI") shown on the top window layer
// outside the window table. The layout (old three buttons, or stars) follows the online
// parameter "pingjia2020" read when the single instance is made. Showings and answers are
// stored in the player store (at most three showings; an answer ends the prompt for good) and
// sent as counter events.
//
//   if (!EvaluateUI::ShowEvaluateUI()) { /* the window could not be built */ }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/bridge/EvaluateType.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class EvaluateUI {
public:
    // Shows the window and records the showing; false (nothing recorded) when the window
    // cannot be built.
    static bool ShowEvaluateUI();
    // Installs the rating gate's window (AppUserManager::showEvaluateWindow) on this one; the app
    // calls it at start-up.
    static void InstallRatingWindow();
    static EvaluateUI* I() { return instance_.get(); }

    // Sends a counter event (key, label); installed by the launcher's FrameworkServices::Install
    // (app/launch) with the analytics service.
    static inline Hook<void(const std::string& key, const std::string& label)> reportEvent{"EvaluateUI::reportEvent",
                                                                                         HookOwner::App};

    bool LoadUI();
    void CloseUI();
    void ClickStar(const std::string& starNumStr);
    void ClickNotNow();
    void ClickCancel();
    void ClickFeedBack();
    void ClickUnLike();
    void ClickWait();
    void ClickGoEvaluate();
    void Report(const std::string& Lable) const;
    void ReportNewEvaluate(const std::string& Lable) const;

    static EvaluateType ReadType();
    static void ResetForTests();

    engine::Ref<engine::GameObject> evaluateUIObject;
    EvaluateType evaluateType = EvaluateType::new2Point5;
    engine::Ref<engine::GameObject> starNoChoise;
    engine::Ref<engine::GameObject> starChoise;
    std::vector<engine::Ref<engine::UI::Image>> stars;
    std::vector<engine::Ref<engine::UI::Button>> Btnstras;
    engine::Ref<engine::UI::Button> NewBtnNotNow;
    engine::Ref<engine::UI::Button> NewBtnCancel;
    engine::Ref<engine::UI::Button> NewBtnFeedBack;

private:
    using OutletMap = std::map<std::string, engine::Ref<engine::GameObject>>;
    static engine::Ref<engine::GameObject> GetOutletObject(const OutletMap& objectList, const std::string& name);
    template <class T>
    static engine::Ref<T> GetComponen(const OutletMap& objectList, const std::string& name) {
        auto go = GetOutletObject(objectList, name);
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }
    bool BindOld(const OutletMap& outlets);
    bool BindNew(const OutletMap& outlets);
    void FinishForGood();

    static inline std::unique_ptr<EvaluateUI> instance_;
};

}  // namespace GameFrame
