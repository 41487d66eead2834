#pragma once
// AudioData: one row of a game's audio table, filled by the game from its configuration
// (the configuration's percentage volume divided by 100).
#include <string>

#include "framework/ui/audio/VoiceType.h"

namespace GameFrame {

struct AudioData {
    int id = 0;
    GameFrame::VoiceType VoiceType = GameFrame::VoiceType::Sound;
    // AudioMode: 1 flat; anything else spatial, 2 also without Doppler.
    int Atype = 0;
    // AudioActionType.
    int Ptype = 0;
    // Seconds into the clip.
    int StartTime = 0;
    // Seconds into the clip; 0 or less: the clip's end. Loop rows ignore it.
    int EndTime = 0;
    // 0 to 1; 0 or less plays as 1.
    float Vol = 0.0f;
    // Paths containing "Audio/Once" are also preloaded into the native sound player.
    std::string ResPath;
};

}  // namespace GameFrame
