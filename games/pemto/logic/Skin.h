#pragma once
// Skins of the ball game: art names, and the saved record of the skins in use and of every
// skin's unlock state, with the free unlock test.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Proj_pemto {

enum class SkinType { Ball = 1, Topic = 2, Picture = 3, SuperBall = 4 };
enum class UnlockType { Gold = 1, Ad = 2, Level = 3, Energy = 4, TargetId = 5, Nelt = 6 };

namespace SkinConst {
// The art name pattern of a kind ({0} the art set, {1} the ball index).
std::string GetSkinName(SkinType type);
// The number with a leading "0" below 10.
std::string GetIntStr(int number);
// The pattern filled in.
std::string FormatSkinName(SkinType type, int objType, int index = 0);
}  // namespace SkinConst

struct SkinLockData {
    int id = 0;
    int lockParam = 0;
    bool isUnlock = false;
};

struct SkinUserData {
    int useBallSkinId = 0;
    int useTableSkinId = 0;
    int usePictureSkinId = 0;
    int useSuperBallId = 0;
    std::vector<SkinLockData> skinLocks;
};

// What the free unlock test reads of the rest of the game.
struct SkinProgress {
    int levelId = 1;
    int maxTargetBallId = 0;
    std::vector<int> neltUnlockList;  // skin unlock ids from the shared key "nelt3D_pemto_SkinUnlockInfo"
};

class SkinManager {
public:
    SkinUserData userData;
    std::map<int, SkinLockData> playerSkinData;
    std::string savePath;

    // Reads the stored record; a missing or broken one starts from the settings and the skin rows.
    void OnInit();
    void InitUserSkin();
    bool OnSave();
    std::string ToJson() const;
    static bool FromJson(std::string_view text, SkinUserData& out);
    bool CheckSkinParam(int skinId, const SkinProgress& progress) const;
    void SelectBallSkin(int id) { userData.useBallSkinId = id; }
    void SelectTableSkin(int id) { userData.useTableSkinId = id; }
    void SelectPictureSkin(int id) { userData.usePictureSkinId = id; }
    void SelectSuperBallSkin(int id) { userData.useSuperBallId = id; }
};

}  // namespace Proj_pemto
