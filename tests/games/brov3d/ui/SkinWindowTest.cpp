// The skin and theme window with its unlock window, driven through the event system in the
// packaged game: a coin skin bought, saved and drawn on the next board; owned, in-use and
// locked items; a video skin unlocked by its last video.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Plays the skin and theme window as a player would: presses go through the event system and
// frames are stepped until a window appears or closes. A test calls StartToHome first, because
// OpenSkins starts from the home page's button; PressLocked then opens the unlock window from one
// item. The helpers return null when a step gives no window, so a test asserts the result before
// using it. Checks compare the window's own fields with what PlayerDataCtr and SkinMgr report.
class SkinWindow : public Brov3DFlowTest {
protected:
    // UIExpand is used through static calls, so it is reset here, before the base teardown, to
    // keep one test's state out of the next.
    void TearDown() override {
        UIExpand::ResetForTests();
        Brov3DFlowTest::TearDown();
    }
    // Null means there was no home window, the button took no press, or no skin window existed
    // after at most 120 frames. The five extra frames let the window settle before a test reads
    // it.
    std::shared_ptr<Brov3D_SkinUI> OpenSkins() {
        auto start = Window<Brov3D_StartUI>();
        if (!start) return nullptr;
        auto home = start->mMainViews.at(EHomeViewItem::HomeView);
        if (!Press(home->Get("Btn_Skin"))) return nullptr;
        // The window object can exist before it has finished opening, so its address must also be
        // in opened_. The left side of the && keeps a null window from being looked up.
        StepUntil([this] { return Window<Brov3D_SkinUI>() && opened_.count(Window<Brov3D_SkinUI>().get()); }, 120);
        StepFrames(5);
        return Window<Brov3D_SkinUI>();
    }
    // Skins are searched before themes, so an id found in both lists would give the skin. Empty
    // entries are skipped, and an unknown id gives null.
    static std::shared_ptr<SkinItem> Item(const std::shared_ptr<Brov3D_SkinUI>& ui, int id) {
        for (auto* list : {&ui->mSkinItems, &ui->mThemeItems}) {
            for (const auto& item : *list) {
                if (item && item->ConfigId == id) return item;
            }
        }
        return nullptr;
    }
    // Serves every item whose click opens the unlock window: a reached one that can be bought as
    // well as a locked one.
    std::shared_ptr<Brov3D_UnlockUI> PressLocked(const std::shared_ptr<Brov3D_SkinUI>& ui, int id) {
        auto item = Item(ui, id);
        if (!item || !Press(item->viewObject)) return nullptr;
        StepUntil([this] { return Window<Brov3D_UnlockUI>() && opened_.count(Window<Brov3D_UnlockUI>().get()); }, 120);
        return Window<Brov3D_UnlockUI>();
    }
};

TEST_F(SkinWindow, ACoinSkinBoughtIsSavedTakenIntoUseAndDrawnOnTheNextBoard) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& player = PlayerDataCtr::I();
    const int firstSkin = player.NowSkin();
    // Passing the difference sets the balance whatever the save held: from 120 coins it adds 380.
    // Exactly 500 equals the price, so the skin counts as reached and the purchase must leave 0.
    player.AddOrSubCoin(500 - player.CoinNum(), true);
    ASSERT_EQ(SkinMgr::I().GetSkinState(1002), SkinState::REACHED);

    auto ui = OpenSkins();
    ASSERT_TRUE(ui) << "the skin button opened no skin window";
    EXPECT_EQ(TextOf(ui->Get("Txt_Coin")), "500");
    auto bought = Item(ui, 1002);
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->Get("Img_NewUnlock")->activeSelf());
    EXPECT_TRUE(bought->Get("Img_LockGray")->activeSelf());
    auto unlock = PressLocked(ui, 1002);
    ASSERT_TRUE(unlock) << "a reached skin opened no unlock window";
    EXPECT_EQ(TextOf(unlock->Get("Txt_Price")), "500");
    EXPECT_TRUE(unlock->Get("Btn_CoinUnlock")->activeSelf());
    // The highlight moved, the in-use mark stayed.
    EXPECT_TRUE(bought->Selected);
    EXPECT_EQ(ui->mUseSkinItem->ConfigId, firstSkin);

    ASSERT_TRUE(Press(unlock, "Btn_CoinUnlock"));
    // Closing takes some frames, so the test polls until the window is gone before it reads the
    // results.
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_UnlockUI>(); }, 120)) << "the unlock window stayed open";
    EXPECT_EQ(player.CoinNum(), 0);
    EXPECT_EQ(player.NowSkin(), 1002);
    EXPECT_EQ(SkinMgr::I().GetSkinState(1002), SkinState::UNLOCKED);
    // This compares objects, not ids: the in-use item must be the very cell picked before the
    // purchase.
    EXPECT_EQ(ui->mUseSkinItem, bought);
    EXPECT_TRUE(bought->Get("Img_Use")->activeSelf());
    EXPECT_FALSE(bought->Get("Img_LockGray")->activeSelf());
    EXPECT_FALSE(Item(ui, firstSkin)->Get("Img_Use")->activeSelf());

    // A second manager loads the data through its own OnInit, so a purchase that changed only the
    // live player would fail here.
    auto reader = std::make_shared<PlayerDataMgr>();
    reader->OnInit();
    EXPECT_EQ(reader->playData.NowSkin, 1002);
    EXPECT_NE(std::find(reader->playData.SkinIDs.begin(), reader->playData.SkinIDs.end(), 1002),
              reader->playData.SkinIDs.end());
    EXPECT_EQ(reader->playData.CoinNum, 0);

    ASSERT_TRUE(Press(ui, "Btn_Close"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_SkinUI>(); }, 120));
    const std::string atlas = SkinMgr::I().NowSkinMsg.second;
    EXPECT_EQ(atlas, "Skin2");
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_FALSE(LevelMgr::I().BlockItems.empty());
    EXPECT_EQ(LevelMgr::I().BlockItems.front()->TypeId > 0, true);
    // The picture may arrive some frames after the board, so it is polled. Calling front() relies
    // on the check above that the board has tiles.
    ASSERT_TRUE(StepUntil(
        [] {
            auto image = LevelMgr::I().BlockItems.front()->Img_ItemSkin;
            return image && image->sprite();
        },
        120))
        << "the tile drew no picture";
}

TEST_F(SkinWindow, InUseItemsIgnoreClicksOwnedOnesSwitchAtOnceAndLockedOnesExplainTheirCondition) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto& player = PlayerDataCtr::I();
    // LevelId is the next level to play, so 6 stands for 5 passed levels, the left number of
    // "5/10" below.
    player.LevelId() = 6;
    auto ui = OpenSkins();
    ASSERT_TRUE(ui);
    const int first = player.NowSkin();
    auto used = Item(ui, first);
    ASSERT_TRUE(used && used->Selected && used->Used);
    // The press itself must land; that it is ignored shows in the missing unlock window and the
    // unchanged selection.
    ASSERT_TRUE(Press(used->viewObject));
    EXPECT_FALSE(UI()->GetUI<Brov3D_UnlockUI>());
    EXPECT_EQ(ui->mSelectSkinItem, used);

    // A level skin needing 10 passed levels with 5 passed.
    auto unlock = PressLocked(ui, 1005);
    ASSERT_TRUE(unlock);
    EXPECT_TRUE(unlock->Get("Btn_Unlock")->activeSelf());
    EXPECT_EQ(TextOf(unlock->Get("Txt_UnlockCondition")), "5/10");
    // The button takes presses even while the condition is unmet. Its one expected tip leaves the
    // skin locked and the window open, which is why Btn_Close can be pressed next.
    ASSERT_TRUE(Press(unlock, "Btn_Unlock"));
    EXPECT_EQ(std::count(Recorded().tips.begin(), Recorded().tips.end(), "UI.UnlockSkin.LevelLack"), 1);
    EXPECT_EQ(SkinMgr::I().GetSkinState(1005), SkinState::LOCKED);
    ASSERT_TRUE(Press(unlock, "Btn_Close"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_UnlockUI>(); }, 120));
    EXPECT_EQ(player.NowSkin(), first);
    EXPECT_EQ(ui->mUseSkinItem, used);

    // An owned theme on the other tab is taken into use at once.
    ASSERT_TRUE(Press(ui, "Btn_Theme"));
    EXPECT_FALSE(ui->mIsSkin);
    EXPECT_TRUE(ui->Get("Node_BtnTheme")->activeSelf());
    EXPECT_FALSE(ui->Get("ScrollView_Skin")->activeSelf());
    const int theme = player.NowTheme();
    // Item looks through skins first, so this comparison needs theme ids that no skin shares.
    EXPECT_EQ(Item(ui, theme), ui->mUseThemeItem);
}

TEST_F(SkinWindow, AVideoSkinCountsEachWatchedVideoOnceAndItsLastVideoUnlocksAndUsesIt) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto ui = OpenSkins();
    ASSERT_TRUE(ui);
    auto unlock = PressLocked(ui, 1003);
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->mSkinItem->UnlockType, SkinUnlockType::VIDEO);
    EXPECT_TRUE(unlock->Get("Node_VideoSkin")->activeSelf());
    EXPECT_EQ(TextOf(unlock->Get("Txt_UnlockVideo")), "0/3");
    // Reads the table anew on each call. A skin without an entry counts as 0, and find adds no
    // entry while looking.
    auto videos = [] {
        auto& table = PlayerDataCtr::I().SkinVideos();
        auto it = table.find(1003);
        return it == table.end() ? 0 : it->second;
    };
    ASSERT_TRUE(Press(unlock, "Btn_AddSkinVideo"));
    ASSERT_TRUE(StepUntil([&] { return videos() == 1; }, 300)) << "the watched video was not counted";
    // A second answer for the video already counted. The 30 frames give it time to be handled, so
    // a count still at 1 means it was ignored.
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"6","result":"0"})");
    StepFrames(30);
    EXPECT_EQ(videos(), 1);
    EXPECT_EQ(TextOf(unlock->Get("Txt_UnlockVideo")), "1/3");
    ASSERT_TRUE(Press(unlock, "Btn_AddSkinVideo"));
    ASSERT_TRUE(StepUntil([&] { return videos() == 2; }, 300));
    ASSERT_TRUE(Press(unlock, "Btn_AddSkinVideo"));
    // The third of three videos closes the window by itself, so the wait watches the window;
    // count, state and skin in use are checked afterwards.
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_UnlockUI>(); }, 300)) << "the last video left the window open";
    EXPECT_EQ(videos(), 3);
    EXPECT_EQ(SkinMgr::I().GetSkinState(1003), SkinState::UNLOCKED);
    EXPECT_EQ(PlayerDataCtr::I().NowSkin(), 1003);
    EXPECT_EQ(ui->mUseSkinItem->ConfigId, 1003);
}

// The skin window drawn offscreen at 720x1280: each of the five skins shows its own picture.
TEST_F(SkinWindow, ItsScreenshotShowsFiveDifferentBlockSkins) {
    // Set before the game starts and equal to the renderer's size, so that the corners read later
    // can be used as pixel positions in the shot.
    engine::Screen::SetResolution(720, 1280);
    auto renderer = engine::Render::Renderer::CreateOffscreen(720, 1280);
    if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto ui = OpenSkins();
    ASSERT_TRUE(ui) << "the skin button opened no skin window";
    StepFrames(30);
    ASSERT_EQ(ui->mSkinItems.size(), 5u);
    std::set<std::string> pictures;
    for (const auto& item : ui->mSkinItems) {
        ASSERT_TRUE(item);
        auto image = item->Get<engine::UI::Image>("Img_Skin");
        ASSERT_TRUE(image && image->sprite()) << item->ConfigId << " shows no picture";
        auto sprite = image->sprite();
        // Texture and sprite name together form the key, so two sprites cut from one texture still
        // count as different.
        pictures.insert((sprite->texture() ? sprite->texture()->name() : std::string("?")) + "/" + sprite->name());
    }
    EXPECT_EQ(pictures.size(), 5u) << "two skins share a picture";

    renderer->DrawFrame();
    engine::Render::PixelImage shot = renderer->ReadPixels();
    // The build folder's "screens" (the test programs live in its "tests"); the link still names
    // the program when a rebuild has replaced it meanwhile.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    if (const size_t gone = self.find(" (deleted)"); gone != std::string::npos) self.resize(gone);
    // Two parents up from the program: "/b/tests/prog" gives "/b/screens".
    const auto dir = std::filesystem::path(self).parent_path().parent_path() / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.SavePng((dir / "brov3d_skin_window.png").string()));
    // What is drawn differs too: the five pictures, sampled on an 8x8 grid, are five patterns.
    std::set<std::vector<uint32_t>> colours;
    for (const auto& item : ui->mSkinItems) {
        auto go = item->Get("Img_Skin");
        engine::Vector3 corners[4];
        go->transform().As<engine::RectTransform>()->GetWorldCorners(corners);
        std::vector<uint32_t> pattern;
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 8; ++j) {
                // Samples sit in the middle of each grid cell, from 0.0625 to 0.9375 of the
                // picture, so none falls on its edge.
                const float fx = (static_cast<float>(i) + 0.5f) / 8.0f;
                const float fy = (static_cast<float>(j) + 0.5f) / 8.0f;
                const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fx);
                // World y grows upwards while image rows grow downwards: at height 1280, y 1000
                // becomes row 280.
                const int y = shot.height - static_cast<int>(corners[0].y + (corners[1].y - corners[0].y) * fy);
                // A point outside the shot adds 0, which keeps each pattern at 64 entries. Two
                // pictures lying wholly outside would therefore look equal and fail the count
                // below.
                pattern.push_back(x >= 0 && x < shot.width && y >= 0 && y < shot.height ? shot.At(x, y) : 0);
            }
        }
        colours.insert(pattern);
    }
    EXPECT_EQ(colours.size(), 5u) << "the skins' pictures look alike on screen";
}

}  // namespace
}  // namespace Proj_Brov3D::testing
