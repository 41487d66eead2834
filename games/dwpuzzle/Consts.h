#pragma once
// Enumerations, message keys and fixed ids of the water-sort game.
namespace DwPuzzle {

namespace ProcessConst {
enum class ChannelType { NoAB = -1, ChannelA = 0, ChannelB = 1, ChannelC = 2 };
enum class LevelConfigType { DefaultLevel = 0, LevelAConfig = 1, LevelBConfig = 2 };
enum class ComSwitch { Off = 0, On = 1 };
enum class InsertADshowType { InGameSettleUI = 0, AfterClickContinue = 1 };
const char* ToString(ChannelType type);
const char* ToString(LevelConfigType type);
const char* ToString(InsertADshowType type);
}  // namespace ProcessConst

namespace UtilityConst {
enum class VibrativeType { low = 0, middle = 1, high = 2 };
enum class RePosDir { Left = 0, Right = 1 };
enum class ItemType { Revoca = 0, Coin = 1, Skin = 2 };
enum class SkinType { Cup = 0, Bg = 1 };
}  // namespace UtilityConst

// Skin kinds as analytics name them.
enum class SkinType { cupSkin = 0, bgSkin = 1 };

enum class GuideStartType { Level = 0 };
enum class GuideTargetType { cup = 0 };

namespace ChallengeLevelConst {
enum class ChallengeLevelType { Low = 0, Middle = 1, High = 2, All = 3 };
}

enum class WaveType { push = 0, receive = 1 };

namespace GlobalEventType {
inline constexpr const char* GamePause = "GamePause";
inline constexpr const char* MainFunUI_RefreshLevelInfo = "MainFunUI_RefreshLevelInfo";
inline constexpr const char* MainFunUI_RefreshLevelMapUseItem = "MainFunUI_RefreshLevelMapUseItem";
inline constexpr const char* RefreshBgSkin = "RefreshBgSkin";
// The value differs from the constant's name; senders and listeners share the value.
inline constexpr const char* RefreshCupSkin = "RfreshCupSkin";
inline constexpr const char* RefreshSkinItem = "RefreshSkinItem";
inline constexpr const char* MainFunUI_RefreshCupSkin = "MainFunUI_RefreshCupSkin";
}  // namespace GlobalEventType

namespace AudioDefine {
inline constexpr int pushWater = 1001;
}

}  // namespace DwPuzzle
