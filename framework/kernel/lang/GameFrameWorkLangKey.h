/*
 * Numbers the rows of GameFrameWorkLang::LangList from 0 to 17, so that Get can cast a key
 * straight to a row index.
 */
#pragma once
// GameFrameWorkLangKey: the framework's built-in texts; the value is the row of the table.
#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class GameFrameWorkLangKey : int32_t {
    VideoNoReady = 0,
    AntiAddictionTips,
    BuyFailed,
    UnFinishOrderTips,
    True,
    Fasle,
    IapRestoreSuc,
    IapBuySuc,
    TimeOutTipes,
    Evaluate_Title,
    Evaluate_unLike,
    Evaluate_wait,
    Evaluate_GoEvaluate,
    Login_Reconnect,
    Iap_ContinueBuy,
    Login_GoLogin,
    Login_LoginTimeOut,
    // A key added after this one needs a LangList row in the same position, a higher KeyCount and
    // its name in REFLECT_ENUM.
    Iap_UserTourist,
};
REFLECT_ENUM(GameFrameWorkLangKey, "GameFrame.GameFrameWorkLangKey", VideoNoReady, AntiAddictionTips,
             BuyFailed, UnFinishOrderTips, True, Fasle, IapRestoreSuc, IapBuySuc, TimeOutTipes,
             Evaluate_Title, Evaluate_unLike, Evaluate_wait, Evaluate_GoEvaluate, Login_Reconnect,
             Iap_ContinueBuy, Login_GoLogin, Login_LoginTimeOut, Iap_UserTourist)

}  // namespace GameFrame
