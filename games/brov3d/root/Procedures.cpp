/*
 * Takes the puzzle from loading to play. The pre-load coroutine sets the video button table, fills
 * the object pool and waits for the levels, then switches to the start procedure, which marks the
 * game as entered, opens the home and game windows and registers the developer commands. Those
 * commands change the player's data through GrantAssist, compare the level file with a
 * configuration table, or switch logging. GrantAssist is static, so the debug window can call it
 * without a procedure object.
 */
#include "games/brov3d/root/Procedures.h"

#include <sstream>

#include "engine/core/Time.h"
#include "engine/cs/Parse.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/root/MineGameMain.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "sdk/bridge/PermissionMgr.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "sdk/services/ReportManager.h"
#include "sdk/widgets/VideoBtnManager.h"

namespace Proj_Brov3D::Procedure {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void ProcedurePreLoad::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardPreLoadProcedure::OnEnter(fsm);
    GameFrame::UpdateManager::Instance()->StartCoroutine(PreLoad());
}

engine::Routine ProcedurePreLoad::PreLoad() {
    CLog::Log("预加载完成");
    GameFrame::VideoBtnManager::SetVideoBtnData(
        std::make_shared<GameFrame::VideoBtnManager::Table>(ConfigHelper::GetVideoBtnData()));
    // The pool is finished before the level flag is looked at. The flag is then checked once a
    // frame, and the state changes only when it is true, so this path enters the start procedure
    // with the levels loaded.
    co_await MyPoolManager::I().InitPoolManager();
    while (!LevelMgr::I().LoadComplete) co_await engine::NextFrame{};
    ChangeState<ProcedureStarGame>(m_ProcedureOwner);
}

void ProcedureStarGame::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardStartProcedure::OnEnter(fsm);
    StarGame();
}

void ProcedureStarGame::StarGame() {
    CLog::SetIsShowLog(!GameFrame::GlobalData::IsReleaseVersion());
    auto& player = PlayerDataCtr::I();
    if (player.NewUser()) {
        // The flag is cleared and saved at once, so a later start with the saved data skips this
        // branch. The interstitial timer takes the present unscaled time, which runs on even while
        // the game's time scale is 0.
        player.SetNewUser(false);
        player.Save();
        ADCtr::I().firstInterstADTimer = engine::Time::unscaledTime();
    }
    MineGameMain::EnterGame = true;
    GameFrame::GlobalData::CheckNewDay();
    GameFrame::PermissionMgr::DefineRequestPermission(GameFrame::PermissionType::IDFA);
    CLog::Log("显示UI");
    GotoTestScene();
}

void ProcedureStarGame::GotoTestScene() {
    GameFrame::UpdateManager::Instance()->StartCoroutine(LoadGameUI());
    using GameFrame::ReportExtensionGameCustom;
    ReportExtensionGameCustom::AddFunction("辅助:格式【道具id 值】",
                                           engine::Action<std::string>(this, &ProcedureStarGame::AddItem));
    ReportExtensionGameCustom::AddFunction("关卡数据检测",
                                           engine::Action<std::string>(this, &ProcedureStarGame::LevelInfoCheck));
    ReportExtensionGameCustom::AddFunction("日志打印开关",
                                           engine::Action<std::string>(this, &ProcedureStarGame::EnableLogger));
}

engine::Routine ProcedureStarGame::LoadGameUI() {
    // Both windows are opened before either is waited for, so neither has to finish before the
    // other begins. The loading bar is filled last, and only if the loading window is still shown.
    std::shared_ptr<GameFrame::BaseUI> start = BrovWindows::Open("Brov3D_StartUI");
    std::shared_ptr<GameFrame::BaseUI> game = BrovWindows::Open("Brov3D_GameUI");
    // The window is held here, so the wait never outlives it.
    if (auto home = std::dynamic_pointer_cast<Brov3D_StartUI>(start)) {
        engine::Routine pages = home->AwaitAllViewFinish();
        co_await std::move(pages);
    }
    if (game) {
        engine::Routine opened = game->AwaitRoutine();
        co_await std::move(opened);
    }
    if (auto load = BrovWindows::Shown<Brov3D_LoadUI>()) load->FillFullProgress(0.3f);
}

void ProcedureStarGame::AddItem(std::string text) {
    // Two integers separated by one space; anything else changes nothing.
    const size_t space = text.find(' ');
    int kind = 0;
    int amount = 0;
    // The npos test must come first: npos + 1 wraps to 0, so without it a lone "5" would be read
    // as kind 5 and amount 5. A proper "2 3" gives kind 2 and amount 3.
    if (space == std::string::npos || !engine::cs::TryParseInt(text.substr(0, space), kind) ||
        !engine::cs::TryParseInt(text.substr(space + 1), amount)) {
        CLog::LogByColor(engine::Color::yellow(), Cat("辅助指令格式错误:", text));
        return;
    }
    GrantAssist(kind, amount);
}

void ProcedureStarGame::GrantAssist(int kind, int amount) {
    auto& player = PlayerDataCtr::I();
    switch (kind) {
        case 1:
            player.AddOrSubCoin(amount, true);
            break;
        case 2:
            for (int& count : player.PropsNum()) count += amount;
            break;
        case 3:
            // The stored level is one below the given amount and at least 1: amount 10 stores 9,
            // while 1 and 0 both store 1. It is set before the three calls below, so they run with
            // the new level in place.
            player.LevelId() = std::max(1, amount - 1);
            LevelMgr::I().PassAndUnSpawnItems();
            GameUIMgr::I().GameOverOpenUI(1);
            GameStateCtr::I().ChangeGameState(GameState::Over);
            break;
        case 4:
            player.SetBattleIntegral(amount);
            break;
        case 5:
            // The amount is not read for tickets: the new count is five more than the player
            // holds, so 2 becomes 7.
            player.ResetQuicklyModeTickets(player.QuicklyModeTicket() + 5);
            break;
        default:
            return;
    }
    player.Save();
    if (auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
        if (auto game = ui->GetUI("Brov3D_GameUI")) game->Refresh();
    }
}

template <class Row>
void ProcedureStarGame::CheckTypeConfig(const char* letter, const tsl::ordered_map<int, Row>& table) {
    const auto& info = LevelMgr::I().LevelInfo;
    const size_t levels = info ? info->size() : 0;
    const engine::Color white = engine::Color::white();
    CLog::LogByColor(white, Cat("关卡文件里总共有", levels, "关"));
    CLog::LogByColor(white, Cat(std::string("配置") + letter + "文件里总共有", table.size(), "关"));
    for (const auto& [key, row] : table) {
        CLog::LogByColor(white, Cat("关卡:", row.id));
        std::shared_ptr<LevelModel> level;
        if (info) {
            for (const auto& each : *info) {
                // The search runs to the end of the list, so if two levels share an id, the later
                // one is checked.
                if (each && each->levelId == row.id) level = each;
            }
        }
        if (!level) {
            CLog::LogByColor(white, Cat("关卡:", row.id, "找不到"));
            continue;
        }
        const size_t blocks = level->blockModels.size();
        // Each group in the table stands for three blocks: a SkinArrNum of 12 calls for 36. Both
        // sides are widened to signed 64 bits, so the product is not compared with an unsigned
        // size.
        if (static_cast<int64_t>(blocks) != static_cast<int64_t>(row.SkinArrNum) * 3) {
            CLog::LogByColor(white, Cat("配置表和关卡数据不一致:表:", row.SkinArrNum * 3, ",   关卡数据:", blocks));
        }
        if (row.SkinArrNum < row.SkinTypeNum) CLog::LogByColor(white, "关卡配置里组数小于色块种类数");
        for (size_t i = 0; i < level->layerModels.size(); ++i) {
            const auto& layer = level->layerModels[i];
            if (!layer) continue;
            // An offset may lie from 0 to 1, both ends included. The message counts layers from 1,
            // so index 0 is reported as layer 1.
            if (layer->offsetx < 0 || layer->offsetx > 1 || layer->offsety < 0 || layer->offsety > 1) {
                std::ostringstream text;
                text << "层偏移出错" << "第" << (i + 1) << "层(offsetx=" << layer->offsetx << ",offsety=" << layer->offsety
                     << ")";
                CLog::LogByColor(white, text.str());
            }
        }
        CLog::LogByColor(white, "--------------------------分割线---------------------------");
    }
}

void ProcedureStarGame::LevelInfoCheck(std::string) {
    auto& set = ConfigMgr::Instance();
    // The channel picks the table: 2 is C, 1 is B and 0 is A. On another channel nothing is
    // checked. The command's text is not used.
    switch (GameChannelCtr::I().ChannelId()) {
        case 2:
            CLog::LogByColor(engine::Color::yellow(), "当前检测配置为C");
            CheckTypeConfig("C", set.dicLevelItemTypeC);
            break;
        case 1:
            CLog::LogByColor(engine::Color::yellow(), "当前检测配置为B");
            CheckTypeConfig("B", set.dicLevelItemTypeB);
            break;
        case 0:
            CLog::LogByColor(engine::Color::yellow(), "当前检测配置为A");
            CheckTypeConfig("A", set.dicLevelItemTypeA);
            break;
        default:
            break;
    }
}

// Turns logging to the opposite of its present state; StarGame sets it again from the release flag
// the next time it runs.
void ProcedureStarGame::EnableLogger(std::string) { CLog::SetIsShowLog(!CLog::IsShowLog()); }

}  // namespace Proj_Brov3D::Procedure

REFLECT_DEFINE(::Proj_Brov3D::Procedure::ProcedurePreLoad)
REFLECT_DEFINE(::Proj_Brov3D::Procedure::ProcedureStarGame)
REFLECT_DEFINE(::Proj_Brov3D::Procedure::ProcedureExitGame)
