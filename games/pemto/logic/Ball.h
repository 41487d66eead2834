#pragma once
// The balls of the ball game on the physics table: the ball view on every ball object, the
// controller that launches, pairs and merges them, the saved table model with the next-ball
// pick, and the launcher at the near end of the table.
//
// Ball control, level control and skin control are framework controllers (the game root
// registers them with the logic module); the ball manager and the skin manager are saved models
// of the data-manager pool. What the logic asks of the player record, the channel process,
// analytics and the windows goes through PlayHost (PlayHost.h).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IFsm.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"

namespace Proj_pemto {

// Weighted and distinct random picks on the engine's shared random source.
namespace RandomHelper {
// Whole number from min to max, both included.
int Random(int minInclusive, int maxInclusive);
// Index drawn by weight; -1 when no weight is positive.
int GetRandomWeight(const std::vector<int>& weights);
// `count` distinct indices of [0, total) in draw order.
std::vector<int> RandomGetNum(int count, int total);
}  // namespace RandomHelper

// Sounds and effects of the play logic, played through the framework's audio and effect
// modules; each is also kept in a short record (newest last) that tests and tools read.
namespace PlayFx {
void PlaySound(int audioId);
// The effect module's id of the effect shown, or -1 when none was made.
int ShowEffect(int effectId, const engine::Vector3& position);
const std::vector<int>& Sounds();
const std::vector<int>& Effects();
void ClearRecord();
}  // namespace PlayFx

namespace Ball {

enum class BallType { Normal = 0, ColorBall = 1, ExplodeBall = 2, Lock = 3 };
enum class BallOffsetDir { None = 0, Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown };
enum class CollideTag { None = 0, GameController, Player, Tag1, Tag2, Tag3, Tag4 };
REFLECT_ENUM(BallType, "Proj_pemto.Ball.BallType", Normal, ColorBall, ExplodeBall, Lock)

// Collider tag names and their CollideTag, both ways (exact, case-sensitive names).
namespace CllideTagExpand {
// "GameController", "Player", "Tag1" .. "Tag4" give their member; any other text None.
CollideTag GetTag(std::string_view tagText);
// The member's name; "None" for None and any value outside the enumeration.
std::string GetTag(CollideTag tag);
}  // namespace CllideTagExpand

class BallControl;
class BallLauncherView;
class IToolBall;

// A short notice (through the native layer) with the language text of the key.
void Toast(const std::string& key);
// The first object named `name` at any depth under `root` (root included), or none.
engine::Ref<engine::Transform> FindDeep(const engine::Ref<engine::Transform>& root, std::string_view name);

class BallView : public engine::Behaviour {
public:
    BallType ballType = BallType::Normal;
    int ballPointId = 0;
    bool isFly = false;
    engine::Ref<engine::SphereCollider> toolBallCollider;
    engine::Ref<engine::SphereCollider> ballCollider;
    engine::Ref<engine::Rigidbody> ballRigidbody;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::GameObject> ballTextsPat;
    engine::Ref<engine::GameObject> tool_colorBall;
    engine::Ref<engine::GameObject> tool_explodeBall;
    bool isInit = false;
    float launchAreaForce = 0;
    float launchAreaPosZ = 0;
    float ballStopMinSpeed = 0;
    bool IsInChange = false;
    bool isOverLine = true;

    void Init(int configId, const engine::Vector3& position);
    void SetBallType(BallType kind);
    void Launch(float power);
    void ChangeState(const engine::Vector3& position, const engine::Vector3& velocity, int compoundBallId);
    void ChangeState();  // the target rose: one number up, mass kept
    void ChangeState_Fly(const engine::Vector3& position, const engine::Vector3& velocity, int compoundBallId);
    void UpdateTarget();
    void InitArt(bool isNewPosition);
    void RefreshBallMat(int skinId);
    void RefreshBallText(const BallPointConfig& row, int skinId);
    void RefreshBallMesh(int) {}
    void ShowBallPoint(bool) {}
    void Stop();
    // Taken off the table: no contacts, no per-frame work until Init again.
    void Retire() { isInit = false; }

    void Awake() override { SetUp(); }
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override { OnContact(c, true); }
    // A resting contact keeps reporting, so balls that met before both were live still merge.
    void OnCollisionStay(const engine::Collision& c) override { OnContact(c, false); }
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override { LineTouch(other, true); }
    void OnTriggerStay(const engine::Ref<engine::Collider>& other) override { LineTouch(other, true); }
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override { LineTouch(other, false); }

private:
    void SetUp();
    void OnContact(const engine::Collision& c, bool fresh);
    void Explode(const engine::Collision& c);
    void LineTouch(const engine::Ref<engine::Collider>& other, bool touching);
};

// The tool-ball states: which one a tool shows, and a use request in that state.
enum class ToolBallState { ToolBall_Close, ToolBall_Count, ToolBall_Gold, ToolBall_None };

struct BallData {
    int ballPointId = 0;
    double posX = 0, posY = 0, posZ = 0;
};

struct BallUserData {
    std::vector<BallData> ballDatas;
    int tool_colorBall = 0;
    int tool_brekeBall = 0;
    bool isFinishToolGuide = false;
    std::vector<int> getRewardCompoundPointIds;
};

struct BallPointItem {
    int minusTarget = 0;
    int Weight = 0;
};

// The saved table: the balls on the table, the tool counts and the guide mark; data key "BallManager".
class BallManager : public GameFrame::DataManagerBase {
public:
    BallUserData userData;
    std::map<int, std::vector<BallPointItem>> ballPointWeights;
    std::vector<engine::Ref<BallView>> tableBalls;
    std::deque<int> randomBallPointIds;
    int lastRandomId = -1;
    int firstRandomId = 1;

    // Reads the stored record (a missing or broken one gives a fresh record) and builds the weights.
    void OnInit() override;
    // Stores the table (empty at game over).
    void OnSave() override;
    void OnRelease() override {}
    std::string ToJson() const;
    // Parses a stored record; balls with unknown numbers or places off the table are logged and dropped.
    // `parsed` (when given) tells whether the text was a JSON object at all, `clean` whether
    // every value in it was usable.
    static BallUserData FromJson(std::string_view text, bool* parsed = nullptr, bool* clean = nullptr);
    // Puts the saved balls back on the table once the ball model is there.
    engine::Routine InitPlayerBallIEnumerator();
    int Ver1_4_RandomBallPoint();
    const BallPointConfig* GetRandomBallPoint_Random();
    const BallPointConfig* GetRandomBallPoint_ThreeExist() { return GetRandomBallPoint_Random(); }
    void ResetTableBall();
    bool IsToolInTable() const;
    void AddColorBallCount(int n);
    void AddBrakeBallCount(int n);
    bool IsFinishToolGuide() const { return userData.isFinishToolGuide; }
    void SetFinishToolGuide(bool v) { userData.isFinishToolGuide = v; }
    BallUserData& GetUserBallData() { return userData; }
    void SceneBallMoveY(bool isUp, float velocity);
    void RefreshSceneBall();
    void RefreshAllBallMat(int skinId);
    void RefreshAllBallMesh(int skinId);
    void FreezeBallMove(bool isFreeze);
    engine::Ref<BallView> GetMostTableBall() const;
    void Remove(const BallView* view);

    REFLECT(BallManager, "Proj_pemto.Ball.BallManager", GameFrame::DataManagerBase)
};

// The launcher at the near end of the table; its object is made by BallScene with the children
// it finds by name.
class BallLauncherView : public engine::Behaviour {
public:
    // Scene references.
    engine::Ref<engine::GameObject> targetBall_Floor;
    engine::Ref<engine::GameObject> targetBall;
    engine::Ref<engine::GameObject> textTargetScore;
    engine::Ref<engine::Camera> tableCamera;
    engine::Ref<engine::GameObject> ballLaunch;
    engine::Ref<engine::GameObject> nextBall;
    engine::Ref<engine::GameObject> textLaunchCountPos;
    engine::Ref<engine::GameObject> objGuidePat;
    engine::Ref<engine::GameObject> objTool;
    engine::Ref<engine::GameObject> objToolSkin;
    engine::Ref<engine::GameObject> objToolNext;
    engine::Ref<engine::GameObject> objToolColor;
    engine::Ref<engine::GameObject> objToolBrake;
    engine::Ref<engine::GameObject> guideCamra;
    engine::Ref<engine::GameObject> guideMask;
    engine::Ref<engine::GameObject> guideFinger;

    // Found by name.
    engine::Ref<engine::GameObject> textLaunchCount;
    engine::Ref<engine::GameObject> ballTextsPat;
    engine::Ref<engine::GameObject> nextballTextsPat;
    engine::Ref<engine::GameObject> ballLaunch_colorBall;
    engine::Ref<engine::GameObject> ballLaunch_explodeBall;

    BallType launchBallType = BallType::Normal;
    const BallPointConfig* ballPointConfig = nullptr;
    bool IsReadyLaunch = false;
    bool CanLaunch = false;
    bool IsOpenUI = false;
    bool isTouch = false;
    float moveX = 0;
    engine::Vector2 launchDirection{0, 1};
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::RaycastHit lineHit;
    float RotationSPL = 0;
    float tableHigh = 0;
    float ball_R = 1;
    engine::Vector3 tableCameraPos;
    engine::Ref<engine::GameObject> ObjTable;
    float screenWidth = 0;  // 0: the engine's screen width

    bool GetInputResult(float x, float y);
    void BeginTouch(float x, float y);
    void HoldTouch(float x, float y);
    void EndTouch(float x, float y);
    void InitLine();
    void ResetLauncher();
    void LoadLaunchBall(const BallPointConfig& row);
    void ShowLaunchBall(bool show);
    void SetToolBall(BallType kind);
    void RefreshLaunchBallSkinMesh(int skinId);
    void RefreshLaunchBallSkinMat(int skinId);
    void RefreshLaunchBallText(const BallPointConfig& row, int skinId);
    void RefreshLaunchCount(const engine::BoxArray* args);
    void isShowPreProp(bool show);
    void ShowGuide(const engine::BoxArray* args);
    void InitGuideText();
    void SkinAnima(bool show);
    void btnSkin_Click();
    void btnCompound_Click();
    void btnBrake_Click();
    void InitTable(int count);
    void ChanageTable(int count);
    void EnlargeTable();
    void ReduceTable(float factor);
    void Destroy();
    static engine::Vector3 V2ToV3(const engine::Vector2& v);
    static float GetVectorRorate(const engine::Vector3& d);
    static engine::Vector2 RotationMatrix(const engine::Vector2& v, float degrees);
    void ShowLaunchEffect(const engine::Vector3& direction);
    // The loaded ball's world position.
    engine::Vector3 LaunchBallPosition() const;

    void Awake() override;

private:
    const TableLengthtConfig* TableRow(int count) const;
    void ShowTool(BallType kind);
    GameFrame::MsgDispatcher::EventHandler launchCountHandler_;
    GameFrame::MsgDispatcher::EventHandler guideHandler_;
    bool listening_ = false;
};

class BallControl : public GameFrame::ControlBase<BallControl>, public GameFrame::IControl {
public:
    BallControl();
    ~BallControl() override;
    // Disposes the running instance (when there is one) and forgets it.
    static void DestroyInstance();

    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    bool activeUpdate = false;
    bool IsOverLine = false;
    bool LaunchBallUpdateCheck = false;
    int CompoundCount = 0;
    float continueHitTimer = 0;
    int collideBallCount = 0;
    bool allBallStop = false;
    float overTime = 5.0f;
    float timer = 0;
    std::string collectionGameName;
    std::string ballPath = "RWM_qiu";
    bool paused = false;

    std::shared_ptr<BallManager> ballMgr;
    engine::Ref<BallLauncherView> launcherView;
    engine::Ref<engine::GameObject> sceneView;  // the table's 3D view (holds "table_plane")
    engine::Ref<engine::GameObject> ballParent;
    engine::Ref<engine::GameObject> ball;  // the ball model every ball is an instance of
    engine::Ref<engine::PhysicMaterial> planePhysicMat;
    std::vector<engine::Ref<BallView>> ballPool;
    std::shared_ptr<GameFrame::IFsm<IToolBall>> Fsm_tool_colorBall;
    std::shared_ptr<GameFrame::IFsm<IToolBall>> Fsm_tool_brakeBall;

    // Table geometry (the scene's editor data).
    static constexpr float kTableHalfWidth = 9.0f;
    static constexpr float kTableNearZ = -6.0f;
    static constexpr float kTableFarZ = 18.0f;
    static constexpr float kLauncherZ = -4.0f;

    std::vector<engine::Ref<BallView>>& tableBalls();
    int ColorBallCount() const;
    int BrakeBallCount() const;

    // Brings the table up: skins, saved balls, target display, first ball; play starts.
    engine::Routine InitSceneBall(engine::Ref<BallLauncherView> launcher);
    // Keeps the scene's 3D view and dresses it in the skins in use.
    void InitGameSceneView(const engine::Ref<engine::GameObject>& view);
    // Fires a ball; false (and nothing changes) while a launch, a game over or a pause is under way.
    bool LaunchBall(const engine::Vector3& position, int configId, BallType ballStateType);
    // A contact of two balls that may merge, reported by one of its balls; the second ball's
    // report of the same contact merges the pair at once (the first reporter is A).
    void CollideBalls(BallView* view, BallView* other, BallType kind);
    bool IsCollideDouble();
    // Drops the reports of the last step whose partner never reported.
    void UpdateCollideBalls();
    void CompoundBall(int compoundBallId);
    engine::Ref<BallView> GetBall();
    void ReleaseBall(const engine::Ref<BallView>& ball);
    void InitReadyBall();
    void StartGame();
    void ReStart(bool isUseItem);
    void Relive();
    void GameOver();
    void ABProcess_StartBlock(bool isRestart);
    void Refresh_StartBlockByRandom();
    bool Refresh_StartBlockByConfig();
    void PlaceBlock(const std::vector<std::string>& ballIDMatrix, const std::vector<std::string>& posOffsetMatrix,
                    const std::vector<engine::Vector3>& standardPos, float width);
    const RestartRefreshPointConfig* GetRestartRefreshPointConfigByWeight();
    bool AllConfigIdIsUnderTarget(const RestartRefreshPointConfig& row) const;
    int GetBallUpId(int ballPointId) const;
    float GetBallScale(int ballPointId) const;
    const BallPointConfig* GetPointByTargetOffset(int offset) const;
    static engine::Vector3 GetPosOffset(BallOffsetDir dir, float halfWidth);
    void CheckOverLine();
    // The state the tool's button machine is in (Close when there is no machine).
    ToolBallState ToolState(BallType tool) const;
    // The machines of the two tool buttons, owned by the buttons' IToolBall, started locked.
    void CreateToolBallFSM();
    // The button behaviour (IToolBall) on a tool button object, or null.
    static IToolBall* ToolOwner(const engine::Ref<engine::GameObject>& button);
    void Destroy(const std::string& gameName = GameCollectionConst::nelkGameName);
    bool IsLaunchPending() const { return launchWait_ >= 0; }
    bool IsGameOverPending() const { return gameOverWait_ >= 0; }
    // The pause of "GamePause": launches wait and the line watch holds.
    void OnGamePause(const engine::BoxArray* args);

private:
    struct Pair {
        engine::Ref<BallView> a, b;
        BallType kind;
    };
    void AfterLaunchWait();
    void CheckSceneBall(float dt);
    void Merge(BallView& a, BallView& b, BallType kind);
    void Listen(bool on);
    void DestroyToolBallFSM();

    std::vector<Pair> collideBalls_;
    float launchWait_ = -1;   // seconds left of the wait after a launch; -1 when none runs
    float gameOverWait_ = -1; // seconds left before the settle window opens
    bool restarting_ = false;
    bool listening_ = false;
    int fixedHandle_ = 0;
    engine::Ref<engine::Behaviour> updateHost_;
    GameFrame::MsgDispatcher::EventHandler pauseHandler_;
};

// The play scene "Ball": the table with its border, surface and line volume, the table camera
// and light, the launcher with its loaded ball, next ball, tool buttons and aim line.
namespace BallScene {
inline constexpr const char* SceneName = "Ball";
// Builds the scene's objects into the active scene; the launcher starts ball control's set-up.
engine::Ref<BallLauncherView> Build();
// Registers the scene builder under SceneName.
void Register();
// The ball model every ball is an instance of (inactive): body, sphere, look, tool models,
// number-text holder.
engine::Ref<engine::GameObject> CreateBallModel();
}  // namespace BallScene

}  // namespace Ball
}  // namespace Proj_pemto
