#pragma once
// GuideSystem: the tutorial's controller. It makes one action per dialog-and-arrow step, keeps
// the registry of arrow targets, turns start reports (a step over, a named event, a module
// opened) into active steps, plays active steps once their targets exist, passes end reports
// (clicks, events, gold) to the running steps and opens the dialog in the guide window. A step
// that opens a copper box is handed one while the player holds none.
//
//   GuideSystem::I().SendStarEvnet("Plane_Guide");
//   GuideSystem::I().SendClickTarget(button->gameObject());
#include <cstdint>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/guide/GuideAction.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
#include "games/gearloft/meta/guide/GuideData.h"

namespace Proj_Gearloft {

struct ResearchData;

// What the guide needs of its overlay window (the window lives in the windows layer).
class IGuideDialog {
public:
    virtual ~IGuideDialog() = default;
    // focus is a screen point; x 9999 means there is none.
    virtual void Refresh(const std::shared_ptr<GuideData>& step, engine::Vector2 focus) = 0;
};

class GuideSystem : public GearloftControl<GuideSystem> {
public:
    static constexpr const char* kGuideUI = "GuideUI";
    static constexpr const char* kGuideUINamespace = "Proj_Gearloft.UI";
    static constexpr float kNoFocus = 9999.0f;
    // Frames the dialog waits at most for the element it points at to stop moving.
    static constexpr int kFocusSettleFrames = 90;
    // The arrow target on the copper box's open button, which the draw window shows only while a
    // copper box is held: a step pointing there is handed a box when the player holds none.
    static constexpr int32_t kCopperBoxOpenArrow = 9;
    // The investment project the player is shown how to buy: the automatic production of this
    // stall. Its cell in the investment window carries the buy step's arrow target.
    static constexpr int32_t kGuidedInvestStall = 1;
    static bool IsGuidedInvestProject(const ResearchData& data);
    // Whether the guided project was bought (in this or an earlier session).
    static bool GuidedInvestProjectBought();

    std::shared_ptr<GuideManager> dataManager;
    // Registered targets; an entry whose component was destroyed without unregistering reads as none.
    struct ArrowEntry {
        engine::Ref<engine::Behaviour> host;
        IArrowTargetMono* target = nullptr;
    };
    tsl::ordered_map<int32_t, ArrowEntry> dicArrow;
    tsl::ordered_map<int32_t, std::shared_ptr<IGuideAction>> dicGuideAction;
    bool showWholeTxt = false;
    bool IsStar = false;

    void OnInit() override;
    void OnDispose() override;

    void StartGuideSystem();
    void Test_OverAllGuide();
    void SendModuleOpen(int32_t moduleId);
    void SendStarEvnet(const std::string& eventName);
    void SendGuideOver();
    void SendClickTarget(const engine::Ref<engine::GameObject>& obj);
    void SendGuideOverEvent(const std::string& eventName);
    void SendMoney(const engine::BigInteger& gold);
    void SendClickEveryWhereOver(const std::shared_ptr<GuideData>& step);
    // host: the component that is the target (its lifetime guards the entry).
    void AddArrowMono(IArrowTargetMono* target, const engine::Ref<engine::Behaviour>& host);
    void RemoveArrowMono(IArrowTargetMono* target);
    IArrowTargetMono* GetArrowMono(int32_t id) const;
    EGuideState GetGuideState(int32_t id) const;
    bool GetGuideIsOverById(int32_t id) const;
    bool guideIsRuning() const;
    bool IsAllOver() const { return isAllOver_; }
    bool CanCloseGuideUI(const std::shared_ptr<GuideData>& step) const;
    int32_t guideContextInterval() const { return dataManager ? dataManager->guideContextInterval : 0; }
    void ShowDiglogGuide(const std::shared_ptr<GuideData>& step);
    void SaveData();
    // Closes the guide window when it is open.
    static void CloseGuideUI();
    static bool GuideUIOpen();

private:
    void GuideOverEvent(EGuideOver kind, const std::string& text);
    void SetGuideToRuning();
    void CheckAllOver();
    engine::Routine PlayRoutine();
    engine::Routine DialogRoutine(std::shared_ptr<GuideData> step);
    void StartRoutine(engine::Routine routine);
    // Hands one copper box when a step waits to open one (its main target is the box's open
    // button) and the player holds none, so that the step can show.
    void HandTheBoxItsStepOpens();
    void CopperBoxesChanged(const engine::BoxArray* args);
    // A step that has the player buy the guided project ends at once when it is already bought
    // (its cell is no longer offered, so its arrow target never comes up): the guide goes on.
    void EndStepsAlreadyDone();
    engine::Routine CopperBoxRoutine();

    bool isAllOver_ = false;
    // Routines started on the update manager outlive a disposed controller; they check this.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft
