/*
 * Plain compile-time constants for the sound table and the sprite atlases, used without creating
 * an object of either struct. The numbers and strings are lookup keys, so they must match the data
 * they name.
 */
#pragma once
// AudioDefine: sound ids of Gearloft's audio table; UIAtlas: its sprite atlas names.
namespace Proj_Gearloft {

struct AudioDefine {
    static constexpr int BGM_Main01 = 1001;
    static constexpr int NotRewardUI_Open = 2001;
    static constexpr int RewardUI_Open = 2002;
    static constexpr int RewardUI_Item = 2003;
    static constexpr int UI_ChangeTab = 2004;
    static constexpr int Btn_Back = 2005;
    // Shares 2005 with Btn_Back: both names select the same sound, and a switch cannot have both
    // as case labels.
    static constexpr int Normal_Btn = 2005;
    static constexpr int Stall_Gain = 2006;
    static constexpr int Stall_Update_Normal = 2007;
    static constexpr int Stall_Update_DownCD = 2008;
    static constexpr int Research_Item = 2009;
    static constexpr int CarShow_Start = 2010;
    static constexpr int ReBuild_Start = 2011;
    static constexpr int Reward_Plane_Idle = 2012;
    static constexpr int GlobalTravel_Start = 2013;
    static constexpr int SelectCarType_Click = 2014;
    static constexpr int CarShow_Despera = 3001;
    static constexpr int CarShow_Run = 3002;
    static constexpr int AddupLogin_Start = 3003;
};

// These are C strings, so == between two of them compares addresses; convert one to std::string to
// compare the text.
struct UIAtlas {
    static constexpr const char* Map = "Map";
    static constexpr const char* CarIcon = "CarIcon";
    static constexpr const char* QualityIcon = "QualityIcon";
    // The spelling with "ck" is part of the key, and PublicLangS and PublicScene are spelled
    // without it.
    static constexpr const char* PublickIcon = "PublickIcon";
    static constexpr const char* PublickBtn = "PublickBtn";
    static constexpr const char* PublickBK = "PublickBK";
    static constexpr const char* PublicLangS = "PublicLangS";
    static constexpr const char* PublicScene = "PublicScene";
    static constexpr const char* InvestIcon = "InvestIcon";
    static constexpr const char* Guide = "Guide";
    static constexpr const char* Rank = "Rank";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Gift = "Gift";
    static constexpr const char* GiftBg = "GiftBg";
};

}  // namespace Proj_Gearloft
