#pragma once
// A game started with its configuration bundle missing from the packaged folder: the loading
// ends with the error logged and a dialog whose button takes the player back to the menu.
//
//   ASSERT_TRUE(RemovePackedBundle("proj_pemto", "data/config"));
//   VisitLoader();
//   ExpectMissingConfigLeadsBackToMenu<MineGameMain>([&](auto done) { return StepUntil(done, 900); }, menuScenes);
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/launch/GameRootBase.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/TransitionAnima.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame::testing {

// Deletes the packed file of `bundle` ("data/config") of the game folder ("proj_pemto"); its
// manifest line stays, as after a download that never completed. False when there is none.
inline bool RemovePackedBundle(const std::string& gameFolder, const std::string& bundle) {
    namespace fs = std::filesystem;
    for (const auto& platform : fs::directory_iterator(engine::Paths::streamingAssetsPath())) {
        const fs::path folder = platform.path() / gameFolder;
        std::ifstream manifest(folder / "ABFiles.txt");
        std::string line;
        while (std::getline(manifest, line)) {
            if (line.rfind(bundle + ".vorix3d|", 0) != 0) continue;
            const size_t from = line.find('|') + 1;
            const std::string file = line.substr(from, line.find('|', from) - from);
            return fs::remove(folder / file);
        }
    }
    return false;
}

template <class Root>
void ExpectMissingConfigLeadsBackToMenu(const std::function<bool(std::function<bool()>)>& stepUntil,
                                        const int& menuScenes) {
    engine::testing::LogCapture log;
    auto rootObject = [] { return engine::GameObject::Find("MineGameMain"); };
    auto root = [&]() -> engine::Ref<Root> {
        auto go = rootObject();
        return go ? go->template GetComponent<Root>() : engine::Ref<Root>();
    };
    ASSERT_TRUE(stepUntil([&] { return root() && root()->IsConfigLoadFailed; })) << "the missing bundle went unnoticed";
    EXPECT_FALSE(root()->IsInitialize);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GameRootBase::ConfigLoadFailedText));

    ConfirmTips* tips = ConfirmTips::Instance();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->confirmObject && tips->confirmObject->activeInHierarchy());
    // The text comes from the framework's language table, as the button's does: one language.
    const std::string key = GameRootBase::ConfigLoadFailedKey;
    for (int l = 0; l < static_cast<int>(ELangType::AR); ++l) {
        EXPECT_NE(GameFrameWorkLang::Get(key, static_cast<ELangType>(l)), key) << "no text in language " << l;
    }
    EXPECT_NE(GameFrameWorkLang::Get(key), key);
    EXPECT_NE(tips->contentText->text().find(GameFrameWorkLang::Get(key)), std::string::npos);
    engine::Ref<engine::GameObject> back;
    for (const auto& button : tips->buttons) {
        if (button && button->gameObject()->activeInHierarchy()) back = button->gameObject();
    }
    ASSERT_TRUE(back) << "the dialog offers no button";
    // The loading curtain takes every tap until it has finished uncovering the dialog.
    ASSERT_TRUE(stepUntil([] {
        auto curtain = TransitionAnima::I();
        return !curtain || !curtain->raycaster() || !curtain->raycaster()->enabled();
    })) << "the curtain never uncovered the dialog";
    const int menusBefore = menuScenes;
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(back));
    ASSERT_TRUE(stepUntil([&] { return menuScenes > menusBefore; })) << "the button did not lead back to the menu";
    EXPECT_FALSE(rootObject()) << "the game's root outlived its failed start";
}

}  // namespace GameFrame::testing
