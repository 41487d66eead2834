#pragma once
// UiTest: a fresh engine with the window module's world: a "GFUICanvas" canvas with its UI
// camera, fixture views (the UI root, windows, the confirm dialog and loading mask) packed with
// the real packer, the three resource modules started on them, and frame helpers that update
// the resources module after each frame as a game root does.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/AssetPacker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/ViewLoader.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/KeywordEncryption.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/resources/assets/VersionMondule.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIReportHooks.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

// A window view: a full image, a close button and a title; its outlets name both.
inline constexpr const char* kWindowView = R"({"name":"Window","rect":{"anchorMin":[0,0],"anchorMax":[1,1]},
  "components":[{"type":"Image"}],
  "children":[{"name":"btnClose","rect":{"sizeDelta":[80,80]},"components":[{"type":"Image"},{"type":"Button"}]},
              {"name":"txtTitle","components":[{"type":"Text","fields":{"text":"title"}}]}],
  "outlets":[{"name":"btnClose","type":"Button","object":"btnClose"},
             {"name":"txtTitle","type":"Text","object":"txtTitle"}]})";

class UiTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kGame = "Proj_pemto";

    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        InstallAppStandIns();
        engine::ViewBuilder::Set([](const nlohmann::json& node, const engine::Ref<engine::Transform>& parent) {
            return engine::UI::ViewLoader::Instantiate(node, parent);
        });
    }
    void TearDown() override {
        Reset();
        engine::ViewBuilder::ResetForTests();
        EngineTest::TearDown();
    }
    // What the app installs over the window library: the dialog texts through their own
    // installer; the platform folder the packs use and the window reports (dropped here; a test
    // that records them installs its own) stand in for the SDK's for this run.
    static void InstallAppStandIns() {
        AppSetting::platformNameProvider = [] { return std::string("Android"); };
        ConfirmTips::InstallTexts();
        UIReportHooks::openUI = [](const std::string&, const std::string&, const std::string&, const std::string&) {};
        UIReportHooks::closeUI = [](const std::string&, int, const std::string&) {};
    }
    static void Reset() {
        GameFrameEntry::ResetForTests();
        UpdateManager::ResetForTests();
        AppSetting::ResetForTests();
        CLog::ResetForTests();
        MsgDispatcher::ClearEvent();
        AssetBundles::AssetBundleManager::ResetForTests();
        KeywordEncryption::ResetForTests();
        VersionMondule::ResetForTests();
        LoadHelper::ResetForTests();
        UIModule::ResetForTests();
        UIReportHooks::ResetForTests();
        engine::Resources::ResetForTests();
        engine::UI::UIRuntime::ResetForTests();
    }

    std::filesystem::path assets() const { return dataRoot().path() / "assets"; }
    void Write(const std::string& rel, std::string_view text) {
        auto path = assets() / rel;
        ASSERT_TRUE(engine::File::CreateDirectory(path.parent_path()));
        ASSERT_TRUE(engine::File::WriteAllText(path, text));
    }
    // A view of the game's bundles under the window module's asset folder: "UI/Win/ShopUI".
    void WriteView(const std::string& path, std::string_view json) {
        Write(std::string(kGame) + "/" + UIModule::ViewAssetPath(path) + ".prefab", json);
    }
    void WriteUIRoot(bool withWindowLayer = true) {
        std::string children;
        for (const char* name : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Loading"}) {
            if (!withWindowLayer && std::string_view(name) == "UIWindow") continue;
            if (!children.empty()) children += ",";
            children += std::string(R"({"name":")") + name + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1]}})";
        }
        WriteView("UI/UIRoot", std::string(R"({"name":"UIRoot","children":[)") + children + "]}");
    }
    void Pack() {
        engine::PackOptions o;
        o.assetsRoot = assets();
        o.outputRoot = engine::Paths::streamingAssetsPath();
        std::string key = GameConst::PLXKey();
        o.encryptNameMap = [key](std::string_view plain) {
            return XXTEAHelper::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key);
        };
        engine::PackReport report = engine::AssetPacker::Pack(o);
        ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    }

    engine::Ref<engine::GameObject> CreateUICanvas(float width = 720, float height = 1280) {
        engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height));
        auto canvas = engine::GameObject::CreateUI("GFUICanvas");
        canvas->SetTag("GFUICanvas");
        canvas->AddComponent<engine::UI::Canvas>();
        scaler_ = canvas->AddComponent<engine::UI::CanvasScaler>();
        engine::GameObject::Create("UICamera", canvas->transform());
        engine::UI::UIRuntime::UpdateNow();
        return canvas;
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frame() {
        StepFrames(1);
        if (auto rm = GameFrameEntry::HaveModule<ResourcesModule>()) rm->Update(kFrame, kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool InitModule(const std::shared_ptr<GameFrameModule>& module) {
        auto done = std::make_shared<bool>(false);
        GameFrameEntry::Initialize(module, engine::Action<>([done] { *done = true; }));
        return RunUntil([done] { return *done; });
    }
    // Packs what the test wrote, starts the resource modules and the window module.
    void StartUI(bool createCanvas = true) {
        Pack();
        if (createCanvas) canvas_ = CreateUICanvas();
        AppSetting::SetMineGameName(kGame);
        ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<VersionMondule>()));
        ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<AssetbundleModule>()));
        ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<ResourcesModule>()));
        ASSERT_TRUE(InitModule(ui()));
    }
    std::shared_ptr<UIModule> ui() { return GameFrameEntry::GetModule<UIModule>(); }

    // The UI root and one view per test window (TestWindows.h); MissingUI has none.
    void WriteStandardViews() {
        WriteUIRoot();
        for (const char* path : {"Win/ShopUI", "Win/BagUI", "Win/MailUI", "Win/TaskUI", "Win/TipUI", "Win/FadeUI",
                                 "Win/CustomUI", "Win/LoadingUI", "Win/LeakyUI", "Solo/SoloUI"}) {
            WriteView(std::string("UI/") + path, kWindowView);
        }
    }
    // Records "OpenUI:Class" and "CloseUI:Class" into `sink` as the messages arrive.
    void ListenWindowMessages(std::vector<std::string>& sink) {
        for (std::string key : {"OpenUI", "CloseUI"}) {
            MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([key, &sink](const engine::BoxArray* args) {
                const auto* ui = args && args->size() == 1 ? (*args)[0].TryGet<std::shared_ptr<BaseUI>>() : nullptr;
                sink.push_back(key + ":" + (ui && *ui ? (*ui)->ClassName() : std::string("?")));
            }));
        }
    }

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::UI::CanvasScaler> scaler_;
};

}  // namespace GameFrame::testing
