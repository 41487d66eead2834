#pragma once
// FlowRecord: what the tile puzzle's flow asked for during one test (windows, sounds, tips and
// report labels, in order), heard through the game's listeners. The game keeps none of it; the
// tests' resets clear this record and install it.
//
//   EXPECT_EQ(Recorded().tips.back(), "UI.Tip2");
#include <string>
#include <vector>

#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/game/ADCtr.h"

namespace Proj_Brov3D::testing {

struct FlowRecord : GameUIMgr::FlowListener, ADCtr::ReportListener {
    std::vector<std::string> openedWindows;
    std::vector<int> voices;
    std::vector<std::string> tips;
    std::vector<std::string> sent;

    void WindowOpened(const std::string& name) override { openedWindows.push_back(name); }
    void VoicePlayed(int audioId) override { voices.push_back(audioId); }
    void TipShown(const std::string& tip) override { tips.push_back(tip); }
    void Reported(const std::string& label) override { sent.push_back(label); }
};

// The record of the running test.
FlowRecord& Recorded();
// Empties the record and has the game's flow and reports tell it.
void InstallFlowRecord();

}  // namespace Proj_Brov3D::testing
