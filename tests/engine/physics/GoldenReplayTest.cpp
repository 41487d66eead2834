// A scripted scene of balls dropped into a box, stepped a fixed number of
// times; the world's state hash after every step must match the stored file,
// so any change in physics behaviour shows. To record a new file after an
// intended change: PLAYBOX_RECORD_GOLDEN=1 engine_physics_tests --gtest_filter=GoldenReplay*
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeBox;

constexpr int kSteps = 300;
const char* const kFile = PLAYBOX_SOURCE_DIR "/tests/engine/physics/data/balls_in_box.hashes";

class GoldenReplay : public testing::EngineTest {
protected:
    // Returns the hash after each step.
    std::vector<uint64_t> Run() {
        Random::InitState(kSeed);
        MakeBox("Floor", {0, -0.5f, 0}, {6, 1, 6});
        MakeBox("WallL", {-3.5f, 4, 0}, {1, 10, 6});
        MakeBox("WallR", {3.5f, 4, 0}, {1, 10, 6});
        MakeBox("WallB", {0, 4, -3.5f}, {6, 10, 1});
        MakeBox("WallF", {0, 4, 3.5f}, {6, 10, 1});
        auto bouncy = PhysicMaterial::Create("Bouncy");
        bouncy->bounciness = 0.7f;
        bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
        int n = 0;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 4; ++x) {
                for (int z = 0; z < 4; ++z, ++n) {
                    Vector3 p(-1.8f + 1.2f * x + Random::Range(-0.1f, 0.1f), 2.0f + 1.0f * y,
                              -1.8f + 1.2f * z + Random::Range(-0.1f, 0.1f));
                    auto ball = MakeBall("Ball" + std::to_string(n), p, 0.3f + 0.1f * Random::value());
                    ball->mass = 0.5f + Random::value();
                    if (n % 3 == 0) ball->GetComponent<SphereCollider>()->sharedMaterial = bouncy;
                    if (n % 7 == 0) ball->collisionDetectionMode = CollisionDetectionMode::Continuous;
                    if (n % 11 == 0) ball->SetVelocity({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
                }
            }
        }
        std::vector<uint64_t> hashes;
        for (int i = 0; i < kSteps; ++i) {
            StepFrames(1, 0.02f);
            hashes.push_back(Physics::StateHash());
        }
        return hashes;
    }
};

TEST_F(GoldenReplay, BallsInABoxMatchTheStoredHashes) {
    std::vector<uint64_t> hashes = Run();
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
        ASSERT_EQ(hashes[i], stored[i]) << "physics state differs from the recording at step " << i + 1;
    }
}

TEST_F(GoldenReplay, SameStartGivesTheSameStateTwice) {
    std::vector<uint64_t> first = Run();
    RestartEngine();
    std::vector<uint64_t> second = Run();
    EXPECT_EQ(first, second);
    // The balls did settle into a heap rather than fall out of the box.
    int inside = 0;
    for (int i = 0; i < 80; ++i) {
        auto go = GameObject::Find("Ball" + std::to_string(i));
        if (go && go->transform()->position().y > 0 && go->transform()->position().y < 4) ++inside;
    }
    EXPECT_EQ(inside, 80);
}

}  // namespace
}  // namespace engine
