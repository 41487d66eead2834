// The tile puzzle's game window names its lock pictures by atlas: started as the app starts it,
// from its packaged bundles, the window's images ask for the atlas, the loader on the UI root
// answers, and each lock shows the atlas's sprite, pixel for pixel the picture it showed before.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UnresolvedPictures.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/ui/UIViewTypes.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/root/Procedures.h"
#include "native/NativeLayer.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/games/brov3d/Brov3DReset.h"

namespace Proj_Brov3D::testing {
namespace {

class AtlasPictures : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetBrov3D();
        engine::UI::UnresolvedPictures::ResetForTests();
        SetWallClock(2026, 12, 30, 10, 0, 0);
        native_ = native::NativeLayer::Install();
        games::brov3d::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
    }
    void TearDown() override {
        ResetBrov3D();
        engine::UI::UnresolvedPictures::ResetForTests();
        LaunchTest::TearDown();
    }

    static bool InMainProcedure() { return InBrovMainProcedure(); }

    // Same size and the same pixels, the atlas sprite read from its region of the atlas.
    static ::testing::AssertionResult SamePixels(const engine::Ref<engine::Sprite>& shown,
                                                 const engine::Ref<engine::Sprite>& before) {
        if (!shown || !before) return ::testing::AssertionFailure() << "a sprite is missing";
        auto a = shown->texture();
        auto b = before->texture();
        if (!a || !b || !a->isReadable() || !b->isReadable()) return ::testing::AssertionFailure() << "unreadable";
        const auto ra = shown->rect();
        const auto rb = before->rect();
        if (ra.width != rb.width || ra.height != rb.height) {
            return ::testing::AssertionFailure() << "sizes " << ra.width << "x" << ra.height << " and " << rb.width
                                                 << "x" << rb.height;
        }
        for (int y = 0; y < static_cast<int>(ra.height); ++y) {
            for (int x = 0; x < static_cast<int>(ra.width); ++x) {
                if (a->GetPixel32(static_cast<int>(ra.x) + x, static_cast<int>(ra.y) + y) !=
                    b->GetPixel32(static_cast<int>(rb.x) + x, static_cast<int>(rb.y) + y)) {
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(AtlasPictures, TheGameWindowsLocksComeFromTheirAtlasThroughTheLoader) {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return InMainProcedure(); }, 3000)) << "the game never reached its main procedure";
    // The loader on the UI root is the one that answers atlas requests.
    EXPECT_EQ(engine::SpriteAtlasManager::HandlerCount(), 1);
    const char* locks[] = {"Img_LockUndo", "Img_LockAnswer", "Img_LockRefresh"};
    auto lockImage = [](const char* name) {
        auto window = Brov3D_GameUI::Find();
        return window ? window->Get<engine::UI::Image>(name) : engine::Ref<engine::UI::Image>();
    };
    ASSERT_TRUE(StepUntil([&] {
        for (const char* name : locks) {
            auto image = lockImage(name);
            if (!image || !image->sprite()) return false;
        }
        return true;
    }, 600)) << "a lock of the game window never got its sprite";
    // The picture the view named before, by its own name in the game's button pictures.
    const auto before = GameFrame::UIViewTypes::ResolveAsset("Sprite", "pic_lock").As<engine::Sprite>();
    ASSERT_TRUE(before);
    for (const char* name : locks) {
        SCOPED_TRACE(name);
        auto shown = lockImage(name)->sprite();
        EXPECT_EQ(shown->name(), "lock");
        EXPECT_NE(shown, before);
        EXPECT_TRUE(SamePixels(shown, before));
    }
    for (const auto& e : engine::UI::UnresolvedPictures::Live()) ADD_FAILURE() << "unresolved picture " << e.name;
    for (const auto& line : log().lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(5);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
