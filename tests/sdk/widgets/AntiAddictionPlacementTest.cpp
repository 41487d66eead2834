// The anti-addiction banner shown through the user services lands on the window module's top
// layer, across the UI root.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetPacker.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "sdk/widgets/AntiAddiction.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIViewTypes.h"
#include "sdk/bridge/AppUserManager.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class AntiAddictionPlacementTest : public engine::testing::EngineTest {
protected:
    // The banner, the modules and the settings keep static state that outlives a fixture, so each
    // is reset here, while the engine is still up; the base TearDown comes last.
    void TearDown() override {
        GameFrameEntry::ResetForTests();
        UIModule::ResetForTests();
        AppUserManager::ResetForTests();
        AntiAddiction::ResetForTests();
        LangModule::ResetForTests();
        AppSetting::ResetForTests();
        engine::Resources::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AntiAddictionPlacementTest, TheBannerShowsOnTheMessageLayerAcrossTheUIRoot) {
    engine::PackOptions options;
    options.assetsRoot = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets";
    options.outputRoot = dataRoot().path() / "packed";
    options.games = {"DwPuzzle"};
    // Copies the plain bytes unchanged, so the packed name map stays unencrypted in this test.
    options.encryptNameMap = [](std::string_view plain) { return std::vector<uint8_t>(plain.begin(), plain.end()); };
    ASSERT_TRUE(engine::AssetPacker::Pack(options).ok);
    engine::Paths::SetStreamingAssetsPath(options.outputRoot);
    // Language code 1 lets the banner qualify; AntiAddictionTest shows that code 2 keeps it
    // hidden.
    LangModule::systemLanguageProvider = [] { return 1; };
    // Both registrations come before the UI module starts and before any view is loaded.
    AntiAddiction::RegisterViewBindings();
    UIViewTypes::Register();

    // The canvas, its tag and its camera are made by hand in place of a scene, and must exist
    // before the UI module is initialized below.
    engine::Screen::SetResolution(720, 1280);
    auto canvas = engine::GameObject::CreateUI("GFUICanvas");
    canvas->SetTag("GFUICanvas");
    engine::GameObject::Create("UICamera", canvas->transform());
    canvas->AddComponent<engine::UI::Canvas>();
    canvas->AddComponent<engine::UI::CanvasScaler>()->referenceResolution = engine::Vector2(720, 1280);
    bool ready = false;
    // No frame is stepped before ready is asserted, so initialization has to call back within this
    // call.
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), engine::Action<>([&ready] { ready = true; }));
    ASSERT_TRUE(ready);
    auto ui = GameFrameEntry::GetModule<UIModule>();

    auto sdk = engine::GameObject::Create("PLXSDKManager");
    auto users = sdk->AddComponent<AppUserManager>();
    StepFrames(1);
    users->ShowAntiAddiction(false, -90, "#FFFFFF", "");
    auto layer = ui->_GetUINode("UIMessage");
    // Passing true includes inactive children, so a banner that was loaded but left hidden is
    // still found and fails at the activeSelf check instead of here.
    auto component = layer->gameObject()->GetComponentInChildren<AntiAddiction>(true);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->transform()->parent(), layer);
    EXPECT_TRUE(component->gameObject()->activeSelf());
    EXPECT_TRUE(AntiAddiction::IsShowAntiAddiction);
    auto rect = component->transform().As<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->rect().width, ui->UIRoot->rect().width);
}

}  // namespace
}  // namespace GameFrame
