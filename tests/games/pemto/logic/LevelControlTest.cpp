// Impact sounds and vibration of the level.
#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

TEST_F(PemtoTest, ImpactSoundsGoByStrengthAtMostOncePerCooldown) {
    LevelControl level;
    SettingConfig s;
    s.hit_minRelativeSpeed = 2;
    s.hit_maxRelativeSpeed_X = 20;
    s.launchSpeed = 1.5;  // truncated: max 20
    level.Init(s);
    for (int i = 0; i < 5; ++i) level.hitAudios[i] = 10081 + i;
    struct Case {
        float impact;
        int sound;  // 0: none
    };
    for (const Case& k : {Case{1.9f, 0}, Case{2.0f, 10081}, Case{9.0f, 10083}, Case{5.0f, 10082}, Case{19.0f, 10085}, Case{500, 10085}}) {
        level.sounds.clear();
        level.hitTimer = 1.0f;
        level.PlayHitWithSpeed({}, k.impact);
        EXPECT_EQ(level.sounds.empty() ? 0 : level.sounds[0], k.sound) << k.impact;
    }
    level.sounds.clear();
    level.hitTimer = 1.0f;
    level.PlayHitWithSpeed({}, 5);
    level.PlayHitWithSpeed({}, 5);
    EXPECT_EQ(level.sounds.size(), 1u) << "the second within the cooldown is silent";
    s.hit_maxRelativeSpeed_X = 4;
    level.Init(s);
    level.sounds.clear();
    level.PlayHitWithSpeed({}, 50);
    EXPECT_EQ(level.sounds, std::vector<int>{10081}) << "a range below 5 always plays the first";
}

TEST_F(PemtoTest, ScreenShakeFollowsTheSwitchAndTheSettings) {
    LevelControl level;
    level.isOpenShake = false;
    level.ScreenShake(ShakeType::Middle);
    EXPECT_TRUE(level.vibrations.empty());
    level.isOpenShake = true;
    level.ScreenShake(ShakeType::Middle);
    level.ScreenShake(ShakeType::Low, 250);
    ASSERT_EQ(level.vibrations.size(), 2u);
    EXPECT_EQ(level.vibrations[0].first, ConfigMgr::Instance().settingConfig.shakeMiddleTime);
    EXPECT_EQ(level.vibrations[1].first, 250);
}

TEST_F(PemtoTest, DifferentBallsMeetingSoundOnceForTheContact) {
    BallControl& c = Start();
    auto a = Place(2, {-3, Radius(2), 8});
    a->ballRigidbody->SetVelocity({8, 0, 0});
    Place(5, {3, Radius(5), 8});
    Steps(40);
    EXPECT_EQ(c.level.hitSounds, 1);
    EXPECT_EQ(c.tableBalls().size(), 2u);
}

}  // namespace
}  // namespace Proj_pemto::testing
