#pragma once
// The tutorial's steps: the enumerations, the event names, the step record that joins a guide
// table row with its saved state, and the saved model that loads, normalises, groups and saves
// the steps under "GuideManager".
//
//   auto guides = GameFrame::DataManagerPool::Instance().GetModel<GuideManager>();
//   for (auto& [sid, step] : guides->dicGuides) if (step->state == EGuideState::Runing) ...
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

enum class EGuide : int32_t { DiglogAndArrow = 1, Diglog = 2, Arrow = 3, MoveCamera = 4, SendEvent = 5, NullFram = 6 };
REFLECT_ENUM(EGuide, "Proj_Gearloft.EGuide", DiglogAndArrow, Diglog, Arrow, MoveCamera, SendEvent, NullFram)
enum class EGuideOpen : int32_t { GuideOver = 1, Event = 2, ModuleOpen = 3 };
REFLECT_ENUM(EGuideOpen, "Proj_Gearloft.EGuideOpen", GuideOver, Event, ModuleOpen)
enum class EGuideOver : int32_t { ClickTarget = 1, GainMoney = 2, Event = 3, ClickEveryWhere = 4 };
REFLECT_ENUM(EGuideOver, "Proj_Gearloft.EGuideOver", ClickTarget, GainMoney, Event, ClickEveryWhere)
enum class EGuideState : int32_t { Lock = 0, Active = 1, Runing = 2, Over = 3 };
REFLECT_ENUM(EGuideState, "Proj_Gearloft.EGuideState", Lock, Active, Runing, Over)

struct GuideConst {
    struct OverEvent {
        static constexpr const char* MoveCamerOver = "MoveCamerOver";
        static constexpr const char* DialogOver = "DialogOver";
        static constexpr const char* CarLvTo5 = "CarLvTo5";
        static constexpr const char* Car_1_AutoProduct = "Car_1_AutoProduct";
        static constexpr const char* HarborOpenExit = "HarborOpenExit";
    };
    struct StarEvent {
        static constexpr const char* ShowTaskRewardUI = "ShowTaskRewardUI";
        static constexpr const char* Plane_Guide = "Plane_Guide";
        static constexpr const char* Guide_CarShowBox = "Guide_CarShowBox";
    };
    // An end event that ends every running step except the gold steps.
    static constexpr const char* NullFramAction = "GuideNullFramAction";
};

// One step: the saved id and state, and what the table row says of it.
struct GuideData {
    int32_t SID = 0;
    EGuideState state = EGuideState::Lock;
    EGuide eGuide = EGuide::DiglogAndArrow;
    EGuideOpen guideOpen = EGuideOpen::GuideOver;
    std::shared_ptr<GuideConfig> config;
    std::string overArgs1;
    engine::BigInteger needMoney;

    void SetData(const std::shared_ptr<GuideConfig>& row);

    std::vector<int32_t> ArrowId() const { return config ? config->arrowId : std::vector<int32_t>{}; }
    int32_t OpenArgs1() const { return config ? config->openArgs1 : 0; }
    std::string OpenArgs2() const { return config ? config->openArgs2 : std::string(); }
    int32_t OverType() const { return config ? config->overType : 0; }
    std::vector<int32_t> FingerPos() const { return config ? config->fingerPos : std::vector<int32_t>{}; }
    std::vector<int32_t> DialogPos() const { return config ? config->dialogPos : std::vector<int32_t>{}; }
    std::string DialogContent() const { return config ? config->dialogContent.Value() : std::string(); }
    int32_t GuideList() const { return config ? config->guideList : 0; }
    bool IsFoucs() const { return config && config->isFocus == 1; }

    // Only the id and the state are saved; the rest comes from the table at load.
    REFLECT_ROOT(GuideData, "Proj_Gearloft.GuideData", FIELD(SID), FIELD(state))
};

struct GuideJsonData {
    std::vector<GuideData> datas;
    REFLECT_ROOT(GuideJsonData, "Proj_Gearloft.GuideJsonData", FIELD(datas))
};

class GuideManager : public GameFrame::DataManagerBase {
public:
    using StepList = std::vector<std::shared_ptr<GuideData>>;
    // Saved steps in saved order, then table rows without a saved step, in table order.
    tsl::ordered_map<int32_t, std::shared_ptr<GuideData>> dicGuides;
    // Steps per group, groups in order of first appearance.
    tsl::ordered_map<int32_t, StepList> dicGuideList;
    int32_t guideContextInterval = 0;

    void OnInit() override;
    void InitData();
    void OnSave() override;
    void OnRelease() override {}
    bool CanCloseGuideUI(const std::shared_ptr<GuideData>& step) const;
    // The step of an id, or null.
    std::shared_ptr<GuideData> Get(int32_t sid) const;

    REFLECT(GuideManager, "Proj_Gearloft.GuideManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft
