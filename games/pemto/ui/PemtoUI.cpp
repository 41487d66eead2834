/*
 * Connects the game's root to its windows, registers scene components by name and builds the play
 * scene in code. The window entries and the component names are stored for later calls; the scene
 * builder runs a fixed sequence in which the launcher returned by the ball scene is handed on to
 * the camera adaptation and the tool buttons. The builders share one habit: an object is switched
 * off while its component is given its fields and switched on last, so that wake-up code finds
 * them set. Window manager and scene singletons are tested at the moment of use, so an entry
 * called without them does nothing or returns an empty result.
 */
#include "games/pemto/ui/PemtoUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "framework/kernel/widgets/ReleaseVerSwitch.h"
#include "framework/resources/assets/LoadHelper.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/PlaneView.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/RedDotItemBase.h"
#include "games/pemto/root/SceneAdapt.h"
#include "games/pemto/ui/BgPanelView.h"
#include "games/pemto/ui/ButtonLook.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/TaskWindows.h"
#include "games/pemto/ui/ToolVideoBtn.h"
#include "games/pemto/ui/UIHelpers.h"

namespace Proj_pemto::UI {

using namespace MainMenu;

namespace {

// Without a window manager the request is dropped silently. The arguments are positional, and the
// window reads them back by type, so their order and types must match what it expects.
template <class T>
void ShowWindow(engine::BoxArray args = {}) {
    if (auto ui = Windows()) ui->Show<T>(std::move(args));
}

// With no window manager a window counts as not open.
template <class T>
bool IsOpen() {
    auto ui = Windows();
    return ui && ui->GetUI<T>() != nullptr;
}

// The caller's await lasts until the loading window's own Await completes; with no manager or no
// window it ends at once, so the caller is never held up by a window that did not open.
engine::Task<> OpenLoading() {
    auto ui = Windows();
    if (!ui) co_return;
    if (auto loading = ui->Show<LoadingUI>()) co_await loading->Await();
}

// The preview cameras and their ball holders, beside the table.
void BuildPreviewCameras() {
    // The rig stands 100 units below the origin, and the children are placed relative to it: the
    // task camera ends up at (0, -100, -6), the compound camera at (20, -100, -6) facing the
    // holder at (20, -100, 0).
    auto root = engine::GameObject::Create("UIcameraMono");
    root->transform()->SetPosition(engine::Vector3(0, -100, 0));
    auto taskCam = engine::GameObject::Create("taskBallCamera", root->transform());
    taskCam->transform()->SetLocalPosition(engine::Vector3(0, 0, -6));
    auto taskBall = engine::GameObject::Create("taskBall", root->transform());
    taskBall->AddComponent<engine::MeshFilter>();
    taskBall->AddComponent<engine::MeshRenderer>();
    auto taskText = engine::GameObject::Create("taskBallText", taskBall->transform());
    auto compoundCam = engine::GameObject::Create("CompoundBallCamera", root->transform());
    compoundCam->transform()->SetLocalPosition(engine::Vector3(20, 0, -6));
    auto pat = engine::GameObject::Create("CompoundBallPat", root->transform());
    pat->transform()->SetLocalPosition(engine::Vector3(20, 0, 0));
    // Off until the fields below are filled; the component would otherwise wake with empty camera
    // references.
    root->SetActive(false);
    auto mono = root->AddComponent<UIcameraMono>();
    // Each camera sees its own ball; it clears depth only, so the ball stands on the texture's
    // clear start (the windows show through round it), and it stays off until the component has
    // given it its texture (so it never draws onto the screen).
    auto previewCamera = [](const engine::Ref<engine::GameObject>& go) {
        // The camera stands 6 units from its ball, well inside the far plane at 20. With a 30
        // degree view it sees about 3.2 units of height at that distance, so in a roughly square
        // picture the other ball, 20 units to the side, stays out of sight.
        auto cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::Depth;
        cam->fieldOfView = 30.0f;
        cam->farClipPlane = 20.0f;
        cam->SetEnabled(false);
        return cam;
    };
    mono->taskBallCamera = previewCamera(taskCam);
    mono->taskBall = taskBall;
    mono->taskBallText = taskText->AddComponent<Text3D>();
    mono->CompoundBallCamera = previewCamera(compoundCam);
    mono->CompoundBallPat = pat;
    root->SetActive(true);
}

// The score, best-score and level texts standing at the far end of the table.
void BuildSceneView(const engine::Ref<engine::GameObject>& viewObject) {
    // Expects the table to be in place under this object already, since the looks gathered further
    // down are searched among its children.
    if (!viewObject) return;
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<GameSceneView>();
    // Positions are world positions, so they do not depend on where the parent stands. The shadow
    // is a child named after its text with "_shadow" added and has the same font size; both must
    // change together.
    auto text = [&](const char* name, engine::Vector3 at, int size) {
        auto go = engine::GameObject::Create(name, viewObject->transform());
        go->transform()->SetPosition(at);
        auto t = go->AddComponent<Text3D>();
        t->SetFontSize(size);
        auto shadow = engine::GameObject::Create(std::string(name) + "_shadow", go->transform());
        shadow->AddComponent<Text3D>()->SetFontSize(size);
        return t;
    };
    // Either side of the target ball beyond the far border, just over the border's top edge.
    view->text3DScore = text("text3DScore", engine::Vector3(-6, 3.5f, 26), 100);
    view->text3DHighestScore = text("text3DHighestScore", engine::Vector3(6, 3.5f, 26), 100);
    auto levels = engine::GameObject::Create("levelGroup", viewObject->transform());
    auto levelText = [&](const char* name, float x) {
        auto go = engine::GameObject::Create(name, levels->transform());
        go->transform()->SetPosition(engine::Vector3(x, 1, 28));
        return go->AddComponent<Text3D>();
    };
    view->textLevelNow = levelText("textLevelNow", -3);
    view->textLevelNext = levelText("textLevelNext", 3);
    view->objProgress = engine::GameObject::Create("objProgress", levels->transform());
    view->objProgressMax = 1;
    // A part that is not found leaves its field empty, and the rest of the view is still built.
    if (auto pat = viewObject->transform()->Find("table_pat")) {
        view->table_pat = pat->gameObject();
        if (auto picture = pat->Find("table_picture")) view->table_picture = picture->gameObject();
        if (auto plane = viewObject->transform()->Find("table_pat/objTable/table_plane")) view->table_plane = plane->gameObject();
    }
    // The scene's lists of the table's looks: the surface's and borders' materials and objects.
    auto lists = viewObject->AddComponent<SetBallMat>();
    // Inactive parts are included. The lists do not run in parallel: a renderer with two materials
    // adds one object and two materials, so an index into one is no index into the other.
    if (auto table = viewObject->transform()->Find("table_pat/objTable")) {
        for (const auto& renderer : table->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            lists->obj.push_back(renderer->gameObject());
            for (const auto& material : renderer->sharedMaterials) lists->mats.push_back(material);
        }
    }
    viewObject->SetActive(true);
}

// The moving backdrop under the table.
void BuildBackdrop() {
    auto panel = engine::GameObject::Create("BgPanel");
    panel->SetActive(false);
    auto view = panel->AddComponent<BgPanelView>();
    view->circleParent = engine::GameObject::Create("circleParent", panel->transform());
    panel->SetActive(true);
}

// The launcher's tool buttons: a video button under each video icon, and the skin button's badge.
void BuildToolButtons(const engine::Ref<Ball::BallLauncherView>& launcher) {
    if (!launcher) return;
    // The brake button carries the type ExplodeBall, the same pairing BallToolUI uses for its
    // icon. A button that is absent or has no objAdPat child is skipped, and the other one is
    // still built.
    for (const auto& [button, kind] : {std::pair{launcher->objToolColor, Ball::BallType::ColorBall},
                                       std::pair{launcher->objToolBrake, Ball::BallType::ExplodeBall}}) {
        auto ad = button ? button->transform()->Find("objAdPat") : engine::Ref<engine::Transform>();
        if (!ad) continue;
        auto go = engine::GameObject::Create("btnVideo", ad);
        go->SetActive(false);
        auto video = go->AddComponent<ToolVideoBtn>();
        // Set before activation and binding, so the video button knows which ball it gives by the
        // time it wakes.
        video->ballType = kind;
        video->videoID = 10;
        go->SetActive(true);
        BindToolVideo(video);
    }
    if (auto skin = launcher->objToolSkin) {
        auto badge = engine::GameObject::Create("objRedDot", skin->transform());
        badge->SetActive(false);
        auto dot = badge->AddComponent<RedDot::RedDotItemBase>();
        dot->PosOffset = engine::Vector3(1.0f, 1.2f, 1.0f);
        dot->Scale = engine::Vector3(0.02f, 0.02f, 0.02f);
        dot->Rotate = engine::Vector3(90, 0, 0);
        // The badge asks this check whether it should show; the name is the listener's key.
        dot->CheckActionBool.AddListener("Skin_CheckAllItem", &RedDot::GlobalRedDotEvent::Skin_CheckAllItem);
        // The scene is built before the controller's default picture arrives, so this badge
        // wakes with a picture of its own once the texture has loaded.
        GameFrame::LoadHelper::LoadTexture("img_reddot", [badge, dot](int, engine::Ref<engine::Texture2D> texture) {
            // The texture may arrive after the scene has gone, hence the test of both references.
            // The sprite covers the whole texture with its pivot in the centre. If loading fails
            // the badge is still activated, just without a picture set here.
            if (!badge || !dot) return;
            if (texture)
                dot->DotSprite = engine::Sprite::Create(
                    texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                    engine::Vector2(0.5f, 0.5f), texture->name());
            badge->SetActive(true);
        });
    }
}

// The table camera and the touch area follow a screen taller than 16:9; the launcher's
// resting camera place is the adapted one.
void AdaptToScreen(const engine::Ref<Ball::BallLauncherView>& launcher) {
    if (!launcher || !launcher->tableCamera) return;
    auto cam = launcher->tableCamera->gameObject();
    // Switched off so that SceneAdapt wakes with IsAdaptCavans already set.
    cam->SetActive(false);
    cam->AddComponent<SceneAdapt>()->IsAdaptCavans = true;
    cam->SetActive(true);
    // Must follow the activation above: the adaptation moves the camera, and a position read
    // earlier would send the launcher back to the unadapted place.
    launcher->tableCameraPos = cam->transform()->position();
    // The touch area the aim rays meet: an unseen trigger over the table surface, stretched in
    // depth on tall screens. The trigger sits on a child pinned to the stretched object.
    if (auto table = engine::GameObject::Find("objTable"); table && Ball::BallControl::HasInstance()) {
        // Despite its name the setting is used here as a height. The box is 0.9 high and its
        // centre lies 0.45 below that height, so its upper face is level with it: a setting of 1
        // gives a centre at 0.55 and a box from 0.1 to 1.
        const float top = static_cast<float>(ConfigMgr::Instance().settingConfig.tablePlane_Pos_Z);
        const int layer = engine::LayerMask::NameToLayer(GameDefine::special_collider_layerName);
        auto touch = engine::GameObject::Create("objTouchArea", table->transform());
        touch->SetActive(false);
        touch->transform()->SetLocalPosition(engine::Vector3(0, top - 0.45f, 0));
        touch->SetLayer(layer);
        auto area = engine::GameObject::Create("objTouchCollider", touch->transform());
        area->SetLayer(layer);
        auto box = area->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // The added 2 leaves a margin of one unit on each side: a half width of 5 gives 12 rather
        // than 10.
        box->size = engine::Vector3(2 * Ball::BallControl::kTableHalfWidth + 2, 0.9f,
                                    Ball::BallControl::kTableFarZ - Ball::BallControl::kTableNearZ + 2);
        area->AddComponent<StaticColliderMono>();
        touch->AddComponent<TableTouchAdapt>();
        touch->SetActive(true);
    }
}

// The developer buttons over the game (drawn only outside release builds).
void BuildDeveloperButtons() {
    // The switch sits on the holder, so hiding the holder takes the buttons below it along.
    auto holder = engine::GameObject::Create("objDebug");
    engine::GameObject::Create("TestDebug", holder->transform())->AddComponent<TestDebug>();
    // Hidden from the first frame on in a release build.
    holder->AddComponent<GameFrame::ReleaseVerSwitch>();
}

}  // namespace

// Stores one callable per entry. The window manager is looked up when an entry is called, not
// here, so this may run before the manager exists.
void InstallWindows() {
    PemtoWindows::openLoadingUI = [] { return OpenLoading(); };
    PemtoWindows::isLoadingUIOpen = [] { return IsOpen<LoadingUI>(); };
    PemtoWindows::openCompoundUI = [](int ball) { ShowWindow<CompoundUI>({engine::Box(ball)}); };
    PemtoWindows::isCompoundUIOpen = [] { return IsOpen<CompoundUI>(); };
    // Only form 2 passes a ball; for other forms there is no second argument to read.
    PemtoWindows::openPassLevelUI = [](int form, int ball) {
        if (form == 2)
            ShowWindow<PassLevelUI>({engine::Box(form), engine::Box(ball)});
        else
            ShowWindow<PassLevelUI>({engine::Box(form)});
    };
    PemtoWindows::openSettleUI = [] { ShowWindow<GameSettleUI>(); };
    PemtoWindows::openSkinUI = [] { ShowWindow<SkinUI>(); };
    PemtoWindows::openNeltStartUI = [] { ShowWindow<NeltStartUI>(); };
    PemtoWindows::openTaskSucUI = [] { ShowWindow<TaskSucUI>(); };
    PemtoWindows::openTaskFailUI = [] { ShowWindow<TaskFailUI>(); };
    PemtoWindows::isTaskSucUIOpen = [] { return IsOpen<TaskSucUI>(); };
    PemtoWindows::refreshTaskBall = [](int ball) {
        if (UIcameraMono::I) UIcameraMono::I->RefreshTaskBall(ball);
    };
    // Uses Show rather than GetUI, so asking for the tip also opens the main window if it is not
    // open yet. The result is empty when the window or its tip image is absent.
    PemtoWindows::mainTipDisplay = [] {
        auto ui = Windows();
        auto main = ui ? ui->Show<MainFunUI>() : nullptr;
        return main ? main->showTip() : engine::Ref<engine::GameObject>();
    };
    PemtoWindows::refreshTaskBallSkin = [](int skin) {
        if (UIcameraMono::I) UIcameraMono::I->RefreshTaskBallMat(skin);
    };
}

// The strings are the names by which views and scenes refer to these components, so they must stay
// as they are when a class is renamed or moved. They do not follow one pattern: some contain "UI."
// and others do not.
void RegisterComponents() {
    engine::ComponentRegistry::Register<Ball::PlaneView>("Proj_pemto.Ball.PlaneView");
    engine::ComponentRegistry::Register<UIcameraMono>("Proj_pemto.UIcameraMono");
    engine::ComponentRegistry::Register<SkinObject>("Proj_pemto.UI.SkinObject");
    engine::ComponentRegistry::Register<GameSceneView>("Proj_pemto.UI.GameSceneView");
    engine::ComponentRegistry::Register<LangTextAdapt>("Proj_pemto.LangTextAdapt");
    engine::ComponentRegistry::Register<BgPanelView>("Proj_pemto.BgPanelView");
    engine::ComponentRegistry::Register<ToolVideoBtn>("Proj_pemto.ToolVideoBtn");
    engine::ComponentRegistry::Register<ButtonLook>("Proj_pemto.UI.ButtonLook");
    RedDot::RegisterRedDotComponents();
}

void RegisterPlayScene() {
    // The builder is only stored here and runs when the scene is built. BallScene::Build must come
    // before the four steps that follow the backdrop: it yields the launcher, and the ball control
    // is asked for its scene view only afterwards.
    engine::SceneManager::RegisterScene(Ball::BallScene::SceneName, [](engine::Scene&) {
        BuildPreviewCameras();
        BuildBackdrop();
        auto launcher = Ball::BallScene::Build();
        AdaptToScreen(launcher);
        if (Ball::BallControl::HasInstance()) BuildSceneView(Ball::BallControl::I().sceneView);
        BuildToolButtons(launcher);
        BuildDeveloperButtons();
    });
}

}  // namespace Proj_pemto::UI
