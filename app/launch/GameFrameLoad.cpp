/*
 * Carries the app from one game to the next, or back to a menu. Start shuts the running modules
 * down and picks a route from IsGoGameMenu and GlobalData::MineAppName, where "-1" stands for no
 * game of this app. StartTavoGame queues the modules of the chosen game and begins the first; the
 * completion callback only raises a flag, and Update reacts to it by starting the next module or,
 * with the queue empty, by finishing in GameFrameInitOver. A request from the native layer can
 * arrive later and joins the same path through OnNativeStartGame.
 */
#include "engine/core/StaticState.h"
#include "app/launch/GameFrameLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "app/launch/AppGames.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/resources/assets/VersionMondule.h"
#include "framework/ui/UIModule.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace GameFrame {

// The scene needs no asset: its content is one object with this component, created when the scene
// is built.
void GameFrameLoad::RegisterScene() {
    engine::SceneManager::RegisterScene(GameFrameEntry::LoadSceneName, [](engine::Scene&) {
        engine::GameObject::Create("GameFrameLoad")->AddComponent<GameFrameLoad>();
    });
}

void GameFrameLoad::Awake() {
    // The windows are closed in Awake, before Start shuts the modules down and the UI module with
    // them. HaveModule may give null, and then there is nothing to close.
    if (auto ui = GameFrameEntry::HaveModule<UIModule>()) ui->CloseAllNow();
}

void GameFrameLoad::Start() {
    // The SDK manager keeps the action beyond this call, so it holds a weak pointer: it neither
    // keeps the loader alive nor calls one that is gone. IsDestroyed is asked as well, since a
    // destroyed component can still be held by a reference elsewhere.
    std::weak_ptr<GameFrameLoad> self = SelfRef<GameFrameLoad>().Shared();
    PLXSDKManager::Instance()->AdddStartGameAction([self](const std::string& gameName) {
        auto loader = self.lock();
        if (!loader || loader->IsDestroyed()) {
            CLog::Error("GameFrameLoad已经不在, 忽略启动游戏请求: " + gameName);
            return;
        }
        loader->OnNativeStartGame(gameName);
    });
    CLog::Log("进入到GameFrameLoad场景");
    // This has to come before a route is taken: StartTavoGame fetches modules for the new game,
    // and a later shutdown would hit those.
    GameFrameEntry::Shutdown();
    // The wish to go to the menu is tested first, so it wins even when MineAppName names a game.
    // In that case the name only decides which menu: "-1" leads to the native home, anything else
    // to the menu scene.
    if (GameFrameEntry::IsGoGameMenu()) {
        if (GlobalData::MineAppName == "-1") {
            SDKToolManager::GoUnionGameHomeStatic();
        } else if (!GameFrameEntry::GameMenuSceneName().empty()) {
            engine::SceneManager::LoadScene(GameFrameEntry::GameMenuSceneName());
        } else {
            CLog::Error("游戏菜单场景是空的");
        }
    } else if (GlobalData::MineAppName != "-1") {
        StartTavoGame();
    } else if (IsFirstEnterLoadScene) {
        // The first visit without a game only clears the flag and leaves the scene waiting; a game
        // can still begin through the action registered above. A later visit takes the branch
        // below and hands over to the native side.
        IsFirstEnterLoadScene = false;
    } else {
        // GameName is optional; when unset, an empty string is passed.
        SDKToolManager::ShowUnionGameStatic(GlobalData::EngineType, GlobalData::GameName.value_or(""));
    }
}

// The name is checked before it is stored, so a refused request leaves MineAppName as it was.
void GameFrameLoad::OnNativeStartGame(const std::string& gameName) {
    if (!AppGames::IsGame(gameName)) {
        CLog::Error("未知的游戏名, 忽略启动请求: " + gameName);
        return;
    }
    GlobalData::MineAppName = gameName;
    StartTavoGame();
}

void GameFrameLoad::StartTavoGame() {
    // Holds Update back while the queue is rebuilt. If the name is refused below, it stays false
    // and no module is initialised.
    isStartInitialize_ = false;
    // The name becomes data, bundle and save-file paths from here on.
    if (!AppGames::IsGame(GlobalData::MineAppName)) {
        CLog::Error("未知的游戏名, 不启动: " + GlobalData::MineAppName);
        return;
    }
    AppSetting::SetMineGameName(GlobalData::MineAppName);
    // The returned modules are not used here. The three calls come before GetAllModule so that
    // these modules are among those it returns for the queue.
    GameFrameEntry::GetModule<VersionMondule>();
    GameFrameEntry::GetModule<AssetbundleModule>();
    GameFrameEntry::GetModule<ResourcesModule>();
    queue_ = GameFrameEntry::GetAllModule();
    isStartInitialize_ = true;
    // The first module begins inside this call; the remaining ones are begun by Update.
    InitializeNext();
}

// Needs a queue that is not empty, as front and pop_front on an empty deque are undefined.
// StartTavoGame has just fetched modules, and Update tests for empty before it calls.
void GameFrameLoad::InitializeNext() {
    std::shared_ptr<GameFrameModule> module = queue_.front();
    queue_.pop_front();
    // The callback may come during this call or many frames later; both work, because it only sets
    // a flag. With modules A, B and C that all answer at once, A begins in StartTavoGame, the next
    // Update begins B, the one after begins C, and the third finds the queue empty and finishes.
    GameFrameEntry::Initialize(module, engine::Action<>(this, &GameFrameLoad::OneGameFrameModuleInitializeOver));
}

void GameFrameLoad::Update() {
    if (!isStartInitialize_ || !initializeNextGameFrameModule_) return;
    // Cleared before InitializeNext, not after: a module that calls back at once sets the flag
    // again during that call, and clearing it afterwards would lose the signal and stall the
    // loading.
    initializeNextGameFrameModule_ = false;
    if (queue_.empty()) {
        // Turned off first so that the closing step runs once for each filled queue.
        isStartInitialize_ = false;
        GameFrameInitOver();
        return;
    }
    InitializeNext();
}

void GameFrameLoad::GameFrameInitOver() {
    CLog::Log("模块Initialize完成");
    // The scene is requested only after the modules are started, and through the resources module,
    // which has been initialised by now.
    GameFrameEntry::Start();
    GameFrameEntry::GetModule<ResourcesModule>()->LoadScene(GameConst::MineGameMainScene);
    // Gives the resources module an update straight after the request, within this same frame.
    GameFrameEntry::ResourcesModuleUpdate(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GameFrameLoad::ResetForTests)
