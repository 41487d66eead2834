/*
 * Checks how UIAudioManager plays rows on its three nodes: the parallel node sounds them together,
 * the sequence node works through a queue, and the single node lets a new sound take over from the
 * old one. The fixture registers five rows of different lengths and actions, which the tests name
 * by id. Time moves only when a test steps it, and outcomes are read from the audio trace and from
 * the start and end events. Which stop call is used decides whether a node is kept for the next
 * Play or replaced by a new one.
 */
#include "framework/ui/audio/UIAudioManager.h"

#include <gtest/gtest.h>

#include "framework/ui/audio/AudioParallel.h"
#include "framework/ui/audio/AudioSequence.h"
#include "framework/ui/audio/AudioSingle.h"
#include "tests/framework/ui/audio/AudioTest.h"

namespace GameFrame::testing {
namespace {

class UIAudioManagerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Rows 1 and 5 end by themselves after 1 and 3 seconds, while 2 and 4 loop until stopped.
        // Row 4 is the only one with the Music voice type, so a stop limited to Sound spares it.
        Init({Row(1, AudioActionType::Once, 1.0f), Row(2, AudioActionType::Loop, 2.0f),
              Row(3, AudioActionType::Fade, 5.0f), Row(4, AudioActionType::Loop, 2.0f, VoiceType::Music),
              Row(5, AudioActionType::Once, 3.0f)});
    }
    UIAudioManager& ui() { return UIAudioManager::Instance(); }
    // Audio clips that have started so far, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& r : engine::AudioTrace::Records()) out.push_back(r.clip);
        return out;
    }
    // Mirrors the path that Row builds. The in-memory clips are created under their full path, so
    // this is the name the trace shows.
    static std::string Clip(int id) { return "Audio/Sound/a" + std::to_string(id) + ".wav"; }
};

TEST_F(UIAudioManagerTest, SameIdTwiceOnTheParallelNodeSoundsTwiceAtOnce) {
    ui().Play(AudioCompositeType::Parallel, {2, 2});
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0], starts[1]);
    auto node = std::static_pointer_cast<AudioParallel>(ui().ParallelNode());
    EXPECT_EQ(node->Actions().size(), 2u);
    EXPECT_EQ(node->AudioRoot()->transform()->parent()->gameObject(), AudioManager::Instance().AudioRoot());
}

TEST_F(UIAudioManagerTest, ParallelNodeForgetsEndedSounds) {
    ui().Play(AudioCompositeType::Parallel, {1, 2});
    // Row 1 lasts 1 second, so at 1.2 seconds it is over while the loop of row 2 goes on.
    StepSeconds(1.2f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<AudioParallel>(ui().ParallelNode())->Actions().size(), 1u);
}

TEST_F(UIAudioManagerTest, StopParallelNodeByVoiceTypeLeavesOtherChannels) {
    ui().Play(AudioCompositeType::Parallel, {2, 4, 2});
    // Both plays of row 2 are Sound and row 4 is Music, so two sounds end and one remains.
    ui().StopParallelNode(static_cast<int>(VoiceType::Sound));
    EXPECT_EQ(ends.size(), 2u);
    auto node = std::static_pointer_cast<AudioParallel>(ui().ParallelNode());
    ASSERT_EQ(node->Actions().size(), 1u);
    EXPECT_EQ(node->Actions().begin()->second->GetAudioId(), 4);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "StopParallelNode==StopParallelNode[2]"));
    // 0 stops sounds of every voice type. The emptied node is kept and takes the next Play.
    ui().StopParallelNode(0);
    EXPECT_TRUE(node->Actions().empty());
    ui().Play(AudioCompositeType::Parallel, {2});
    EXPECT_EQ(ui().ParallelNode(), node);
    EXPECT_EQ(node->Actions().size(), 1u);
}

// A stop must reach sounds whose clip is still loading, or they start later and loop on.
TEST_F(UIAudioManagerTest, StopParallelNodeReachesSoundsStillLoading) {
    loadDelay = 0.1f;
    ui().Play(AudioCompositeType::Parallel, {2, 4});
    // Comes before the 0.1 second load is over, so neither sound has started yet; only the Music
    // one may do so afterwards.
    ui().StopParallelNode(static_cast<int>(VoiceType::Sound));
    StepSeconds(0.5f);
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(4)});
    ui().StopParallelNode(0);
    // Begins another load and cuts it off by tearing down the manager, a second way in which a
    // pending sound has to be cancelled. The list of played clips must not grow.
    ui().Play(AudioCompositeType::Parallel, {2});
    AudioManager::Instance().Destroy();
    StepSeconds(0.5f);
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(4)});
    // Sounds stopped before they started announce neither a start nor an end.
    EXPECT_EQ(starts.size(), ends.size());
}

TEST_F(UIAudioManagerTest, SequencePlaysALoopRowOnceThenTheNext) {
    ui().Play(AudioCompositeType::Sequence, {2, 1});
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(2)});
    // The 2 second clip of row 2 would repeat on the parallel node. Here it ends after one pass,
    // so row 1 has begun by 2.1 seconds, and a further 1.1 seconds outlasts its single second.
    StepSeconds(2.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{Clip(2), Clip(1)}));
    StepSeconds(1.1f);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(std::static_pointer_cast<AudioSequence>(ui().SequenceNode())->Queue().empty());
}

TEST_F(UIAudioManagerTest, SequenceStopEndsTheNodeAndPlaysNothingQueued) {
    ui().Play(AudioCompositeType::Sequence, {1, 5});
    auto node = ui().SequenceNode();
    auto object = node->AudioRoot();
    ui().StopAll();
    EXPECT_EQ(ends.size(), 1u);
    // The object is gone right after StopAll with no frame in between, even though the local
    // pointer still holds the node.
    EXPECT_FALSE(object);
    // Longer than the 1 second of row 1, so row 5 would have started by now had the queue outlived
    // the stop.
    StepSeconds(2.0f);
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(1)});
}

TEST_F(UIAudioManagerTest, SequenceSkipsIdsThatCannotPlay) {
    AudioData broken = Row(9, AudioActionType::Once);
    // Row registered the clip under the old path; the new path has none, so the load throws.
    broken.ResPath = "Audio/Sound/none.wav";
    // Ids 1 and 5 are already known from SetUp. A repeat across two Init calls is accepted, unlike
    // one within a single list.
    Init({broken, Row(1, AudioActionType::Once, 1.0f), Row(5, AudioActionType::Once, 1.0f)});
    // 9 fails to load and 42 has no row. Both are passed over without a start event, which leaves
    // 1 and then 5.
    ui().Play(AudioCompositeType::Sequence, {9, 1, 42, 5});
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(1)});
    StepSeconds(1.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{Clip(1), Clip(5)}));
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(UIAudioManagerTest, SequenceSkipsALateFailingLoad) {
    // The failure now arrives after Play has returned, and the queue still has to move on. The two
    // loads take about 0.2 seconds together, so 0.5 is enough.
    loadDelay = 0.1f;
    AudioData broken = Row(9, AudioActionType::Once);
    broken.ResPath = "Audio/Sound/none.wav";
    Init({broken, Row(1, AudioActionType::Once, 1.0f)});
    ui().Play(AudioCompositeType::Sequence, {9, 1});
    StepSeconds(0.5f);
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(1)});
}

TEST_F(UIAudioManagerTest, SingleReplacesAOneShotAtOnce) {
    ui().Play(AudioCompositeType::Single, {5});
    const int first = starts.at(0);
    ui().Play(AudioCompositeType::Single, {1});
    // No time was stepped, so the end of the 3 second sound and the start of the next both happen
    // inside the second Play.
    EXPECT_EQ(ends, std::vector<int>{first});
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(Played(), (std::vector<std::string>{Clip(5), Clip(1)}));
}

TEST_F(UIAudioManagerTest, SingleWaitsForAFadedSoundToFadeOut) {
    ui().Play(AudioCompositeType::Single, {3});
    StepSeconds(1.1f);
    ui().Play(AudioCompositeType::Single, {1});
    // Row 1 is held back while row 3 fades: 0.5 seconds after the request it has not started, and
    // at 1.1 seconds row 3 has ended and row 1 has begun.
    EXPECT_TRUE(ends.empty());
    StepSeconds(0.5f);
    EXPECT_EQ(Played().size(), 1u);
    StepSeconds(0.6f);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(Played(), (std::vector<std::string>{Clip(3), Clip(1)}));
}

TEST_F(UIAudioManagerTest, ThirdRequestDuringTheFadeOutEndsItAndOnlyTheThirdPlays) {
    ui().Play(AudioCompositeType::Single, {3});
    StepSeconds(1.1f);
    ui().Play(AudioCompositeType::Single, {1});
    StepSeconds(0.3f);
    // Arrives 0.3 seconds into the fade-out, while row 1 is still waiting. Row 3 ends at once, and
    // row 5 takes the place of row 1, which is never heard.
    ui().Play(AudioCompositeType::Single, {5});
    EXPECT_EQ(ends.size(), 1u);
    StepSeconds(2.0f);
    EXPECT_EQ(Played(), (std::vector<std::string>{Clip(3), Clip(5)}));
}

TEST_F(UIAudioManagerTest, StoppingTheSingleNodeNeverStartsTheWaitingSound) {
    ui().Play(AudioCompositeType::Single, {3});
    StepSeconds(1.1f);
    ui().Play(AudioCompositeType::Single, {1});
    // Ending row 3 is normally what lets the waiting sound begin; a stop has to end it without
    // that hand-over, so row 1 leaves neither a clip in the trace nor a start event.
    ui().StopSingleNode(true);
    StepSeconds(2.0f);
    EXPECT_EQ(Played(), std::vector<std::string>{Clip(3)});
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(UIAudioManagerTest, StopSingleNodeForgetsItOnlyWhenAsked) {
    ui().Play(AudioCompositeType::Single, {2});
    auto node = ui().SingleNode();
    // With false the loop keeps sounding and the node stays. With true the sound ends and the node
    // is dropped, so the next Play makes another.
    ui().StopSingleNode(false);
    EXPECT_EQ(ui().SingleNode(), node);
    EXPECT_TRUE(ends.empty());
    ui().StopSingleNode(true);
    EXPECT_FALSE(ui().SingleNode());
    EXPECT_EQ(ends.size(), 1u);
    ui().Play(AudioCompositeType::Single, {2});
    // The local pointer still holds the old node, so the new one cannot have the same address by
    // chance.
    EXPECT_NE(ui().SingleNode(), node);
}

TEST_F(UIAudioManagerTest, AfterStopAllEveryKindGetsANewNodeWithANewId) {
    for (auto type : {AudioCompositeType::Parallel, AudioCompositeType::Sequence, AudioCompositeType::Single}) {
        ui().Play(type, {2});
    }
    // Copied before StopAll, since the nodes can no longer be reached through the player
    // afterwards.
    const int ids[] = {ui().ParallelNode()->GetNodeId(), ui().SequenceNode()->GetNodeId(),
                       ui().SingleNode()->GetNodeId()};
    ui().StopAll();
    EXPECT_EQ(ends.size(), 3u);
    for (auto type : {AudioCompositeType::Parallel, AudioCompositeType::Sequence, AudioCompositeType::Single}) {
        ui().Play(type, {2});
    }
    // Compares each old id with all three new ones, so an id may not pass from one kind of node to
    // another either.
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_NE(ui().ParallelNode()->GetNodeId(), id);
        EXPECT_NE(ui().SequenceNode()->GetNodeId(), id);
        EXPECT_NE(ui().SingleNode()->GetNodeId(), id);
    }
}

TEST_F(UIAudioManagerTest, PauseAllHoldsEveryNodeAndResumes) {
    ui().Play(AudioCompositeType::Parallel, {5});
    ui().Play(AudioCompositeType::Single, {5});
    ui().PauseAll(true);
    // Longer than the 3 second row, so both sounds would have ended without the pause. No time had
    // passed before it, so the full 3 seconds remain on resuming, and 3.2 covers them.
    StepSeconds(4.0f);
    EXPECT_TRUE(ends.empty());
    ui().PauseAll(false);
    StepSeconds(3.2f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(UIAudioManagerTest, PauseParallelNodeLeavesTheOthersRunning) {
    ui().Play(AudioCompositeType::Parallel, {1});
    ui().Play(AudioCompositeType::Single, {1});
    ui().PauseParallerNode(true);
    // Both nodes play the 1 second row; the one end seen comes from the single node.
    StepSeconds(1.2f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(UIAudioManagerTest, UnknownKindsAndTypesPlayNothing) {
    AudioData odd = Row(8, AudioActionType::Once);
    // Makes the row itself unplayable. The first Play below is turned away for its node kind, the
    // second for this action type.
    odd.Ptype = 9;
    Init({odd});
    ui().Play(static_cast<AudioCompositeType>(7), {8});
    ui().Play(AudioCompositeType::Parallel, {8});
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(starts.empty());
}

TEST_F(UIAudioManagerTest, DestroyDropsThePlayer) {
    ui().Play(AudioCompositeType::Parallel, {2});
    UIAudioManager::Destroy();
    // Instance makes a new player after Destroy, and that one has no node until something is
    // played.
    EXPECT_FALSE(UIAudioManager::Instance().ParallelNode());
}

TEST_F(UIAudioManagerTest, ManagerTeardownStopsEveryPlayerNode) {
    ui().Play(AudioCompositeType::Parallel, {2});
    ui().Play(AudioCompositeType::Sequence, {2});
    AudioManager::Instance().Destroy();
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(AudioManager::Instance().Nodes().empty());
}

}  // namespace
}  // namespace GameFrame::testing
