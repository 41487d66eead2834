#pragma once
// The balls of the ball game on the physics table: the ball view on every ball object, the
// controller that launches, pairs and merges them, the saved table model with the next-ball
// pick, the launcher, and the small player, process and level state they read.
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto {

// The game's message bus: handlers run synchronously inside Send.
class GameEvents {
public:
    using Handler = std::function<void(const std::any&)>;
    static int Add(const std::string& key, Handler handler);
    static void Remove(int id);
    static void Send(const std::string& key, const std::any& arg = {});
    static void Reset();
};

// Weighted and distinct random picks on the engine's shared random source.
namespace RandomHelper {
// Whole number from min to max, both included.
int Random(int minInclusive, int maxInclusive);
// Index drawn by weight; -1 when no weight is positive.
int GetRandomWeight(const std::vector<int>& weights);
// `count` distinct indices of [0, total) in draw order.
std::vector<int> RandomGetNum(int count, int total);
}  // namespace RandomHelper

// What the play logic needs of the channel's process row.
struct ProcessControl {
    bool overLineIsEnd = true;        // the game ends on the line
    bool countRestrict = true;        // launches are limited
    int startBlockMode = 2;           // 2: new games may begin with a start layout
    int rangePointMode = 1;
    bool ABProcess_IsReadyStartBlock = false;

    bool ABProcess_OverLineIsEnd() const { return overLineIsEnd; }
    bool ABProcess_CountRestrictIsOpen() const { return countRestrict; }
    // One-shot: true once after the flag was set, when start layouts are enabled.
    bool ABProcess_StartBlock();
};

// The saved player record fields the play logic reads and writes.
struct PlayerUserData {
    int levelId = 1;
    int targetBallId = GameDefine::BallTarget;
    int MaxTargetBallId = GameDefine::BallTarget;
    int highestScore = 0;
    int score = 0;
    int BallMaxId = 0;
    int launchCount = 0;
    bool gameOver = false;
    int GameOverCount = 0;
    int restartCount = 0;
    int compoundCount = 0;
    int compoundTopBallCount = 0;
    bool IsOpenGameCollection_Nelk3D = false;
    bool IsStartGameCollection_Nelk3D = false;
};

class PlayerControl {
public:
    PlayerUserData userData;
    std::deque<int> playerBallId;  // coming ball numbers
    int levelLaunchCount = 30;     // launches of a fresh level
    std::vector<int> levelLaunchBallIds;  // scripted coming balls of the level
    int startTarget = GameDefine::BallTarget;
    std::function<int()> nextBallPick;  // the next-ball pick (ball manager)

    int LaunchCount() const { return userData.launchCount; }
    bool GameOver() const { return userData.gameOver; }
    void SetGameOver(bool v) { userData.gameOver = v; }
    int GetLaunchBall(int index);
    void LaunchBall(const ProcessControl& process);
    void AddLaunchCount();
    void AddPlayerScore(int score);
    // Pays a merge into `ballPointId`: counts it, raises the target and grants a launch when it
    // reaches the target.
    void ConmpoundBall(int ballPointId);
    void SaveGameOver();
    void ResetPlayerData(bool isUseItem);
};

// What the play logic needs of the level: the target ball, the level, feedback.
enum class ShakeType { Low, Middle, High };

class LevelControl {
public:
    PlayerControl* player = nullptr;
    bool IsCompleteUpTarget = true;
    bool isOpenShake = true;                           // the player's vibration switch
    std::vector<std::pair<long long, ShakeType>> vibrations;  // native vibrations asked for
    std::vector<int> sounds;   // sound ids played, in order
    std::vector<int> effects;  // effect ids shown, in order
    int hitSounds = 0;
    int hit_minRelativeSpeed = 0;
    int hit_maxRelativeSpeed = 0;
    int hitAudios[5] = {1003, 1003, 1003, 1003, 1003};
    float hitCD = 0.1f;
    float hitTimer = 1.0f;  // unscaled seconds since the last impact sound

    void Init(const SettingConfig& s);
    int TargetBallId() const { return player ? player->userData.targetBallId : GameDefine::BallTarget; }
    int LevelId() const { return player ? player->userData.levelId : 1; }
    static long long GetShakeTime(ShakeType type);
    void ScreenShake(ShakeType type, long long ms = 0);
    // An impact sound by strength (the squared relative speed), at most one per hitCD.
    void PlayHitWithSpeed(const engine::Vector3& point, float impact);
};

namespace Ball {

enum class BallType { Normal = 0, ColorBall = 1, ExplodeBall = 2, Lock = 3 };
enum class BallOffsetDir { None = 0, Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown };
enum class CollideTag { None = 0, GameController, Player, Tag1, Tag2, Tag3, Tag4 };

namespace CllideTagExpand {
CollideTag GetTag(std::string_view tagText);
}

class BallControl;

class BallView : public engine::Behaviour {
public:
    BallType ballType = BallType::Normal;
    int ballPointId = 0;
    bool isFly = false;
    engine::Ref<engine::SphereCollider> ballCollider;
    engine::Ref<engine::Rigidbody> ballRigidbody;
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
    void InitArt(bool isNewPosition);
    void RefreshBallMat(int skinId);
    void Stop();
    // Taken off the table: no contacts, no per-frame work until Init again.
    void Retire() { isInit = false; }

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

class BallManager {
public:
    BallUserData userData;
    std::map<int, std::vector<BallPointItem>> ballPointWeights;
    std::vector<engine::Ref<BallView>> tableBalls;
    int lastRandomId = -1;
    int firstRandomId = 1;
    std::string savePath;  // where the record is stored ("BallManager.txt" in the game's data folder)

    // Reads the stored record (a missing or broken one gives a fresh record) and builds the weights.
    void OnInit(BallControl& control);
    // Stores the table (empty at game over); the file is replaced whole, so a failed write keeps the old one.
    bool OnSave();
    std::string ToJson() const;
    // Parses a stored record; balls with unknown numbers or places off the table are logged and dropped.
    static BallUserData FromJson(std::string_view text);
    // Puts the saved balls back on the table.
    void InitPlayerBalls();
    int Ver1_4_RandomBallPoint();
    const BallPointConfig* GetRandomBallPoint_Random();
    const BallPointConfig* GetRandomBallPoint_ThreeExist() { return GetRandomBallPoint_Random(); }
    void ResetTableBall();
    bool IsToolInTable() const;
    void AddColorBallCount(int n);
    void AddBrakeBallCount(int n);
    BallUserData& GetUserBallData() { return userData; }
    void SceneBallMoveY(bool isUp, float velocity);
    void RefreshSceneBall();
    void FreezeBallMove(bool isFreeze);
    engine::Ref<BallView> GetMostTableBall() const;
    void Remove(const BallView* view);

    BallControl* control = nullptr;
};

// The launcher at the near end of the table.
class BallLauncherView {
public:
    BallLauncherView(BallControl& control, const engine::Vector3& position);

    engine::Vector3 position;  // the view's own place
    engine::Vector3 ballPosition;  // the loaded ball
    BallType launchBallType = BallType::Normal;
    const BallPointConfig* ballPointConfig = nullptr;
    bool IsReadyLaunch = false;
    bool CanLaunch = false;
    bool IsOpenUI = false;
    bool isTouch = false;
    float moveX = 0;
    float RotationSPL = 0;
    float tableHigh = 0;
    float ball_R = 1;
    float screenWidth = 720;
    int tableLengthId = 0;

    void InitLine() {}
    void ResetLauncher() { moveX = 0; }
    bool BeginTouch(float x, float y);
    void HoldTouch(float x, float y);
    // Launches the loaded ball; when ball control turns the launch down the ball stays loaded.
    bool EndTouch(float x, float y);
    void LoadLaunchBall(const BallPointConfig& row);
    void SetToolBall(BallType kind);
    void ShowLaunchBall(bool show);
    void ChanageTable(int count);

private:
    BallControl& control_;
};

class BallControl {
public:
    static BallControl& I();
    static bool HasInstance();
    static void DestroyInstance();

    BallControl();
    ~BallControl();

    bool ActiveUpdate = false;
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
    int settleOpened = 0;  // times the settle window was opened
    bool paused = false;
    int toolGold = 0;  // gold the tool states compare with the price

    PlayerControl player;
    ProcessControl process;
    LevelControl level;
    BallManager ballMgr;
    std::unique_ptr<BallLauncherView> launcherView;
    engine::Ref<engine::GameObject> ballParent;
    engine::Ref<engine::GameObject> tableRoot;
    engine::Ref<engine::PhysicMaterial> planePhysicMat;
    std::vector<engine::Ref<BallView>> ballPool;

    // Table geometry (the scene's editor data).
    static constexpr float kTableHalfWidth = 9.0f;
    static constexpr float kTableNearZ = -6.0f;
    static constexpr float kTableFarZ = 18.0f;
    static constexpr float kLauncherZ = -4.0f;

    std::vector<engine::Ref<BallView>>& tableBalls() { return ballMgr.tableBalls; }
    int ColorBallCount() const { return ballMgr.userData.tool_colorBall; }
    int BrakeBallCount() const { return ballMgr.userData.tool_brekeBall; }

    // Brings the table up: table, saved balls, launcher, first ball; play starts.
    void InitSceneBall(const std::string& savePath);
    void OnDispose();
    void Updata(float elapseSeconds, float realElapseSeconds);
    // Fires a ball; false (and nothing changes) while a launch, a game over or a pause is under way.
    bool LaunchBall(const engine::Vector3& position, int configId, BallType ballStateType);
    // A contact of two balls that may merge, reported by the ball views.
    void CollideBalls(BallView* view, BallView* other, BallType kind);
    bool IsCollideDouble();
    // Merges the reported pairs, each ball at most once.
    void UpdateCollideBalls();
    void CompoundBall(int compoundBallId);
    engine::Ref<BallView> GetBall();
    void ReleaseBall(const engine::Ref<BallView>& ball);
    void InitReadyBall();
    void StartGame();
    void ReStart(bool isUseItem);
    void Relive();
    void GameOver();
    void SetPause(bool pause) { paused = pause; }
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
    ToolBallState ToolState(BallType tool) const;
    // A tool use request: counts, gold or nothing by the tool's state; true when the ball became that tool.
    bool UseTool(BallType tool, int& gold);
    void Destroy(const std::string& gameName = GameCollectionConst::nelkGameName);
    bool IsLaunchPending() const { return launchWait_ >= 0; }
    bool IsGameOverPending() const { return gameOverWait_ >= 0; }

private:
    struct Pair {
        engine::Ref<BallView> a, b;
        BallType kind;
    };
    void BuildTable();
    void AfterLaunchWait();
    void CheckSceneBall(float dt);
    void Merge(BallView& a, BallView& b, BallType kind);

    std::vector<Pair> collideBalls_;
    float launchWait_ = -1;   // seconds left of the wait after a launch; -1 when none runs
    float gameOverWait_ = -1; // seconds left before the settle window opens
    engine::Ref<engine::GameObject> driver_;
    bool restarting_ = false;
    int useToolListener_ = 0;
};

}  // namespace Ball
}  // namespace Proj_pemto
