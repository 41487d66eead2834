/*
 * Gives each message one named constant, so that sender and receiver share a key and a misspelt
 * name fails to compile instead of silently going unheard. The inner namespaces separate the
 * window and board messages from those about single blocks. Being inline, each constant is one
 * object across all files that include the header.
 */
#pragma once
// Message keys of the tile puzzle.
namespace Proj_Brov3D::GlobalEventType {

namespace GameUIAndLogic {
inline constexpr const char* CreateMap = "CREATEMAP";
inline constexpr const char* ClickBlock = "CLICKBLOCK";
inline constexpr const char* RefreshLevel = "REFRESHLEVEL";
inline constexpr const char* UseProp = "USEPROP";
inline constexpr const char* ADRevive = "ADREVIVE";
inline constexpr const char* UnDoBlocks = "UNDOBLOCKS";
inline constexpr const char* AnswerBlocks = "ANSWERBLOCKS";
inline constexpr const char* GameUIMarkOpenAni = "GAMEUIMARKOPENANI";
inline constexpr const char* SkinScrollView_BeginDrag = "SKINSCROLLVIEW_BEGINDRAG";
inline constexpr const char* SkinScrollView_EndDrag = "SKINSCROLLVIEW_ENDDRAG";
inline constexpr const char* LevelCountDownOver = "LEVELCOUNTDOWNOVER";
inline constexpr const char* DragViewOver = "DRAGVIEWOVER";
inline constexpr const char* RefreshCoin = "REFRESHCOIN";
inline constexpr const char* RefreshBattleTicket = "REFRESHBATTLETICKET";
inline constexpr const char* RefreshCatBankCoin = "REFRESHCATBANKCOIN";
inline constexpr const char* GameViewBoxCD = "GAMEVIEWBOXCD";
}  // namespace GameUIAndLogic

namespace BlockCommand {
inline constexpr const char* BlockMoveOverAndEliminate = "BLOCKMOVEOVERANDELIMINATE";
inline constexpr const char* BlockMoveOver = "BLOCKMOVEOVER";
inline constexpr const char* BlockEliminateOver = "BLOCKELIMINATEOVER";
}  // namespace BlockCommand

// These two values keep mixed case, unlike the upper-case ones above, so a key typed by hand must
// match its exact spelling.
inline constexpr const char* GamePause = "GamePause";
inline constexpr const char* stateTest = "stateTest";

}  // namespace Proj_Brov3D::GlobalEventType
