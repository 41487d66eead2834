// The saved table layout, the next-ball pick and the game's tables.
#include <fstream>

#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

TEST_F(PemtoTest, SavedLayoutComesBackAfterARestart) {
    BallControl& c = Start();
    Place(2, {-6, Radius(2), 10});
    Place(3, {-2, Radius(3), 10});
    Place(5, {2.5f, Radius(5), 10});
    Place(7, {7, Radius(7), 14});
    Place(9, {0, Radius(9), 15});
    Steps(200);
    std::vector<int> numbers = Numbers();
    std::vector<Vector3> places;
    for (auto& b : c.tableBalls()) places.push_back(b->transform()->position());
    c.ballMgr->userData.tool_colorBall = 2;
    RestartApp();

    BallControl& again = Start();
    ASSERT_EQ(Numbers(), numbers);
    for (size_t i = 0; i < places.size(); ++i) {
        Vector3 p = again.tableBalls()[i]->transform()->position();
        EXPECT_NEAR(p.x, places[i].x, 1e-3f);
        EXPECT_NEAR(p.y, places[i].y, 1e-3f);
        EXPECT_NEAR(p.z, places[i].z, 1e-3f);
    }
    EXPECT_EQ(again.ColorBallCount(), 2);
    Steps(50);
    EXPECT_EQ(Numbers(), numbers) << "the restored balls lie still and apart";
}

TEST_F(PemtoTest, LeavingTheGameStoresTheTable) {
    Start();
    Place(4, {0, Radius(4), 10});
    Place(8, {5, Radius(8), 14});
    Steps(5);
    Reopen();
    Start();
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 8}));
}

TEST_F(PemtoTest, GameOverSavesAnEmptyTable) {
    BallControl& c = Start();
    Place(4, {0, Radius(4), 10});
    H().SaveGameOver();
    c.ballMgr->OnSave();
    EXPECT_TRUE(Ball::BallManager::FromJson(c.ballMgr->ToJson()).ballDatas.empty());
}

TEST_F(PemtoTest, StoredLayoutWithBadEntriesLoadsWhatIsValid) {
    {
        std::string out;
        out += R"({"ballDatas":[{"ballPointId":3,"posX":1.0,"posY":1.4,"posZ":9.0},)"
               R"({"ballPointId":99,"posX":0,"posY":1,"posZ":9},)"
               R"({"ballPointId":4,"posX":40,"posY":1,"posZ":9},)"
               R"({"ballPointId":"x"},)"
               R"({"ballPointId":6,"posX":-3,"posY":1.8,"posZ":14}],"tool_colorBall":1,"tool_brekeBall":"bad"})";
        BallControl::I().ballMgr->SaveLocalData(out);
        Reopen(false);
    }
    BallControl& c = Start();
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 6}));
    EXPECT_EQ(c.ColorBallCount(), 1);
    EXPECT_EQ(c.BrakeBallCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "unknown number 99"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "off the table"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "malformed"));
}

TEST_F(PemtoTest, BrokenStoredLayoutGivesAnEmptyTable) {
    for (const char* text : {"{\"ballDatas\":[{\"ballPo", "", "[1,2]", "null"}) {
        SCOPED_TRACE(text);
        BallControl::I().ballMgr->SaveLocalData(text);
        Reopen(false);
        BallControl& c = Start();
        EXPECT_TRUE(c.tableBalls().empty());
        EXPECT_TRUE(c.launcherView->IsReadyLaunch);
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "not readable"));
}

TEST_F(PemtoTest, NextBallIsDrawnByWeightAndNeverRepeatsUnderAFixedSeed) {
    BallControl& c = Start();
    engine::Random::InitState(7);
    c.ballMgr->lastRandomId = -1;
    std::vector<int> first;
    for (int i = 0; i < 40; ++i) first.push_back(c.ballMgr->Ver1_4_RandomBallPoint());
    engine::Random::InitState(7);
    c.ballMgr->lastRandomId = -1;
    std::vector<int> second;
    for (int i = 0; i < 40; ++i) second.push_back(c.ballMgr->Ver1_4_RandomBallPoint());
    EXPECT_EQ(first, second);
    std::map<int, int> counts;
    for (size_t i = 0; i < first.size(); ++i) {
        counts[first[i]]++;
        if (i) {
            EXPECT_NE(first[i], first[i - 1]);
        }
        EXPECT_GE(first[i], 1);
        EXPECT_LE(first[i], 6);
    }
    EXPECT_GT(counts[1], counts[6]) << "weight 10 against 1";
}

TEST_F(PemtoTest, NextBallEdgeWeights) {
    BallControl& c = Start();
    auto& row = ConfigMgr::Instance().dicBallPoint[LevelControl::I().TargetBallId()];
    row.weight = {0, 0, 5, 0};
    c.ballMgr->lastRandomId = -1;
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 3);
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 1);
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 3);
    row.weight = {0, 0, 0};
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 1);
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 1);
}

TEST_F(PemtoTest, ComingBallQueueFeedsTheLauncherInOrder) {
    BallControl& c = Start();
    int head = H().GetLaunchBall(0);
    int next = H().GetLaunchBall(1);
    EXPECT_EQ(c.launcherView->ballPointConfig->id, head);
    ASSERT_TRUE(Shoot());
    Steps(60);
    ASSERT_TRUE(c.launcherView->IsReadyLaunch);
    EXPECT_EQ(c.launcherView->ballPointConfig->id, next);
}

TEST(PemtoTables, IdListsVersionNamesAndMalformedTables) {
    EXPECT_EQ(GameCollectionConst::GetIntListByStr("3;5;x;8;"), (std::vector<int>{3, 5, 8}));
    EXPECT_TRUE(GameCollectionConst::GetIntListByStr("").empty());
    EXPECT_EQ(GameVersionConst::GetGameVersionName(GameVersion::TableBall), "MainPlay_TableBall");
    EXPECT_EQ(GameVersionConst::GetGameVersionName(static_cast<GameVersion>(0)), "MainPlay_TableBall");
    EXPECT_EQ(GameVersionConst::GetGameVersionName(GameVersion::Cartoon), "MainPlay_Cartoon");
    EXPECT_STREQ(GlobalEventType::BallTask_RefreshTaskPro, "MainFunUI_RefreshTaskPro");
    EXPECT_STREQ(GlobalEventType::Guide_MainUI_Tool, "Guide_MainUI_Mask");
    ConfigMgr cfg;
    EXPECT_FALSE(cfg.LoadBallPoint("{not json"));
    EXPECT_TRUE(cfg.dicBallPoint.empty());
    EXPECT_TRUE(cfg.LoadBallPoint(R"([{"id":1,"point":"2"},{"id":"bad"},{"id":1,"point":"dup"},{"id":2}])"));
    EXPECT_EQ(cfg.ballPointOrder, (std::vector<int>{1, 2}));
    EXPECT_EQ(cfg.dicBallPoint[1].point, "2");
    EXPECT_FALSE(cfg.LoadFolder("/nonexistent"));
}

TEST_F(PemtoTest, ShippedTablesAreComplete) {
    ConfigMgr& cfg = ConfigMgr::Instance();
    EXPECT_GE(cfg.dicBallPoint.size(), 11u);
    EXPECT_EQ(cfg.dicBallScale.size(), 11u);
    for (int id : cfg.ballPointOrder) {
        for (size_t i = 0; i < cfg.dicBallPoint[id].weight.size(); ++i) {
            if (cfg.dicBallPoint[id].weight[i]) {
                EXPECT_TRUE(cfg.BallPoint(static_cast<int>(i) + 1));
            }
        }
    }
    EXPECT_FALSE(cfg.continueHitOrder.empty());
    EXPECT_TRUE(log().Count(engine::LogLevel::Error) == 0);
}

}  // namespace
}  // namespace Proj_pemto::testing
