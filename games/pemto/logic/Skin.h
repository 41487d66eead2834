#pragma once
// Skins of the ball game: art names, the saved record of the skins in use and of every skin's
// unlock state with the free unlock test, and the skin controller's art caches and the routines
// that load a skin's art and show it on the table.
//
// The ball art is made here (no art files exist): each ball skin is eleven models, one per ball
// scale index, a lit sphere in the skin's colours with its number texts; a super-ball skin is one
// model; a picture skin is a small texture. They are cached by the skin row's art set (objType)
// under "SkinPat", named by the skin's art name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_pemto::Skin {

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

// The saved skin record; data key "SkinManager".
class SkinManager : public GameFrame::DataManagerBase {
public:
    SkinUserData userData;
    std::map<int, SkinLockData> playerSkinData;

    // Reads the stored record; a missing or broken one starts from the settings and the skin rows.
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void InitUserSkin();
    std::string ToJson() const;
    // False when the text is not a JSON object; `clean` (when given) tells whether every value
    // in it was usable.
    static bool FromJson(std::string_view text, SkinUserData& out, bool* clean = nullptr);
    // Whether the skin's free unlock condition is met (ads watched, levels passed, target reached,
    // unlocked in the city game); bought kinds never are.
    bool CheckSkinParam(int skinId) const;
    void SelectBallSkin(int id) { userData.useBallSkinId = id; }
    void SelectTableSkin(int id) { userData.useTableSkinId = id; }
    void SelectPictureSkin(int id) { userData.usePictureSkinId = id; }
    void SelectSuperBallSkin(int id) { userData.useSuperBallId = id; }

    REFLECT(SkinManager, "Proj_pemto.Skin.SkinManager", GameFrame::DataManagerBase)
};

// The skin controller: the skins in use, the art caches and the show routines. Unlocking,
// badges and the skin window's bookkeeping build on it from above.
class SkinControl : public GameFrame::ControlBase<SkinControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    int BallSkinId() const;
    int TopciSkinId() const;
    int PictureSkinId() const;
    int SuperBallSkinId() const;

    // The cached ball model of a ball-number row's skin index under a skin (0: the ball skin in
    // use); an index past the eleven models wraps around them; none when that skin's art is not
    // loaded.
    engine::Ref<engine::GameObject> GetBallModel(int ballSkinIndex, int skinId);
    // The cached picture of a picture skin (0: in use), or none.
    engine::Ref<engine::Sprite> GetPictureMat(int skinId);
    // Binds the table of the play scene's view (picture, surface with its physics material,
    // holder) and starts the picture in use and the target display on the update host.
    void InitSceneView();
    // Reads the skin unlock keys earned in the city game (the preference
    // "nelt3D_pemto_SkinUnlockInfo", ids separated by ";") into nelk_pemto_SkinUnlockList and
    // logs them in green; run once, when the controller is initialised.
    void GameCollection_InitSkinInfo();

    engine::Routine InitSkinIEnumerator();
    engine::Routine LoadSkinIEnumerator(int skinId);
    engine::Routine ShowBallIEnumerator(int skinId);
    engine::Routine ShowSuperBallIEnumerator(int skinId);
    engine::Routine ShowTopicSceneIEnumerator(int skinId);
    // Dresses the play scene's table in the look a table scene carries (its felt, rails and
    // markings); false (logged) when the scene holds no look or there is no table.
    static bool DressTable(const std::string& sceneName, const nlohmann::json& objects);
    // Registers the builder of the table scenes (once).
    static void RegisterTableScenes();
    // The art set of the table scene the table wears now (0 before the first dressing), and its name.
    int tableLookType = 0;
    std::string tableSceneName;
    // The table scene asked for last; one that was asked for before it is not put on when it comes.
    std::string tableSceneWanted;
    engine::Routine ShowPictureIEnumerator(int skinId);
    engine::Routine ReBackSkin();

    bool activeUpdate = false;
    std::shared_ptr<SkinManager> skinMgr;
    engine::Ref<engine::GameObject> table_pat;
    engine::Ref<engine::GameObject> table_plane;
    engine::Ref<engine::SpriteRenderer> table_picture;
    engine::Ref<engine::GameObject> SkinPat;
    std::map<int, std::map<int, engine::Ref<engine::GameObject>>> ballModels;
    std::map<int, engine::Ref<engine::Sprite>> pictureMat;
    std::map<int, engine::Ref<engine::GameObject>> superBallModels;
    std::vector<int> nelk_pemto_SkinUnlockList;
    // Art requests made (one per model or picture), for the cache's bookkeeping.
    int artRequests = 0;

private:
    SkinUserData& Use();
    // The running instance when this is it, else none: each routine holds it while it waits on
    // the update host, so a controller disposed meanwhile stays alive until its routines end.
    std::shared_ptr<SkinControl> KeepAlive();
    // Loads a table scene beside the play scene; once built, the scene is let go and the table
    // takes the length of the top balls merged.
    static engine::Task<void> LoadTableScene(std::string scene);
    int Resolve(int skinId, int inUse) const { return skinId == 0 ? inUse : skinId; }
    SkinUserData fallback_;
};

}  // namespace Proj_pemto::Skin
