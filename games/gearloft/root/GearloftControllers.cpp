/*
 * Hands the game's logic module the shared instance of each feature controller, and keeps a
 * matching list of their class names. The list and the calls are written out separately and
 * nothing here compares them, so adding, removing or moving a controller means making the same
 * change in both. Both hold thirty entries in the same sequence, from DailyTaskControl to
 * BubbleControl. MineGameMain::RegisterLogicCtr runs the registration first and ConfigMgr's
 * InitProcedure after it.
 */
#include "games/gearloft/root/GearloftControllers.h"

#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/AddupLoginControl.h"
#include "games/gearloft/meta/AppNotifyControl.h"
#include "games/gearloft/meta/BubbleControl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/DayRewardControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/HitPointControl.h"
#include "games/gearloft/meta/RankListControl.h"
#include "games/gearloft/meta/SevenDaysInControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/TreasureCtrl.h"
#include "games/gearloft/ui/TipControl.h"
#include "games/gearloft/world/CarShowControl.h"
#include "games/gearloft/world/MapControl.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/PortControl.h"
#include "games/gearloft/world/StallGroup.h"
#include "games/gearloft/world/TravelControl.h"

namespace Proj_Gearloft {

// Returns a reference to one shared list, so a call copies nothing. The entries are plain strings:
// renaming a class does not change its entry, and the compiler reports no mismatch.
const std::vector<std::string>& GearloftControllerNames() {
    // Built on the first call and kept until the program ends. C++ guarantees a single
    // initialisation even when several threads make the first call together.
    static const std::vector<std::string> names{
        "DailyTaskControl",
        "AchievementCtrl",
        "StallGroup",
        "ModuleOpenControl",
        "TipControl",
        "BuffControl",
        "PlayerControl",
        "ResearchControl",
        "CarTypeControl",
        "MapControl",
        "PlaneControl",
        "PortControl",
        "SellControl",
        "TravelControl",
        "CarShowControl",
        "BoxControl",
        "ItemsControl",
        "GameStatisticsControl",
        "PlayFuncControl",
        "OfflineControl",
        "HitPointControl",
        "TaskSystemControl",
        "GuideSystem",
        "SevenDaysInControl",
        "DayRewardControl",
        "RankListControl",
        "TreasureCtrl",
        "AddupLoginControl",
        "AppNotifyControl",
        "BubbleControl"};
    return names;
}

// Each statement passes the result of Shared() straight on, so the module receives the controllers
// from top to bottom: StallGroup comes third, for example, ahead of MapControl, which is tenth.
// Moving a line therefore changes behaviour, not just layout.
void RegisterGearloftControllers(GameFrame::MineGameLogicModule& logic) {
    logic.RegisterLogicCtr(DailyTaskControl::Shared());
    logic.RegisterLogicCtr(AchievementCtrl::Shared());
    logic.RegisterLogicCtr(StallGroup::Shared());
    // The class sits in the nested namespace Module, while its entry in the name list is the bare
    // class name. The same holds for PlayerControl and GameStatisticsControl below.
    logic.RegisterLogicCtr(Module::ModuleOpenControl::Shared());
    logic.RegisterLogicCtr(TipControl::Shared());
    logic.RegisterLogicCtr(BuffControl::Shared());
    logic.RegisterLogicCtr(Player::PlayerControl::Shared());
    logic.RegisterLogicCtr(ResearchControl::Shared());
    logic.RegisterLogicCtr(CarTypeControl::Shared());
    logic.RegisterLogicCtr(MapControl::Shared());
    logic.RegisterLogicCtr(PlaneControl::Shared());
    logic.RegisterLogicCtr(PortControl::Shared());
    logic.RegisterLogicCtr(SellControl::Shared());
    logic.RegisterLogicCtr(TravelControl::Shared());
    logic.RegisterLogicCtr(CarShowControl::Shared());
    logic.RegisterLogicCtr(BoxControl::Shared());
    logic.RegisterLogicCtr(ItemsControl::Shared());
    logic.RegisterLogicCtr(GameStatistics::GameStatisticsControl::Shared());
    logic.RegisterLogicCtr(PlayFuncControl::Shared());
    logic.RegisterLogicCtr(OfflineControl::Shared());
    logic.RegisterLogicCtr(HitPointControl::Shared());
    logic.RegisterLogicCtr(TaskSystemControl::Shared());
    logic.RegisterLogicCtr(GuideSystem::Shared());
    logic.RegisterLogicCtr(SevenDaysInControl::Shared());
    logic.RegisterLogicCtr(DayRewardControl::Shared());
    logic.RegisterLogicCtr(RankListControl::Shared());
    logic.RegisterLogicCtr(TreasureCtrl::Shared());
    logic.RegisterLogicCtr(AddupLoginControl::Shared());
    logic.RegisterLogicCtr(AppNotifyControl::Shared());
    logic.RegisterLogicCtr(BubbleControl::Shared());
}

}  // namespace Proj_Gearloft
