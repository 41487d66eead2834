/*
 * Names the questions whose answers PLXSDKManager caches and binds buttons to, with these values
 * as its map keys.
 */
#pragma once
// SDKOpenFunction: the native layer's feature switches.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

// The numbers are written out and run from 0 to 20 without a gap; a new switch goes at the end so
// that existing ones keep theirs.
enum class SDKOpenFunction {
    InstallVersion = 0,
    FirstStartVer = 1,
    IsWifi = 2,
    isRootSystem = 3,
    ShowMoreGameStatic = 4,
    AdsVideo = 5,
    DesignMode = 6,
    ShowShare = 7,
    ShowLogin = 8,
    ShowFeedback = 9,
    GDPRUser = 10,
    ShowPolicy = 11,
    ShowUserProtocol = 12,
    ShowRealName = 13,
    ShowContactInfo = 14,
    VideoIsReady = 15,
    ShowEvaluate = 16,
    ShowGameBanHao = 17,
    isSupportIap = 18,
    isNeedResotre = 19,
    ShowOppoGameCenter = 20,
};
// Repeats the enumerators by name, exact spelling included, so a rename or an addition has to be
// made in both lists.
REFLECT_ENUM(SDKOpenFunction, "GameFrame.SDKOpenFunction", InstallVersion, FirstStartVer, IsWifi, isRootSystem,
             ShowMoreGameStatic, AdsVideo, DesignMode, ShowShare, ShowLogin, ShowFeedback, GDPRUser, ShowPolicy,
             ShowUserProtocol, ShowRealName, ShowContactInfo, VideoIsReady, ShowEvaluate, ShowGameBanHao,
             isSupportIap, isNeedResotre, ShowOppoGameCenter)

}  // namespace GameFrame
