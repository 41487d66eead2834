/*
 * Holds only string constants, so that readers and writers of a value use the same text.
 */
#pragma once
// GameCombineDefine: player-store keys Gearloft shares with its sister game; GlobaConst: the
// names of the supply plane's settings.
namespace Proj_Gearloft {

struct GameCombineDefine {
    // The prefix is part of the stored key: changing a text here leaves the value saved under the
    // old one unread and parts the two games.
    static constexpr const char* Proj_GearloftAndProj_Wofr_DiamondNumber = "Proj_GearloftAndProj_Wofr_DiamondNumber";
    static constexpr const char* Proj_GearloftAndProj_Wofr_ProductSpeed = "Proj_GearloftAndProj_Wofr_ProductSpeed";
    static constexpr const char* Proj_GearloftAndProj_Wofr_AreUnLockCarType = "Proj_GearloftAndProj_Wofr_AreUnLockCarType";
    static constexpr const char* Proj_GearloftAndProj_Wofr_Gold = "Proj_GearloftAndProj_Wofr_Gold";
    static constexpr const char* Proj_GearloftAndProj_Wofr_OpenCarTypeUI = "Proj_GearloftAndProj_Wofr_OpenCarTypeUI";
    static constexpr const char* Proj_GearloftAndProj_Wofr_ChannelId = "Proj_GearloftAndProj_Wofr_ChannelId";
};

struct GlobaConst {
    // These texts have to equal the setting names they look up.
    static constexpr const char* planeT0 = "planeT0";
    static constexpr const char* planeT2 = "planeT2";
    static constexpr const char* planeT3 = "planeT3";
    static constexpr const char* planePoolP = "planePoolP";
};

}  // namespace Proj_Gearloft
