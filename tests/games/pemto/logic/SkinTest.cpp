// Skin art names, the saved skin record and the free unlock test.
#include <fstream>

#include "engine/scene/MeshRenderer.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Skin.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

TEST(PemtoSkinNames, NumbersGetTwoDigits) {
    using namespace Skin;
    EXPECT_EQ(SkinConst::GetIntStr(3), "03");
    EXPECT_EQ(SkinConst::GetIntStr(10), "10");
    // For balls the first number picks the skin's folder and the second the model within it, each
    // padded separately. The other kinds take a single number.
    EXPECT_EQ(SkinConst::FormatSkinName(SkinType::Ball, 2, 7), "CubeSkin/CubeSkin_02/RWM_Cube_07");
    EXPECT_EQ(SkinConst::FormatSkinName(SkinType::Topic, 12), "MainPlay_Cartoon_12");
    EXPECT_EQ(SkinConst::FormatSkinName(SkinType::Picture, 1), "Textures/Picture/pic_01.png");
    EXPECT_EQ(SkinConst::FormatSkinName(SkinType::SuperBall, 4), "SuperBall/RWM_qiu_04");
}

using namespace Skin;

class PemtoSkin : public PemtoTest {
protected:
    // The skin model of a fresh visit to the game.
    SkinManager& Make(bool save = true) {
        // The model is fetched after the reopen, so it is the one belonging to the new visit.
        // Tests take a new reference from each call and stop using the earlier one.
        Reopen(save);
        return *GameFrame::DataManagerPool::Instance().GetModel<SkinManager>();
    }
    // Writes raw text in place of the record. It has to be followed by Make(false), because
    // leaving with a save would write the current model over it.
    void Store(const std::string& text) { GameFrame::DataManagerPool::Instance().GetModel<SkinManager>()->SaveLocalData(text); }
};

TEST_F(PemtoSkin, FirstRunTakesTheSettingsAndEveryRowThenSavedChoicesComeBack) {
    SkinManager& m = Make();
    EXPECT_EQ(m.userData.useBallSkinId, 1001);
    EXPECT_EQ(m.userData.useTableSkinId, 2001);
    // One record for each row of the skin table, and fatal because the checks below look up single
    // skins.
    ASSERT_EQ(m.userData.skinLocks.size(), ConfigMgr::Instance().dicSkin.size());
    EXPECT_TRUE(m.playerSkinData[1001].isUnlock);
    EXPECT_FALSE(m.playerSkinData[1002].isUnlock);
    // The choice and the unlock state are changed in different places, one through SelectBallSkin
    // and the other directly in playerSkinData. Both have to reach the file when the next Make
    // leaves with a save.
    m.SelectBallSkin(1002);
    m.playerSkinData[1002].lockParam = 2;
    m.playerSkinData[1002].isUnlock = true;
    SkinManager& again = Make();
    EXPECT_EQ(again.userData.useBallSkinId, 1002);
    EXPECT_EQ(again.playerSkinData[1002].lockParam, 2);
    EXPECT_TRUE(again.playerSkinData[1002].isUnlock);
}

TEST_F(PemtoSkin, SkinsAddedAfterTheFirstRunGetRecordsAndABrokenFileStartsOver) {
    // One good record and one without an id. The size check below then shows both that the bad one
    // is not counted and that rows missing from the file are filled in from the table.
    Store(R"({"useBallSkinId":1003,"skinLocks":[{"id":1001,"lockParam":0,"isUnlock":true},{"bad":1}]})");
    SkinManager& m = Make(false);
    EXPECT_EQ(m.userData.useBallSkinId, 1003);
    EXPECT_EQ(m.userData.skinLocks.size(), ConfigMgr::Instance().dicSkin.size());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "malformed"));
    Store("{broken");
    SkinManager& fresh = Make(false);
    // 1001 again and not the 1003 of the previous visit: an unreadable file falls back to the
    // settings and takes nothing from what was loaded before.
    EXPECT_EQ(fresh.userData.useBallSkinId, 1001);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "not readable"));
}

// A file cut short (as a full disk or a killed write leaves it) keeps the skins saved before the
// cut; the copy is kept aside at the next save.
TEST_F(PemtoSkin, AFileCutShortKeepsTheSkinsSavedBeforeTheCut) {
    // The cut falls inside the second record's id. The first record is complete, so its unlock and
    // its count of 2 have to survive.
    Store(R"({"useBallSkinId":1002,"skinLocks":[{"id":1002,"lockParam":2,"isUnlock":true},{"id":10)");
    SkinManager& m = Make(false);
    EXPECT_EQ(m.userData.useBallSkinId, 1002);
    EXPECT_TRUE(m.playerSkinData[1002].isUnlock);
    EXPECT_EQ(m.playerSkinData[1002].lockParam, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "SkinManager.txt is cut short"));
}

// The city game's unlock keys are read when the controller starts: every piece between the ";"
// that is a number, logged in green.
TEST_F(PemtoSkin, CityGameUnlockKeysAreReadAtStartAndLogged) {
    struct Case {
        const char* stored;
        std::vector<int> keys;
        const char* logged;
    };
    // In "3;x;;7" the word and the empty piece are both skipped, and the log lists the keys that
    // were kept as "3;7;". For an empty text the expected line goes straight on to the "<" of the
    // closing colour tag, which shows that no key was listed.
    for (const Case& c : {Case{"3;x;;7", {3, 7}, "皮肤获得到的数据: 3;7;"}, Case{"", {}, "皮肤获得到的数据: <"},
                          Case{"12", {12}, "皮肤获得到的数据: 12;"}}) {
        SCOPED_TRACE(c.stored);
        GameFrame::UserDataPrefs::SetString(GameCollectionConst::nelt3D_pemto_SkinUnlockInfo, c.stored);
        log().Clear();
        Reopen();
        EXPECT_EQ(SkinControl::I().nelk_pemto_SkinUnlockList, c.keys);
        EXPECT_TRUE(log().Contains(std::string("<color=#00FF00>") + c.logged)) << "logged in green";
    }
    // Read once: a key stored later counts from the next start.
    GameFrame::UserDataPrefs::SetString(GameCollectionConst::nelt3D_pemto_SkinUnlockInfo, "5");
    // Still the 12 of the last case, although the stored text is now "5".
    EXPECT_EQ(SkinControl::I().nelk_pemto_SkinUnlockList, std::vector<int>{12});
    // Reading again replaces the list; adding to it would give 12 and 5.
    SkinControl::I().GameCollection_InitSkinInfo();
    EXPECT_EQ(SkinControl::I().nelk_pemto_SkinUnlockList, std::vector<int>{5});
}

TEST_F(PemtoSkin, FreeUnlockTestByKind) {
    SkinManager& m = *GameFrame::DataManagerPool::Instance().GetModel<SkinManager>();
    // Starts without keys, so that 3002 depends only on the lists set by its own cases.
    SkinControl::I().nelk_pemto_SkinUnlockList.clear();
    struct Case {
        int skin;
        std::function<void()> set;
        bool expect;
    };
    // Most kinds are tried on both sides of their limit: 1002 needs a count of 3, 2002 level 6,
    // 1003 target ball 12, and 3002 the key 7 in the list. 4002 and 9999 are refused with nothing
    // prepared.
    std::vector<Case> cases = {
        {1002, [&] { m.playerSkinData[1002].lockParam = 2; }, false},
        {1002, [&] { m.playerSkinData[1002].lockParam = 3; }, true},
        {2002, [&] { H().levelId = 5; }, false},
        {2002, [&] { H().levelId = 6; }, true},
        {1003, [&] { H().maxTargetBallId = 11; }, false},
        {1003, [&] { H().maxTargetBallId = 12; }, true},
        {3002, [&] { SkinControl::I().nelk_pemto_SkinUnlockList = GameCollectionConst::GetIntListByStr("3;5;"); }, false},
        {3002, [&] { SkinControl::I().nelk_pemto_SkinUnlockList = GameCollectionConst::GetIntListByStr("3;7;"); }, true},
        {4002, [&] {}, false},
        {9999, [&] {}, false},
    };
    // The cases share one model and the state they set stays in place, so each change is made
    // right before its own check and the order of the rows matters.
    for (auto& k : cases) {
        k.set();
        EXPECT_EQ(m.CheckSkinParam(k.skin), k.expect) << k.skin;
    }
}

}  // namespace
}  // namespace Proj_pemto::testing

namespace Proj_pemto::testing {
namespace {

using Skin::SkinControl;

// Runs a routine on the framework's host and counts the frames until it ends.
int FramesOf(engine::Routine r, const std::function<void(int)>& step) {
    // Shared with the coroutine and not a plain local, because a routine still running when the
    // frame limit is reached would otherwise write to a variable that is gone.
    auto done = std::make_shared<bool>(false);
    // Routine and flag are passed as parameters and not captured: a coroutine keeps its parameters
    // in its own frame, while captures live in the lambda object, which ends with this function.
    auto wrapper = [](engine::Routine inner, std::shared_ptr<bool> flag) -> engine::Routine {
        co_await std::move(inner);
        *flag = true;
    };
    GameFrame::UpdateManager::Instance()->StartCoroutine(wrapper(std::move(r), done));
    int frames = 0;
    // The limit keeps a routine that never ends from hanging the test. Such a routine returns 100,
    // so it is up to the caller's comparison to notice.
    while (!*done && frames < 100) {
        step(1);
        ++frames;
    }
    return frames;
}

TEST_F(PemtoTest, SkinArtLoadsOnceAndLaterLoadsEndInTwoFrames) {
    Start();
    SkinControl& skins = SkinControl::I();
    const int ballSkin = skins.BallSkinId();
    // Taken after Start, so art requested by the start-up itself is not counted; the checks below
    // look only at the difference.
    const int requests = skins.artRequests;
    auto step = [this](int n) { Steps(n); };
    EXPECT_LE(FramesOf(skins.LoadSkinIEnumerator(ballSkin), step), 3);
    EXPECT_EQ(skins.artRequests, requests) << "the skin in use is cached: no new art";
    // Another ball skin makes its eleven models once, named by the art pattern, under SkinPat.
    FramesOf(skins.LoadSkinIEnumerator(1002), step);
    EXPECT_EQ(skins.artRequests, requests + 11);
    auto model = skins.GetBallModel(3, 1002);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "CubeSkin/CubeSkin_02/RWM_Cube_03");
    EXPECT_TRUE(model->transform()->IsChildOf(*skins.SkinPat->transform()));
    // The cached model serves as a pattern and stays inactive, so it does not appear in the scene
    // by itself.
    EXPECT_FALSE(model->activeSelf());
    // The same skin a second time: the total stays at 11 above the start, so the cache answered.
    FramesOf(skins.LoadSkinIEnumerator(1002), step);
    EXPECT_EQ(skins.artRequests, requests + 11);
}

TEST_F(PemtoTest, BallPreviewRedressesTheTableAndGoingBackRestoresTheSkinInUse) {
    BallControl& c = Start();
    auto v = Place(4, {0, Radius(4), 8});
    SkinControl& skins = SkinControl::I();
    // Held for the whole test, so the end can check that the very same material object is back and
    // not merely one that looks alike.
    auto inUse = v->meshRenderer->sharedMaterials[0];
    auto step = [this](int n) { Steps(n); };
    FramesOf(skins.ShowBallIEnumerator(1002), step);
    // The art number comes from the skinId in the ball's table row, not from the ball number 4
    // itself.
    auto preview = skins.GetBallModel(ConfigMgr::Instance().BallPoint(4)->skinId, 1002);
    ASSERT_TRUE(preview);
    EXPECT_EQ(v->meshRenderer->sharedMaterials[0].get(),
              preview->GetComponent<engine::MeshRenderer>()->sharedMaterials[0].get());
    // Without this the test would also pass if the preview shared its material with the skin in
    // use and nothing had changed.
    EXPECT_NE(v->meshRenderer->sharedMaterials[0].get(), inUse.get());
    FramesOf(skins.ReBackSkin(), step);
    EXPECT_EQ(v->meshRenderer->sharedMaterials[0].get(), inUse.get());
    (void)c;
}

TEST_F(PemtoTest, PicturePreviewShowsTheCachedPictureAndTopicRoutineWaitsForOtherKinds) {
    Start();
    SkinControl& skins = SkinControl::I();
    auto step = [this](int n) { Steps(n); };
    ASSERT_TRUE(skins.table_picture);
    FramesOf(skins.ShowPictureIEnumerator(3002), step);
    EXPECT_TRUE(skins.table_picture->sprite);
    // Comparing pointers shows that the sprite on the table is the cached one and not a second
    // copy.
    EXPECT_EQ(skins.table_picture->sprite.get(), skins.GetPictureMat(3002).get());
    // The table routine given a skin of another kind waits one frame more.
    const int topic = FramesOf(skins.ShowTopicSceneIEnumerator(skins.TopciSkinId()), step);
    // The frame count of the table skin in use serves as the measure, so the check holds however
    // many frames that routine takes.
    const int other = FramesOf(skins.ShowTopicSceneIEnumerator(skins.BallSkinId()), step);
    EXPECT_EQ(other, topic + 1);
}

}  // namespace
}  // namespace Proj_pemto::testing
