#pragma once
// MenuDevice: the app's menu as the app builds it, on a phone of a given language: a fresh data
// folder whose stand-in settings hold the device's language (nothing for a Chinese phone, the
// stand-in's own), the native stand-in reading them, the app's resources (and the water sort its
// entry starts) packed as the build packs them, and the launcher with its own languages opening
// the menu.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UIRuntime.h"
#include "app/launch/GameCollectionMain.h"
#include "app/launch/GameMenu.h"
#include "app/launch/GameMenuScene.h"
#include "app/launch/ProcessControl.h"
#include "native/NativeLayer.h"
#include "tests/app/launch/LaunchTest.h"

namespace GameFrame::testing {

class MenuDevice : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        GameMenuScene::RegisterScene();
        // The menu reads the app's own resources; its entry starts the water sort.
        PackRealAssets({"DwPuzzle"});
    }
    void TearDown() override {
        GameCollection::ProcessControl::I().OnDispose();
        engine::Resources::ResetForTests();
        LaunchTest::TearDown();
    }
    // The phone: `settings` is the stand-in's NativeSettings.json ("" for none).
    void UsePhone(const std::string& settings) {
        const std::filesystem::path file = native::NativeLayer::DefaultSettingsPath();
        std::filesystem::create_directories(file.parent_path());
        if (!settings.empty()) std::ofstream(file) << settings;
        native_ = native::NativeLayer::Install();
    }
    static constexpr const char* kEnglishPhone = R"({"getSystemLanguage": 0})";
    // Starts the launcher as the app does with no game asked for, and waits out the curtain's
    // first uncover and the menu's start-up.
    void OpenMenu() {
        engine::GameObject::Create("GameCollection")->AddComponent<GameCollection::Main>();
        StepFrames(3);
        StepSeconds(0.5f);
    }
    static engine::Ref<GameMenu> Menu() {
        auto go = engine::GameObject::Find("UICanvas/GameMenu");
        return go ? go->GetComponent<GameMenu>() : engine::Ref<GameMenu>();
    }
    // Every entry shown, as a build that carries them all would.
    static void ShowEveryEntry(GameMenu& menu) {
        for (auto* info : {&menu.DwPuzzle, &menu.Proj_pemto, &menu.Proj_Brov3D, &menu.Proj_Gearloft,
                           &menu.DwPuzzleSingle}) {
            if (info->Item) info->Item->SetActive(true);
        }
    }

    std::shared_ptr<native::NativeLayer> native_;
};

}  // namespace GameFrame::testing
