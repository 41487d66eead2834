/*
 * Builds battle participants from saved role data or from loose values, and passes their
 * eliminations and surrender on to the room that GameBattleMgr currently holds, if there is one.
 */
#include "games/brov3d/board/GamePlayer.h"

#include "games/brov3d/board/GameBattleMgr.h"

namespace Proj_Brov3D {

GamePlayer::GamePlayer(const RoleData& role)
    : name(role.Name),
      headImg(role.HeadSpriteAtals, role.HeadSpriteName),
      BattleIntegral(role.BattleIntegral),
      BattleVictory(role.BattleVictory) {}

GamePlayer::GamePlayer(const std::string& atlas, const std::string& sprite, const std::string& playerName,
                       int battleVictory)
    : name(playerName), headImg(atlas, sprite), BattleVictory(battleVictory) {}

void GamePlayer::StartBattle() {
    BattleScore = 0;
    Combo = 0;
    IsSurrender = false;
}

void GamePlayer::Eliminate() {
    auto& battle = GameBattleMgr::I();
    // Scored before the room is told, so the room already sees the new BattleScore inside its
    // Eliminate.
    BattleScore += battle.PerEliminateReward;
    if (battle.BattleRoom) battle.BattleRoom->Eliminate(this);
}

void GamePlayer::Surrender() {
    // Set first, because the room may end inside the call below.
    IsSurrender = true;
    auto& battle = GameBattleMgr::I();
    // The room may end (and be closed) inside Surrender; hold it for the call.
    if (std::shared_ptr<Proj_Brov3D::BattleRoom> room = battle.BattleRoom) room->Surrender(this);
}

}  // namespace Proj_Brov3D
