// Block skins as the player sees them on the board: a skin chosen in the skin window draws the
// next level's tiles in its own pictures, a skin changed during a level re-draws the tiles on the
// board, and every skin has a picture for every type a tile can keep across a change. What a tile
// shows is read from the drawn frame (and the picture its image holds), not from the skin table.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Brov3D::testing {
namespace {

// What one tile shows: the atlas and picture its image holds, and the colours drawn over it.
struct Shown {
    std::string atlas;
    std::string picture;
    std::vector<uint32_t> drawn;
};

class BlockSkin : public Brov3DFlowTest {
protected:
    void SetUp() override {
        Brov3DFlowTest::SetUp();
        engine::Screen::SetResolution(720, 1280);
        renderer_ = engine::Render::Renderer::CreateOffscreen(720, 1280);
    }
    void TearDown() override {
        renderer_.reset();
        engine::Screen::Reset();
        Brov3DFlowTest::TearDown();
    }

    // The board's uncovered tiles as drawn now, by type; the frame is kept as `shot` (a PNG in
    // the build folder's "screens", the test programs living in its "tests") when it is named.
    std::map<int, Shown> DrawnTiles(const std::string& shot_name = "") {
        std::map<int, Shown> out;
        StepFrames(10);
        renderer_->DrawFrame();
        const engine::Render::PixelImage shot = renderer_->ReadPixels();
        if (!shot_name.empty()) {
            std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
            if (const size_t gone = self.find(" (deleted)"); gone != std::string::npos) self.resize(gone);
            const auto dir = std::filesystem::path(self).parent_path().parent_path() / "screens";
            std::filesystem::create_directories(dir);
            shot.SavePng((dir / (shot_name + ".png")).string());
        }
        for (const auto& item : LevelMgr::I().BlockItems) {
            auto block = item->GetBlock();
            if (!block || !block->OnBoard() || !block->IsCanBeSelected() || out.count(item->TypeId)) continue;
            Shown shown;
            if (auto sprite = item->Img_ItemSkin ? item->Img_ItemSkin->sprite() : nullptr) {
                shown.picture = sprite->name();
                shown.atlas = sprite->texture() ? sprite->texture()->name() : "";
            }
            engine::Vector3 corners[4];
            item->Img_ItemSkin->gameObject()->transform().As<engine::RectTransform>()->GetWorldCorners(corners);
            for (int i = 0; i < 6; ++i) {
                for (int j = 0; j < 6; ++j) {
                    const float fx = (static_cast<float>(i) + 0.5f) / 6.0f;
                    const float fy = (static_cast<float>(j) + 0.5f) / 6.0f;
                    const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fx);
                    const int y = shot.height - 1 - static_cast<int>(corners[0].y + (corners[1].y - corners[0].y) * fy);
                    shown.drawn.push_back(x >= 0 && x < shot.width && y >= 0 && y < shot.height ? shot.At(x, y) : 0);
                }
            }
            out[item->TypeId] = shown;
        }
        return out;
    }

    std::shared_ptr<Brov3D_SkinUI> AwaitSkins() {
        auto ui = AwaitOpen<Brov3D_SkinUI>();
        StepFrames(10);
        return ui;
    }
    // Picks an owned skin in the open skin window and closes it with its close button.
    void ChooseInSkinWindow(const std::shared_ptr<Brov3D_SkinUI>& ui, int skinId) {
        ASSERT_TRUE(ui) << "no skin window";
        std::shared_ptr<SkinItem> item;
        for (const auto& candidate : ui->mSkinItems) {
            if (candidate && candidate->ConfigId == skinId) item = candidate;
        }
        ASSERT_TRUE(item) << "the skin window lists no skin " << skinId;
        ASSERT_TRUE(Press(item->viewObject));
        StepFrames(5);
        ASSERT_EQ(PlayerDataCtr::I().NowSkin(), skinId) << "the owned skin was not taken into use";
        ASSERT_TRUE(Press(ui, "Btn_Close"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_SkinUI>(); }, 120)) << "the skin window stayed open";
    }
    static std::string AtlasOf(int skinId) {
        const SkinConfig* row = ConfigHelper::GetSkinConfig(skinId);
        return row ? row->SkinAtalsRes : "";
    }
    // Every tile shown in `now` is drawn in `skinId`'s atlas and looks like none of `before`.
    static void ExpectRedrawn(const std::map<int, Shown>& before, const std::map<int, Shown>& now, int skinId) {
        ASSERT_FALSE(now.empty());
        std::set<std::vector<uint32_t>> earlier;
        for (const auto& [type, shown] : before) earlier.insert(shown.drawn);
        for (const auto& [type, shown] : now) {
            EXPECT_EQ(shown.atlas, AtlasOf(skinId)) << "type " << type;
            EXPECT_EQ(shown.picture, "block_" + std::to_string(type)) << "type " << type;
            EXPECT_FALSE(earlier.count(shown.drawn)) << "type " << type << " looks as it did in the skin before";
        }
    }

    std::unique_ptr<engine::Render::Renderer> renderer_;
};

TEST_F(BlockSkin, ASkinChosenInTheSkinWindowDrawsTheNextLevelsTilesInItsOwnPictures) {
    if (!renderer_) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    PlayedUpTo(9);
    auto& player = PlayerDataCtr::I();
    const int first = player.NowSkin();
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    const auto before = DrawnTiles();
    for (const auto& [type, shown] : before) EXPECT_EQ(shown.atlas, AtlasOf(first)) << "type " << type;

    // Home through the pause window, the skin window from the home page, a level again.
    ASSERT_TRUE(Press(Window<Brov3D_GameUI>(), "Btn_Pause"));
    auto pause = AwaitOpen<Brov3D_PauseUI>();
    ASSERT_TRUE(Press(pause, "Btn_Home"));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_StartUI>() && !UI()->GetUI<Brov3D_PauseUI>(); }, 300));
    StepFrames(60);
    player.AddUnlockSkin(1003);
    // Back home the home page is on the screen again (not the page it drifted to while hidden).
    auto home = Window<Brov3D_StartUI>()->mMainViews.at(EHomeViewItem::HomeView);
    const engine::Vector2 skinButton = engine::testing::ui::ScreenCenterOf(home->Get("Btn_Skin"));
    EXPECT_TRUE(skinButton.x > 0 && skinButton.x < 720 && skinButton.y > 0 && skinButton.y < 1280)
        << "the skin button is drawn at " << skinButton.x << ", " << skinButton.y;
    ASSERT_TRUE(Press(home->Get("Btn_Skin")));
    ASSERT_NO_FATAL_FAILURE(ChooseInSkinWindow(AwaitSkins(), 1003));
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ExpectRedrawn(before, DrawnTiles(), 1003);
}

TEST_F(BlockSkin, EachSkinChosenDuringALevelRedrawsTheTilesOnTheBoardInItsOwnPictures) {
    if (!renderer_) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    PlayedUpTo(9);
    auto& player = PlayerDataCtr::I();
    std::vector<int> skins;
    for (const SkinConfig& row : ConfigHelper::GetAllSkkinConfig()) {
        skins.push_back(row.id);
        player.AddUnlockSkin(row.id);
    }
    ASSERT_GE(skins.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    const auto types = [] {
        std::vector<int> out;
        for (const auto& b : LevelMgr::I().BlockItems) out.push_back(b->GetBlock()->TypeIndex);
        return out;
    };
    const std::vector<int> dealt = types();
    std::map<int, Shown> last = DrawnTiles();
    std::set<std::vector<uint32_t>> seen;
    for (const auto& [type, shown] : last) seen.insert(shown.drawn);
    // From the first skin through every other one and back to the first.
    std::vector<int> order(skins.begin() + 1, skins.end());
    order.push_back(skins.front());
    for (int skin : order) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        ASSERT_TRUE(Press(Window<Brov3D_GameUI>(), "Btn_ChangeSkin"));
        ASSERT_NO_FATAL_FAILURE(ChooseInSkinWindow(AwaitSkins(), skin));
        const auto now = DrawnTiles("brov3d_board_skin" + std::to_string(skin));
        ExpectRedrawn(last, now, skin);
        // Each skin's tiles look like no other skin's; the first skin's look comes back with it.
        for (const auto& [type, shown] : now) {
            if (skin != skins.front()) {
                EXPECT_FALSE(seen.count(shown.drawn)) << "type " << type << " looks as in another skin";
            }
            seen.insert(shown.drawn);
        }
        last = now;
    }
    EXPECT_EQ(types(), dealt) << "a skin change altered the tiles' types";
}

TEST_F(BlockSkin, EverySkinHasAPictureForEveryTypeATileCanKeepAcrossAChange) {
    // A tile keeps its type when the skin changes during a level: the largest type count of any
    // skin bounds the types on a board, and each skin draws each of them.
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    const auto rows = ConfigHelper::GetAllSkkinConfig();
    int types = 0;
    for (const SkinConfig& row : rows) types = std::max(types, row.TypeNum);
    ASSERT_GT(types, 0);
    auto holder = engine::GameObject::CreateUI("probe");
    auto image = holder->AddComponent<engine::UI::Image>();
    for (const SkinConfig& row : rows) {
        for (int type = 1; type <= types; ++type) {
            image->SetSprite(nullptr);
            GameFrame::UIExtension::SetSprite(image, row.SkinSpriteRes + std::to_string(type), row.SkinAtalsRes, false);
            StepUntil([&] { return image->sprite() != nullptr; }, 30);
            EXPECT_TRUE(image->sprite()) << "skin " << row.id << " has no picture for type " << type;
        }
    }
    engine::Object::Destroy(holder);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
