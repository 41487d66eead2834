// A level played from a fixed seed with a scripted series of launches, under the game's own
// engine settings (gravity, sleep threshold, fixed step); the state after every step (physics
// world, balls and score) must match the stored recording. To record a new file
// after an intended change: PLAYBOX_RECORD_GOLDEN=1 games_pemto_logic_tests --gtest_filter=*Replay*
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/PlayHost.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"

namespace Proj_pemto::testing {
namespace {

constexpr int kSteps = 1500;
const char* const kFile = PLAYBOX_SOURCE_DIR "/tests/games/pemto/logic/data/replay.hashes";

class PemtoReplay : public PemtoTest {
protected:
    std::vector<uint64_t> Run() {
        engine::Random::InitState(kSeed);
        ApplyGameEngineSettings();
        BallControl& c = Start(12);
        const float aims[] = {0.0f, -3.0f, 2.5f, 5.0f, -5.5f, 1.0f, -1.5f, 4.0f, -4.0f, 0.5f, 3.0f, -2.0f};
        int shot = 0;
        std::vector<uint64_t> hashes;
        for (int step = 0; step < kSteps; ++step) {
            auto& launcher = *c.launcherView;
            if (launcher.IsReadyLaunch && shot < 12 && step % 10 == 0) {
                float dx = (aims[shot] - launcher.LaunchBallPosition().x) * static_cast<float>(engine::Screen::width()) /
                           launcher.RotationSPL;
                if (Shoot(dx)) ++shot;
            }
            Steps(1);
            uint64_t h = engine::Physics::StateHash();
            for (const auto& b : c.tableBalls()) h = h * 1099511628211ull ^ static_cast<uint64_t>(b->ballPointId);
            h = h * 1099511628211ull ^ static_cast<uint64_t>(H().score);
            hashes.push_back(h);
        }
        shots = shot;
        return hashes;
    }
    int shots = 0;
};

TEST_F(PemtoReplay, ScriptedLevelMatchesTheStoredHashes) {
    std::vector<uint64_t> hashes = Run();
    EXPECT_EQ(shots, 12);
    if (std::getenv("PLAYBOX_RECORD_GOLDEN")) {
        std::ofstream out(kFile);
        for (uint64_t h : hashes) out << std::hex << h << "\n";
        GTEST_SKIP() << "recorded " << kFile;
    }
    std::ifstream in(kFile);
    ASSERT_TRUE(in) << "missing " << kFile;
    std::vector<uint64_t> stored;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) stored.push_back(std::stoull(line, nullptr, 16));
    }
    ASSERT_EQ(stored.size(), hashes.size());
    for (size_t i = 0; i < hashes.size(); ++i) {
        ASSERT_EQ(hashes[i], stored[i]) << "play differs from the recording at step " << i + 1;
    }
}

TEST_F(PemtoReplay, SameSeedPlaysTheSameLevelTwice) {
    std::vector<uint64_t> first = Run();
    int score = H().score;
    EXPECT_GT(score, 0) << "the scripted level merges balls";
    BallControl::I().ballMgr->tableBalls.clear();  // the next run starts from an empty table
    RestartApp();
    std::vector<uint64_t> second = Run();
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Proj_pemto::testing
