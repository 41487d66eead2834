/*
 * Carries the game from preloading to its main window. The preload procedure starts the skin
 * picture loads and hands over at once to the play procedure, which runs a coroutine. The two meet
 * in PreLoadControl's bgSprites table: the coroutine checks it once a frame and opens the window
 * when the background in use has an entry.
 */
#include "games/dwpuzzle/Procedures.h"

#include "engine/core/SceneManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"

namespace DwPuzzle {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

void ProcedurePreLoad::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardPreLoadProcedure::OnEnter(fsm);
    AnalyticsBridge::SetFirstInterstTimes(static_cast<float>(ConfigMgr::Instance().Setting().InsertAdShowSpanTime));
    PreLoad();
}

// LoadSkinSprite comes before the state change, since the play procedure waits for the table it
// fills.
void ProcedurePreLoad::PreLoad() {
    CLog::LogByColor(engine::Color::green(), "预加载完成");
    PreLoadControl::I().LoadSkinSprite();
    ChangeState<ProcedureStarGame>(m_ProcedureOwner);
}

void ProcedureStarGame::OnEnter(GameFrame::ProcedureOwner* fsm) {
    StandardStartProcedure::OnEnter(fsm);
    AnalyticsBridge::StartGameModel("None");
    MineGameMain::EnterGame = true;
    GameFrame::GlobalData::CheckNewDay();
    GameFrame::UpdateManager::Instance()->StartCoroutine(StarGame());
}

// A coroutine, because the wait spans frames. It waits for the used background alone, not for the
// cups or other backgrounds, and reads the skin id afresh on each pass.
engine::Routine ProcedureStarGame::StarGame() {
    auto& level = LevelControl::I();
    if (level.IsFirstEnterGame()) {
        // Clearing the flag here keeps these zeros from being written over the player's later
        // choices.
        level.SetIsFirstEnterGame(false);
        GameFrame::UserDataPrefs::SetInt("GF_Vibration", 0);
        GameFrame::UserDataPrefs::SetFloat("SoundGameVolume", 0);
        GameFrame::UserDataPrefs::SetFloat("MusicGameVolume", 0);
    }
    CLog::LogByColor(engine::Color::green(), "显示主UI");
    while (!PreLoadControl::I().bgSprites.count(SkinControl::I().CurUseBgSkinId())) co_await engine::NextFrame{};
    AnalyticsBridge::StartGameModel("LevelModel");
    if (auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Show<MainFun_2UI>();
}

void ProcedureStarGame::GotoTestScene() { engine::SceneManager::LoadScene("MineGameTest"); }

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::ProcedurePreLoad)
REFLECT_DEFINE(::DwPuzzle::ProcedureStarGame)
REFLECT_DEFINE(::DwPuzzle::ProcedureExitGame)
