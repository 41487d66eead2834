// The tile puzzle's sounds and effects as it ships: every audio row loads by the path its table
// names and plays through the game's own voice call; the board's effects come from the packed
// views, and every effect row's view loads where the effect loader looks for it.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/effects/BaseEffect.h"
#include "framework/ui/effects/EffectData.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/root/Procedures.h"
#include "native/NativeLayer.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/games/brov3d/Brov3DReset.h"

namespace Proj_Brov3D::testing {
namespace {

// Drives the packaged game through its real start-up, then checks its audio and effect tables
// against what the engine loads and plays. The fixture resets the game, installs the native layer
// and registers the game and its assets. StartGame then steps frames until the main procedure
// runs, and only after that do the tests read ConfigMgr's rows. Each row is loaded directly by its
// path or resource name. Audio rows are also played by id and looked up in the audio trace.
class SoundsAndEffects : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetBrov3D();
        engine::AudioTrace::Enable();
        SetWallClock(2026, 12, 30, 10, 0, 0);
        native_ = native::NativeLayer::Install();
        native_->SetAnswer("isDebugVersion", true);
        games::brov3d::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
    }
    void TearDown() override {
        ResetBrov3D();
        LaunchTest::TearDown();
    }
    void StartGame() {
        GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
        VisitLoader();
        // A null module and the exception both count as "not yet", so polling goes on through the
        // frames before the procedures exist. The limit of 3000 turns a start that hangs into a
        // failure.
        ASSERT_TRUE(StepUntil(
            [] {
                auto pm = GameFrame::GameFrameEntry::HaveModule<GameFrame::ProcedureManager>();
                try {
                    return pm && dynamic_cast<Procedure::ProcedureStarGame*>(pm->CurrentProcedure()) != nullptr;
                } catch (const std::exception&) {
                    return false;  // no procedure registered yet
                }
            },
            3000));
        StepFrames(30);
    }
    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(SoundsAndEffects, EveryAudioRowLoadsByItsTablePathAndPlaysThroughTheGamesVoiceCall) {
    StartGame();
    const auto& audio = ConfigMgr::Instance().dicAudio;
    ASSERT_FALSE(audio.empty());
    // Volume and the voice switch are set here so that saved or default settings cannot mute the
    // calls; the check below needs a record with a volume above zero.
    GameFrame::GlobalData::SetSoundGameVolume(1.0f);
    GameUIMgr::I().IsVoice = true;
    for (const auto& [id, row] : audio) {
        SCOPED_TRACE(row.ResPath);
        auto task = GameFrame::LoadHelper::LoadSound(row.ResPath);
        // The load finishes over frames, so the result is taken only once the task reports
        // completion.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 120));
        auto clip = task.GetResult();
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0f);

        // Emptied for each row, so a clip played for an earlier row or by the start-up cannot pass
        // for this one.
        engine::AudioTrace::Clear();
        GameUIMgr::I().PlayVoice(id);
        StepFrames(10);
        // The trace is matched on the last path segment: "a/b/hit" has its last slash at 3, so the
        // name starts at 4 and is "hit". Without a slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        const std::string name = row.ResPath.substr(row.ResPath.rfind('/') + 1);
        bool heard = false;
        std::string played;
        for (const auto& r : engine::AudioTrace::Records()) {
            // Other sounds may play in the same frames, so one audible match is enough; all clip
            // names are gathered for the failure message.
            heard = heard || (r.clip == name && r.volume > 0);
            played += " " + r.clip;
        }
        EXPECT_TRUE(heard) << "played:" << played;
    }
}

TEST_F(SoundsAndEffects, BoardEffectsShowThePackedViewsAndEveryEffectRowLoadsItsView) {
    StartGame();
    auto parent = engine::GameObject::CreateUI("EffectParent");
    // The board's effects: the packed views (with their particle), not the plain stand-ins.
    auto& pool = BlockItemPoolMgr::I();
    for (const auto& effect : {pool.SpawnEliminate(parent->transform(), engine::Vector3::zero()),
                               pool.SpawnCombo(parent->transform(), engine::Vector3::zero()),
                               pool.SpawnAnswerTailEffect(parent->transform(), engine::Vector3::zero())}) {
        ASSERT_TRUE(effect);
        SCOPED_TRACE(effect->name());
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_TRUE(effect->transform()->Find("Particle")) << "a stand-in instead of the packed view";
    }
    // Each effect row, started as the effect loader starts it, places its view.
    const auto& effects = ConfigMgr::Instance().dicEffect;
    // The exact count makes a row added to or dropped from the table fail here until this number
    // is changed too.
    ASSERT_EQ(effects.size(), 3u);
    for (const auto& [id, row] : effects) {
        SCOPED_TRACE(row.res);
        auto data = std::make_shared<GameFrame::EffectData>();
        data->id = row.id;
        data->type = row.type;
        data->res = row.res;
        data->duration = row.duration;
        auto fx = GameFrame::BaseEffect::New<GameFrame::BaseEffect>(data, engine::Vector3::zero(),
                                                                     engine::Vector3::zero(), parent->transform());
        // The view arrives some frames after New, so both the loaded flag and the object are
        // awaited before its child is looked up.
        ASSERT_TRUE(StepUntil([&] { return fx->isLoaded() && fx->effectObject; }, 120)) << "the row's view never loaded";
        EXPECT_TRUE(fx->effectObject->transform()->Find("Particle"));
        // Each effect is stopped before the next row starts and before the shared parent is
        // destroyed.
        fx->Stop();
    }
    engine::Object::Destroy(parent);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
