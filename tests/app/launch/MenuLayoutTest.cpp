// The game menu, every entry and service button shown, passes the layout check at the two
// screen sizes the app ships for.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "app/launch/GameCollectionMain.h"
#include "app/launch/GameMenu.h"
#include "app/launch/GameMenuScene.h"
#include "app/launch/ProcessControl.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/support/LayoutCheck.h"

namespace GameFrame {
namespace {

using engine::testing::LayoutCheck;

struct Size {
    int w, h;
};

class MenuLayout : public testing::LaunchTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        GameMenuScene::RegisterScene();
        // Every service the native layer can switch on is on.
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return true; };
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        engine::Screen::Reset();
        GameCollection::ProcessControl::I().OnDispose();
        engine::Paths::SetStreamingAssetsPath("");
        engine::Resources::ResetForTests();
        LaunchTest::TearDown();
    }
};

TEST_P(MenuLayout, NothingOverlapsOrLiesOffTheScreen) {
    engine::GameObject::Create("GameCollection")->AddComponent<GameCollection::Main>();
    StepFrames(3);
    StepSeconds(0.5f);  // the curtain's first uncover
    auto menu = engine::GameObject::Find("UICanvas/GameMenu");
    ASSERT_TRUE(menu);
    // Every entry too, as a build that shows them all would.
    auto games = menu->GetComponent<GameMenu>();
    ASSERT_TRUE(games);
    for (auto* info : {&games->DwPuzzle, &games->Proj_pemto, &games->Proj_Brov3D, &games->Proj_Gearloft,
                       &games->DwPuzzleSingle}) {
        ASSERT_TRUE(info->Item);
        info->Item->SetActive(true);
    }
    auto article = engine::GameObject::Find("UICanvas/GameMenu/Services/btnArticle");
    ASSERT_TRUE(article);
    ASSERT_TRUE(article->activeInHierarchy());
    StepFrames(2);
    LayoutCheck::Options o;
    // The anti-addiction notice runs across its bar, clipped by it, on purpose.
    o.ignored = {"AntiAddictionTxt"};
    auto offences = LayoutCheck::Run(o);
    EXPECT_TRUE(offences.empty()) << GetParam().w << "x" << GetParam().h << ":\n" << LayoutCheck::Describe(offences);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayout, ::testing::Values(Size{720, 1280}, Size{1080, 2160}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace GameFrame
