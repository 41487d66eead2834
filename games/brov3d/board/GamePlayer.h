#pragma once
// GamePlayer: a battle participant (the player or the simulated opponent): name, head picture,
// score in the running battle, signed win streak, combo and surrender flag.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerModel.h"

namespace Proj_Brov3D {

class IBattleData {
public:
    virtual ~IBattleData() = default;
    virtual bool GetIsSurrender() const = 0;
    virtual int GetBattleScore() const = 0;
    virtual int GetBattleVictory() const = 0;
    virtual int GetCombo() const = 0;
};

class GamePlayer : public IBattleData, public std::enable_shared_from_this<GamePlayer> {
public:
    using HeadImage = std::pair<std::string, std::string>;

    GamePlayer() = default;
    explicit GamePlayer(const RoleData& role);
    GamePlayer(const std::string& atlas, const std::string& sprite, const std::string& playerName, int battleVictory);
    virtual ~GamePlayer() = default;

    virtual void EndBattle() {}
    // Score 0, combo 0, not surrendered.
    virtual void StartBattle();

    const std::string& Name() const { return name; }
    const HeadImage& HeadImg() const { return headImg; }
    // One elimination: the per-elimination score, then the room is told.
    void Eliminate();
    // Gives up the running battle; the room ends it at once.
    void Surrender();
    void DoCombo(int combo) { Combo = combo; }

    bool GetIsSurrender() const override { return IsSurrender; }
    int GetBattleScore() const override { return BattleScore; }
    int GetBattleVictory() const override { return BattleVictory; }
    int GetCombo() const override { return Combo; }

    std::string name;
    HeadImage headImg;
    int64_t BattleIntegral = 0;
    int BattleScore = 0;
    std::map<BattleProp, int> DicPropAndNum;
    int BattleVictory = 0;
    int Combo = 0;
    bool IsSurrender = false;
};

}  // namespace Proj_Brov3D
