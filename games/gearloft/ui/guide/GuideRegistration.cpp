/*
 * Connects the tutorial, task and plane code to the rest of the game. RegisterGuideTypes declares
 * the saved models under the game's name and registers the window, components and view property by
 * which data can refer to them. InstallGuideHooks fills function slots, so that code which only
 * knows GearloftHooks or GuideUI reaches the singletons behind them. UtilityUI, for one, reports
 * the end of a harbour run through SendGuideOverEvent.
 */
#include "games/gearloft/ui/guide/GuideRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ViewBindings.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/hint/HintPointManager.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/plane/PlaneModelBindings.h"
#include "games/gearloft/world/stall/Stall.h"

namespace Proj_Gearloft {

void RegisterGuideTypes(const char* game) {
    GameFrame::DataManagerPool::DeclareModel<GuideManager>(game);
    GameFrame::DataManagerPool::DeclareModel<TaskManager>(game);
    GameFrame::DataManagerPool::DeclareModel<DailyTaskManager>(game);
    GameFrame::DataManagerPool::DeclareModel<AchievementModel>(game);
    GameFrame::DataManagerPool::DeclareModel<PlaneManager>(game);
    GameFrame::DataManagerPool::DeclareModel<HintPointManager>(game);
    engine::RegisterTypes<UI::GuideUI>();
    // The string is the name the component is registered under, separate from the C++ type name,
    // so renaming the class doesn't change it.
    engine::ComponentRegistry::Register<GuideArrowTargetUI>("Proj_Gearloft.GuideArrowTargetUI");
    engine::ComponentRegistry::Register<GuideArrowTarget3D>("Proj_Gearloft.GuideArrowTarget3D");
    engine::ComponentRegistry::Register<GuideArrowPlaneTarget3D>("Proj_Gearloft.GuideArrowPlaneTarget3D");
    engine::ComponentRegistry::Register<GuideArrowRebuildTarget3D>("Proj_Gearloft.GuideArrowRebuildTarget3D");
    engine::ComponentRegistry::Register<GuideArrowPeopleTarget3D>("Proj_Gearloft.GuideArrowPeopleTarget3D");
    // A window's arrow target names the element the finger points at by its path in the view
    // ("." for the node itself), so the finger finds the element on any screen size.
    static bool bound = false;
    // The static flag lets the property binding be added once per process, even if this function
    // is called again for another game name. The other registrations run on each call.
    if (!bound) {
        bound = true;
        using engine::UI::ViewContext;
        engine::UI::ViewBindings::RegisterProperty<GuideArrowTargetUI>(
            "foucsPos", [](GuideArrowTargetUI& arrow, const engine::Json& v, const ViewContext& ctx) {
                // The result of ReadRef is passed on to the binding's caller, so the outcome of
                // reading the reference isn't lost here.
                return ctx.ReadRef(v, arrow.foucsPos);
            });
    }
    engine::ComponentRegistry::Register<MovePath>("Proj_Gearloft.MovePath");
    engine::ComponentRegistry::Register<PlaneModelClick>("Proj_Gearloft.PlaneModelClick");
    RegisterPlaneModelBindings();
}

// The lambdas capture nothing and look up their singleton when called, so installing the hooks
// doesn't itself create those objects.
void InstallGuideHooks() {
    // The guide state crosses the hook as a plain integer, which keeps the guide's enum type out
    // of the hook's signature.
    GearloftHooks::guideState = [](int32_t id) { return static_cast<int32_t>(GuideSystem::I().GetGuideState(id)); };
    GearloftHooks::guideModuleOpen = [](int32_t moduleId) { GuideSystem::I().SendModuleOpen(moduleId); };
    GearloftHooks::guideMoney = [](const engine::BigInteger& gold) { GuideSystem::I().SendMoney(gold); };
    GearloftHooks::SendClickTarget = [](const engine::Ref<engine::GameObject>& target) {
        GuideSystem::I().SendClickTarget(target);
    };
    GearloftHooks::SendGuideOverEvent = [](const std::string& name) { GuideSystem::I().SendGuideOverEvent(name); };
    GearloftHooks::StartGuideEvent = [](const std::string& name) { GuideSystem::I().SendStarEvnet(name); };
    GearloftHooks::dailyTaskCount = [](const std::string& counter, int32_t amount) { DailyTaskControl::I().Count(counter, amount); };
    GearloftHooks::dailyTaskText = [](const std::string& counter, const std::string& value) {
        DailyTaskControl::I().CountText(counter, value);
    };
    GearloftHooks::cutMaskShader = [] { return AchievementCtrl::I().GetShader(); };
    // A stall pointed at is lifted above the overlay while its step runs.
    GuideArrowTarget3D::showStallGuide = [](const engine::Ref<engine::GameObject>& object, bool show) {
        // A null object or one without a Stall component gives a null stall, and the call is then
        // ignored; so is a stall that has no view yet.
        auto stall = object ? object->GetComponent<Stall>() : engine::Ref<Stall>();
        if (stall && stall->view()) stall->view()->ShowGuide(show);
    };
    UI::GuideUI::showStallFingerAnima = [](int32_t first, int32_t second, bool isTop) {
        // HasInstance comes first so that a finger request doesn't call I() when there is no tip
        // controller; the request is dropped instead.
        if (TipControl::HasInstance()) (void)TipControl::I().ShowStallFingerAnima(first, second, isTop);
    };
}

}  // namespace Proj_Gearloft
