// The ball game's sounds as it ships: every row of the audio table loads from the packed bundles
// by the path the table names, and the game's own sound shortcut plays it.
#include <string>

#include "engine/audio/AudioTrace.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/audio/AudioManager.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/ui/UIHelpers.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

namespace Proj_pemto::testing {
namespace {

using PemtoSound = PemtoPlay;

TEST_F(PemtoSound, EveryAudioRowLoadsByItsTablePathAndPlaysThroughTheGamesShortcut) {
    engine::AudioTrace::Enable();
    EnterGame();
    const auto& audio = ConfigMgr::Instance().dicAudio;
    ASSERT_FALSE(audio.empty());
    // The game hands its audio table to the sound player at start.
    EXPECT_EQ(GameFrame::AudioManager::Instance().AudioTable().size(), audio.size());
    GameFrame::GlobalData::SetSoundGameVolume(1.0f);
    for (const auto& [id, row] : audio) {
        SCOPED_TRACE(row->ResPath);
        auto task = GameFrame::LoadHelper::LoadSound(row->ResPath);
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 120));
        auto clip = task.GetResult();
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0f);

        engine::AudioTrace::Clear();
        UI::PlaySound(id);
        StepFrames(10);
        const std::string name = row->ResPath.substr(row->ResPath.rfind('/') + 1);
        bool heard = false;
        std::string played;
        for (const auto& r : engine::AudioTrace::Records()) {
            heard = heard || (r.clip == name && r.volume > 0);
            played += " " + r.clip;
        }
        EXPECT_TRUE(heard) << "played:" << played;
    }
}

}  // namespace
}  // namespace Proj_pemto::testing
