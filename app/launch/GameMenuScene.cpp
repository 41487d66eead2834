/*
 * Turns the menu's JSON view into live objects when its scene is opened. LoadView picks the
 * packaged or the built-in view, and Build checks its shape, registers the component bindings,
 * installs the menu's language and only then instantiates the roots. That order is needed because
 * components read their fields and captions while they are being created.
 */
#include "app/launch/GameMenuScene.h"

#include "engine/assets/Resources.h"
#include "engine/assets/ViewAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/ViewHandlers.h"
#include "engine/ui/ViewLoader.h"
#include "framework/kernel/log/CLog.h"
#include "app/launch/GameMenu.h"
#include "app/launch/GameMenuLang.h"

namespace GameFrame {

void GameMenuScene::RegisterScene() {
    // The view is loaded each time the scene is built, not once at registration. Build's result is
    // not used here; a malformed view has been logged and the scene stays empty.
    engine::SceneManager::RegisterScene(SceneName, [](engine::Scene&) { Build(LoadView()); });
}

engine::Json GameMenuScene::LoadView() {
    engine::Json view;
    if (auto asset = engine::Resources::Load<engine::ViewAsset>(ViewPath)) {
        // Only text that fails to parse falls through to the built-in copy. A packaged view that
        // is valid JSON but has no roots is returned as it is and then refused by Build.
        if (engine::ParseJson(asset->text(), view)) return view;
        CLog::Error("GameMenuScene: 打包的菜单视图不是JSON, 使用内置的");
    }
    if (!engine::ParseJson(EmbeddedView(), view)) CLog::Error("GameMenuScene: 内置的菜单视图不是JSON");
    return view;
}

bool GameMenuScene::Build(const engine::Json& sceneView) {
    // The shape is checked before anything is created or registered. {"name": "SampleScene"} gives
    // false, while {"roots": []} passes and gives true with no objects built.
    auto roots = sceneView.is_object() ? sceneView.find("roots") : sceneView.end();
    if (!sceneView.is_object() || roots == sceneView.end() || !roots->is_array()) {
        CLog::Error("GameMenuScene: 菜单视图没有roots数组, 场景是空的");
        return false;
    }
    // The loader looks components and fields up by registered name, so this must come before the
    // first Instantiate.
    GameMenu::RegisterViewBindings();
    // The captions read the language as their labels wake, while the view is built.
    GameMenuLang::Install();
    engine::UI::ViewHandlers handlers;
    // The menu is looked up at the click and nothing is captured, so the handler can't hold a
    // stale reference. The path includes UICanvas because GameMenu::Awake moves the menu under it;
    // if the menu is missing, the click does nothing.
    handlers.Register("CloseAddiction", [] {
        auto menu = engine::GameObject::Find("UICanvas/GameMenu");
        auto component = menu ? menu->GetComponent<GameMenu>() : engine::Ref<GameMenu>();
        if (component) component->CloseAddiction();
    });
    engine::UI::ViewLoadOptions options;
    // The options hold only a pointer, so handlers has to stay in scope until the last root is
    // instantiated.
    options.handlers = &handlers;
    // Order counts: GameMenu::Awake searches for UICanvas, which therefore has to be an earlier
    // root.
    for (const engine::Json& root : *roots) engine::UI::ViewLoader::Instantiate(root, {}, options);
    return true;
}

}  // namespace GameFrame
