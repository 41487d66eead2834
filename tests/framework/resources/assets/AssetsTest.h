#pragma once
// AssetsTest: a fresh engine, fixture assets packed with the real packer into the packaged
// streaming folder, and helpers to start the three resource modules on them and to wait for
// tasks and handlers frame by frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/AssetPacker.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/SceneBuilders.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/KeywordEncryption.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/resources/assets/VersionMondule.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class AssetsTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kGame = "Proj_pemto";

    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        // The platform folder the packs use, as the app's installer answers on this platform.
        AppSetting::platformNameProvider = [] { return std::string("Android"); };
        engine::ViewBuilder::Set([](const nlohmann::json& node, const engine::Ref<engine::Transform>& parent) {
            return Build(node, parent);
        });
    }
    void TearDown() override {
        Reset();
        engine::ViewBuilder::ResetForTests();
        engine::SceneBuilders::ResetForTests();
        EngineTest::TearDown();
    }
    static void Reset() {
        GameFrameEntry::ResetForTests();
        UpdateManager::ResetForTests();
        AppSetting::ResetForTests();
        CLog::ResetForTests();
        AssetBundles::AssetBundleManager::ResetForTests();
        KeywordEncryption::ResetForTests();
        VersionMondule::ResetForTests();
        LoadHelper::ResetForTests();
    }
    // A view node becomes an object of its name with its children; enough for these tests.
    static engine::Ref<engine::GameObject> Build(const nlohmann::json& node, const engine::Ref<engine::Transform>& parent) {
        auto go = parent ? engine::GameObject::Create(node.value("name", "node"), parent)
                         : engine::GameObject::Create(node.value("name", "node"));
        if (node.contains("children")) {
            for (const auto& child : node["children"]) Build(child, go->transform());
        }
        return go;
    }

    // Error lines of the log, leaving out the notices of hooks the app would install (the
    // modules' shutdown calls some) that these tests have no app for.
    std::string ErrorLines() {
        std::string out;
        for (const auto& line : log().lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            if (line.text.rfind("hook ", 0) == 0 && line.text.find(" is empty") != std::string::npos) continue;
            out += line.text + "\n";
        }
        return out;
    }

    std::filesystem::path assets() const { return dataRoot().path() / "assets"; }
    void Write(const std::string& rel, std::string_view text) {
        auto path = assets() / rel;
        ASSERT_TRUE(engine::File::CreateDirectory(path.parent_path()));
        ASSERT_TRUE(engine::File::WriteAllText(path, text));
    }
    void WritePng(const std::string& rel, int w, int h, const engine::Color& c) {
        auto path = assets() / rel;
        ASSERT_TRUE(engine::File::CreateDirectory(path.parent_path()));
        ASSERT_TRUE(engine::File::WriteAllBytes(path, engine::PngCodec::EncodeSolid(w, h, c)));
    }
    // The game's folder of fixture assets.
    void WriteGame(const std::string& rel, std::string_view text) { Write(std::string(kGame) + "/" + rel, text); }

    engine::PackOptions Options(bool lead = true) const {
        engine::PackOptions o;
        o.assetsRoot = assets();
        o.outputRoot = engine::Paths::streamingAssetsPath();
        o.withLead = lead;
        std::string key = GameConst::PLXKey();
        o.encryptNameMap = [key](std::string_view plain) {
            return XXTEAHelper::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key);
        };
        return o;
    }
    void Pack(bool lead = true) {
        engine::PackReport report = engine::AssetPacker::Pack(Options(lead));
        ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    }
    std::filesystem::path GameFolder() const { return engine::AssetPacker::GameOutputFolder(Options(), kGame); }

    // Runs frames (updating the resources module after each, as a game root does) until `done`.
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
    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>) return task.GetResult();
    }

    bool InitModule(const std::shared_ptr<GameFrameModule>& module) {
        auto done = std::make_shared<bool>(false);
        GameFrameEntry::Initialize(module, engine::Action<>([done] { *done = true; }));
        return RunUntil([done] { return *done; });
    }
    // The loader's start-up of the three resource modules for the fixture game.
    void StartGame(const std::string& game = kGame) {
        AppSetting::SetMineGameName(game);
        ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<VersionMondule>()));
        ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<AssetbundleModule>()));
        ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<ResourcesModule>()));
    }
    std::shared_ptr<ResourcesModule> resources() { return GameFrameEntry::GetModule<ResourcesModule>(); }
    std::shared_ptr<AssetbundleModule> bundles() { return GameFrameEntry::GetModule<AssetbundleModule>(); }

    // Two tables in the config folder bundle, a view, a texture, an atlas and a scene.
    void WriteStandardGame() {
        WriteGame("Data/Config/ItemConfig.json", R"([{"id":1}])");
        WriteGame("Data/Config/ShopConfig.json", R"([{"id":2}])");
        WriteGame("Prefabs/UI/Shop.prefab", R"({"name":"Shop","children":[{"name":"btnClose"}]})");
        WritePng(std::string(kGame) + "/Textures/Icons/coin.png", 4, 2, engine::Color(1, 0, 0, 1));
        WritePng(std::string(kGame) + "/Textures/Other/coin.png", 8, 8, engine::Color(0, 1, 0, 1));
        WritePng(std::string(kGame) + "/UIAtlas/Common.png", 8, 4, engine::Color(0, 0, 1, 1));
        WriteGame("UIAtlas/Common.spriteatlas",
                  R"({"texture":"Common.png","sprites":[{"name":"a","rect":[0,0,2,2]},{"name":"b","rect":[2,0,6,4]}]})");
        WriteGame("Scene/Game/Main.vorix", R"({"builder":"TestMain","objects":[{"name":"Main Camera"}]})");
    }
};

}  // namespace GameFrame::testing
