#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::Ball {

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Vector3;

namespace {

std::unique_ptr<BallControl>& Slot() {
    static std::unique_ptr<BallControl> instance;
    return instance;
}

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

// Drives ball control from the engine's frame and fixed step.
class BallControlDriver : public engine::Behaviour {
public:
    void FixedUpdate() override {
        if (BallControl::HasInstance()) BallControl::I().UpdateCollideBalls();
    }
    void Update() override {
        if (!BallControl::HasInstance()) return;
        BallControl::I().UpdateCollideBalls();
        BallControl::I().Updata(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }
};

Ref<engine::BoxCollider> MakeBox(const std::string& name, const Ref<GameObject>& parent, const Vector3& pos,
                                 const Vector3& size) {
    auto go = GameObject::Create(name, parent->transform());
    go->transform()->SetPosition(pos);
    auto box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

}  // namespace

BallControl& BallControl::I() {
    if (!Slot()) Slot() = std::make_unique<BallControl>();
    return *Slot();
}

bool BallControl::HasInstance() { return static_cast<bool>(Slot()); }

void BallControl::DestroyInstance() {
    if (!Slot()) return;
    Slot()->OnDispose();
    Slot().reset();
}

BallControl::BallControl() {
    ballMgr.control = this;
    level.player = &player;
}

BallControl::~BallControl() = default;

void BallControl::BuildTable() {
    const SettingConfig& s = Settings();
    float top = static_cast<float>(s.tablePlane_Pos_Z);
    tableRoot = GameObject::Create("objTable");
    planePhysicMat = engine::PhysicMaterial::Create("PlanePm");
    planePhysicMat->dynamicFriction = static_cast<float>(s.planePm_DynamicFIction);
    planePhysicMat->staticFriction = static_cast<float>(s.planePm_StaticFIction);
    planePhysicMat->bounciness = static_cast<float>(s.planePm_Boundless);
    float length = kTableFarZ - kTableNearZ;
    float midZ = (kTableFarZ + kTableNearZ) * 0.5f;
    auto plane = MakeBox("table_plane", tableRoot, {0, top - 0.5f, midZ}, {2 * kTableHalfWidth + 2, 1, length});
    plane->sharedMaterial = planePhysicMat;
    MakeBox("Table_border_L", tableRoot, {-kTableHalfWidth - 0.5f, top + 3, midZ}, {1, 6, length});
    MakeBox("Table_border_R", tableRoot, {kTableHalfWidth + 0.5f, top + 3, midZ}, {1, 6, length});
    MakeBox("Table_border_F", tableRoot, {0, top + 3, kTableFarZ + 0.5f}, {2 * kTableHalfWidth + 2, 6, 1});
    // The line volume near the launcher: a ball inside it has not crossed the line.
    auto line = MakeBox("objLine", tableRoot, {0, top + 1.5f, (kTableNearZ - 1.0f) * 0.5f},
                        {2 * kTableHalfWidth, 3, -1.0f - kTableNearZ});
    line->isTrigger = true;
    line->gameObject()->SetTag("Tag4");
}

void BallControl::InitSceneBall(const std::string& savePath) {
    ActiveUpdate = false;
    LaunchBallUpdateCheck = false;
    continueHitTimer = 0;
    CompoundCount = 0;
    collideBalls_.clear();
    level.Init(Settings());
    driver_ = GameObject::Create("BallControl");
    driver_->AddComponent<BallControlDriver>();
    ballParent = GameObject::Create("ballParent");
    BuildTable();
    player.nextBallPick = [this] { return ballMgr.Ver1_4_RandomBallPoint(); };
    if (!launcherView) {
        launcherView = std::make_unique<BallLauncherView>(*this, Vector3(0, 0, kLauncherZ));
    }
    ballMgr.savePath = savePath;
    ballMgr.OnInit(*this);
    ballMgr.InitPlayerBalls();
    launcherView->InitLine();
    if (player.GameOver()) ReStart(false);
    GameEvents::Send(GlobalEventType::LoadingUI_Progress, 1.0f);
    StartGame();
    ActiveUpdate = true;
    // The 3D tool buttons ask for a tool through "UseTool" with its kind.
    if (useToolListener_ == 0) {
        useToolListener_ = GameEvents::Add(GlobalEventType::UseTool, [this](const std::any& a) {
            const BallType* kind = std::any_cast<BallType>(&a);
            if (!kind) {
                Log::Error("pemto: \"UseTool\" without a ball kind ignored");
                return;
            }
            int gold = toolGold;
            if (UseTool(*kind, gold)) toolGold = gold;
        });
    }
    GameEvents::Send(GlobalEventType::RefreshToolStatus);
}

void BallControl::OnDispose() {
    if (useToolListener_ != 0) GameEvents::Remove(useToolListener_);
    useToolListener_ = 0;
    // The table as it stands is stored before the balls go.
    if (ActiveUpdate && !ballMgr.savePath.empty()) ballMgr.OnSave();
    ActiveUpdate = false;
    launcherView.reset();
    collideBalls_.clear();
    ballMgr.tableBalls.clear();
    ballPool.clear();
    for (auto* go : {&ballParent, &tableRoot, &driver_}) {
        if (*go) engine::Object::DestroyImmediate(*go);
        go->Reset();
    }
    // Balls made under no holder are destroyed with the scene.
}

void BallControl::Updata(float elapseSeconds, float realElapseSeconds) {
    if (!ActiveUpdate) return;
    continueHitTimer -= realElapseSeconds;
    level.hitTimer += std::max(0.0f, realElapseSeconds);
    if (paused) return;
    if (launchWait_ >= 0) {
        launchWait_ -= elapseSeconds;
        if (launchWait_ <= 0) AfterLaunchWait();
    }
    if (gameOverWait_ >= 0) {
        gameOverWait_ -= elapseSeconds;
        if (gameOverWait_ <= 0) {
            gameOverWait_ = -1;
            ++settleOpened;
            GameEvents::Send("GameSettleUI");
            GameEvents::Send(GlobalEventType::MainFunUI_ShowOver, false);
        }
    }
    if (LaunchBallUpdateCheck) CheckSceneBall(elapseSeconds);
}

Ref<BallView> BallControl::GetBall() {
    Ref<BallView> view;
    while (!ballPool.empty() && !view) {
        view = ballPool.back();
        ballPool.pop_back();
    }
    if (!view) {
        auto go = GameObject::Create(ballPath, ballParent ? ballParent->transform() : Ref<engine::Transform>());
        go->SetTag("Player");
        auto sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = static_cast<float>(Settings().ball_R) * 0.5f;
        auto rb = go->AddComponent<engine::Rigidbody>();
        rb->mass = 0.1f;
        view = go->AddComponent<BallView>();
    }
    auto rb = view->gameObject()->GetComponent<engine::Rigidbody>();
    rb->useGravity = true;
    rb->constraints = engine::RigidbodyConstraints::None;
    rb->drag = static_cast<float>(Settings().ballDrag);
    rb->angularDrag = static_cast<float>(Settings().ballAngleDrag);
    view->ballType = BallType::Normal;
    view->gameObject()->SetActive(true);
    return view;
}

void BallControl::ReleaseBall(const Ref<BallView>& ball) {
    if (!ball) return;
    ballMgr.Remove(ball.get());
    if (!ball->gameObject()->activeSelf()) return;  // already in the pool
    ball->Retire();
    ball->IsInChange = false;
    ball->isFly = false;
    ball->gameObject()->SetActive(false);
    ball->transform()->SetLocalScale(Vector3(1, 1, 1));
    ball->transform()->SetRotation(engine::Quaternion::identity());
    auto rb = ball->gameObject()->GetComponent<engine::Rigidbody>();
    if (rb) {
        rb->constraints = engine::RigidbodyConstraints::None;
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
        rb->mass = 0.1f;
    }
    ball->ballType = BallType::Normal;
    ballPool.push_back(ball);
}

void BallControl::InitReadyBall() {
    if (!launcherView) return;
    launcherView->SetToolBall(BallType::Normal);
    int id = player.GetLaunchBall(0);
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(id);
    if (!row) {
        Log::Error("pemto: coming ball " + std::to_string(id) + " has no ball-number row; loading ball " +
                   std::to_string(ConfigMgr::Instance().FirstBallPointId()));
        row = ConfigMgr::Instance().BallPoint(ConfigMgr::Instance().FirstBallPointId());
        if (!row) return;
        if (!player.playerBallId.empty()) player.playerBallId.front() = row->id;
    }
    Log::Info("加载一个新的发射区小球:" + row->point);
    launcherView->LoadLaunchBall(*row);
    GameEvents::Send(GlobalEventType::RefreshLaunchCount);
}

void BallControl::StartGame() {
    Log::Info("上报: 游戏开始: ");
    continueHitTimer = 0;
    if (player.LaunchCount() < 1) {
        if (restarting_) {
            Log::Error("pemto: the level gives no launch; the launcher stays empty");
            return;
        }
        ReStart(false);
        return;
    }
    ballPool.push_back(GetBall());
    ballPool.back()->gameObject()->SetActive(false);
    InitReadyBall();
}

bool BallControl::LaunchBall(const Vector3& position, int configId, BallType ballStateType) {
    if (!ActiveUpdate || paused || launchWait_ >= 0 || gameOverWait_ >= 0 || LaunchBallUpdateCheck ||
        player.GameOver()) {
        Log::Warning("pemto: launch ignored while a launch, a game over or a pause is under way");
        return false;
    }
    if (!ConfigMgr::Instance().BallPoint(configId)) {
        Log::Error("pemto: launch of unknown ball number " + std::to_string(configId) + " ignored");
        return false;
    }
    Log::Info("发射小球");
    level.ScreenShake(ShakeType::Middle);
    auto view = GetBall();
    view->Init(configId, position);
    view->SetBallType(ballStateType);
    view->Launch(static_cast<float>(Settings().launchSpeed));
    player.LaunchBall(process);
    ballMgr.tableBalls.push_back(view);
    launchWait_ = std::max(0.0f, static_cast<float>(Settings().launchCD));
    return true;
}

void BallControl::AfterLaunchWait() {
    launchWait_ = -1;
    if (player.LaunchCount() < 1) {
        LaunchBallUpdateCheck = true;
        return;
    }
    if (process.ABProcess_OverLineIsEnd()) {
        Log::Info("开始判断是否撞线");
        CheckOverLine();
        if (!IsOverLine) {
            Log::Info("碰到了线");
            LaunchBallUpdateCheck = true;
            return;
        }
    }
    ballPool.push_back(GetBall());
    ballPool.back()->gameObject()->SetActive(false);
    Log::Info("没有碰到线：释放");
    InitReadyBall();
}

void BallControl::CheckOverLine() {
    IsOverLine = true;
    for (const auto& b : ballMgr.tableBalls) {
        if (b && b->gameObject()->activeInHierarchy() && !b->isOverLine) IsOverLine = false;
    }
}

void BallControl::CheckSceneBall(float dt) {
    timer += dt;
    float stop = static_cast<float>(Settings().ballStopMinSpeed);
    allBallStop = true;
    for (const auto& b : ballMgr.tableBalls) {
        if (b && b->ballRigidbody && b->ballRigidbody->velocity().sqrMagnitude() > stop) allBallStop = false;
    }
    if (!allBallStop && timer < overTime) return;
    if (player.LaunchCount() > 0) {
        if (!process.ABProcess_OverLineIsEnd()) {
            player.SetGameOver(false);
            LaunchBallUpdateCheck = false;
            StartGame();
            return;
        }
        // The balls have settled: a ball that rolled back out over the line does not end the game.
        CheckOverLine();
        if (IsOverLine) {
            Log::Info("没有碰到线");
            LaunchBallUpdateCheck = false;
            InitReadyBall();
            return;
        }
        Log::Info("碰到了线");
    }
    timer = 0;
    LaunchBallUpdateCheck = false;
    GameOver();
}

void BallControl::GameOver() {
    player.SaveGameOver();
    if (launcherView) launcherView->IsReadyLaunch = false;
    GameEvents::Send(GlobalEventType::MainFunUI_ShowOver, true);
    gameOverWait_ = 2.0f;
}

void BallControl::CollideBalls(BallView* view, BallView* other, BallType kind) {
    if (!view || !other || view == other) return;
    for (const auto& p : collideBalls_) {
        if ((p.a.get() == view && p.b.get() == other) || (p.a.get() == other && p.b.get() == view)) return;
    }
    collideBalls_.push_back({view->SelfRef<BallView>(), other->SelfRef<BallView>(), kind});
}

bool BallControl::IsCollideDouble() {
    collideBallCount = collideBallCount == 0 ? 1 : 0;
    return collideBallCount == 0;
}

void BallControl::UpdateCollideBalls() {
    if (collideBalls_.empty()) return;
    std::vector<Pair> pairs;
    pairs.swap(collideBalls_);
    std::set<const BallView*> used;
    for (auto& p : pairs) {
        if (!p.a || !p.b || used.count(p.a.get()) || used.count(p.b.get())) continue;
        BallView& a = *p.a;
        BallView& b = *p.b;
        if (!a.isInit || !b.isInit || !a.gameObject()->activeInHierarchy() || !b.gameObject()->activeInHierarchy()) {
            continue;
        }
        bool valid = false;
        if (p.kind == BallType::Normal) {
            valid = a.ballType == BallType::Normal && b.ballType == BallType::Normal &&
                    a.ballPointId == b.ballPointId && a.ballPointId <= 10;
        } else if (p.kind == BallType::ColorBall) {
            valid = a.ballType == BallType::ColorBall && b.ballType != BallType::Lock && b.ballPointId <= 10;
        }
        if (!valid) continue;
        used.insert(&a);
        used.insert(&b);
        Merge(a, b, p.kind);
    }
}

void BallControl::Merge(BallView& a, BallView& b, BallType kind) {
    const SettingConfig& s = Settings();
    int n = a.ballType == BallType::ColorBall ? b.ballPointId : a.ballPointId;
    player.userData.BallMaxId = std::max(player.userData.BallMaxId, n);
    Vector3 va = a.ballRigidbody->velocity(), vb = b.ballRigidbody->velocity();
    Vector3 v = (va + vb) * (static_cast<float>(100 - s.ball_same_SpeedCut) / 100.0f);
    Vector3 pa = a.transform()->position(), pb = b.transform()->position();
    if (kind == BallType::Normal) level.effects.push_back(EffectDefine::Ball_Compound_Normal);
    if (kind == BallType::ColorBall) level.effects.push_back(EffectDefine::Ball_Compound_Color);
    a.ballType = BallType::Lock;
    b.ballType = BallType::Lock;
    BallView& S = pa.y >= pb.y ? a : b;
    BallView& O = pa.y >= pb.y ? b : a;
    S.IsInChange = true;
    S.ChangeState(S.transform()->position(), v, n);
    ReleaseBall(O.SelfRef<BallView>());
    Vector3 sp = S.transform()->position();
    BallView* target = nullptr;
    float best = 0;
    for (const auto& t : ballMgr.tableBalls) {
        if (!t || t.get() == &S || !t->isInit || t->ballPointId != S.ballPointId) continue;
        float d = (t->transform()->position() - sp).sqrMagnitude();
        if (!target || d <= best) {
            target = t.get();
            best = d;
        }
    }
    Vector3 d;
    if (target) {
        S.ballRigidbody->SetVelocity(Vector3::zero());
        d = target->transform()->position() - sp;
        float maxDis = static_cast<float>(s.pmt_Compound_maxDis);
        if (d.magnitude() > maxDis && d.magnitude() > 0) d = d * (maxDis / d.magnitude());
        d = d * static_cast<float>(s.pmt_Compound_rate);
        d.y = static_cast<float>(s.pmt_Compound_target);
    } else {
        d = Vector3(0, static_cast<float>(s.pmt_Compound_noTarget), 0);
    }
    S.ballRigidbody->AddForceAtPosition(d, Vector3(0, 0, -0.3f), engine::ForceMode::Impulse);
    GameEvents::Send(GlobalEventType::MainFunUI_ShowScoreTip, std::make_pair(sp, n));
    level.ScreenShake(ShakeType::Middle);
    CompoundBall(n);
}

void BallControl::CompoundBall(int compoundBallId) {
    ConfigMgr& cfg = ConfigMgr::Instance();
    CompoundCount = continueHitTimer > 0 ? CompoundCount + 1 : 1;
    continueHitTimer = static_cast<float>(cfg.settingConfig.ContinueHit_time);
    int up = GetBallUpId(compoundBallId);
    const ContinueHitConfig* combo = nullptr;
    auto it = cfg.dicContinueHit.find(CompoundCount);
    if (it != cfg.dicContinueHit.end()) {
        combo = &it->second;
    } else if (!cfg.continueHitOrder.empty()) {
        combo = &cfg.dicContinueHit[cfg.continueHitOrder.back()];
    }
    ballMgr.OnSave();
    if (combo) level.sounds.push_back(combo->audioId);
    GameEvents::Send(GlobalEventType::MainFunUI_ContinueHit, CompoundCount);
    const BallPointConfig* row = cfg.BallPoint(up);
    player.AddPlayerScore((row ? row->score : 0) * (combo ? combo->mul : 1));
    int before = player.userData.compoundTopBallCount;
    player.ConmpoundBall(up);
    if (player.userData.compoundTopBallCount != before && launcherView) {
        launcherView->ChanageTable(player.userData.compoundTopBallCount);
    }
    GameEvents::Send(GlobalEventType::BallTask_TargetBall, up);
    GameEvents::Send(GlobalEventType::BallTask_CompoundCount);
}

int BallControl::GetBallUpId(int ballPointId) const {
    int last = ConfigMgr::Instance().LastBallPointId();
    return last >= ballPointId + 1 ? ballPointId + 1 : last;
}

float BallControl::GetBallScale(int ballPointId) const {
    auto& scales = ConfigMgr::Instance().dicBallScale;
    auto it = scales.find((ballPointId - 1) % 11);
    return it == scales.end() ? 1.0f : static_cast<float>(it->second.scale);
}

const BallPointConfig* BallControl::GetPointByTargetOffset(int offset) const {
    return ConfigMgr::Instance().BallPoint(level.TargetBallId() - offset);
}

Vector3 BallControl::GetPosOffset(BallOffsetDir dir, float h) {
    switch (dir) {
        case BallOffsetDir::Up: return {0, 0, h};
        case BallOffsetDir::Down: return {0, 0, -h};
        case BallOffsetDir::Left: return {-h, 0, 0};
        case BallOffsetDir::Right: return {h, 0, 0};
        case BallOffsetDir::LeftUp: return {-h, 0, h};
        case BallOffsetDir::LeftDown: return {-h, 0, -h};
        case BallOffsetDir::RightUp: return {h, 0, h};
        case BallOffsetDir::RightDown: return {h, 0, -h};
        case BallOffsetDir::None: break;
    }
    return Vector3::zero();
}

void BallControl::ReStart(bool isUseItem) {
    player.SetGameOver(false);
    process.ABProcess_IsReadyStartBlock = true;
    launchWait_ = -1;
    gameOverWait_ = -1;
    LaunchBallUpdateCheck = false;
    collideBalls_.clear();
    if (launcherView) {
        launcherView->ResetLauncher();
        launcherView->IsReadyLaunch = false;
    }
    ballMgr.ResetTableBall();
    player.userData.compoundTopBallCount = 0;
    if (launcherView) launcherView->ChanageTable(0);
    player.ResetPlayerData(isUseItem);
    GameEvents::Send(GlobalEventType::MainFunUI_Refresh_LevelScore);
    ABProcess_StartBlock(true);
    restarting_ = true;
    StartGame();
    restarting_ = false;
}

void BallControl::Relive() {
    float limit = static_cast<float>(Settings().Ver1_4_Relive_DeletePosZ);
    std::vector<Ref<BallView>> near;
    for (const auto& b : ballMgr.tableBalls) {
        if (b && b->transform()->position().z < limit) near.push_back(b);
    }
    for (const auto& b : near) ReleaseBall(b);
    player.SetGameOver(false);
    launchWait_ = -1;
    gameOverWait_ = -1;
    LaunchBallUpdateCheck = false;
    collideBalls_.clear();
    GameEvents::Send(GlobalEventType::MainFunUI_Refresh_LevelScore);
    StartGame();
}

void BallControl::ABProcess_StartBlock(bool isRestart) {
    if (!process.ABProcess_StartBlock()) return;
    if (isRestart && player.userData.restartCount >= Settings().RestartCountCondition) {
        Log::Info("达到配置刷新条件");
        Refresh_StartBlockByConfig();
        return;
    }
    if (isRestart) ++player.userData.restartCount;
    Refresh_StartBlockByRandom();
}

void BallControl::Refresh_StartBlockByRandom() {
    std::vector<Vector3> points;
    for (float x = -6.8f; x <= 6.8f; x += 4.5f) {
        for (float z = 11.0f; z > 5.0f; z -= 4.5f) {
            points.emplace_back(x, static_cast<float>(RandomHelper::Random(20, 35)), z);
        }
    }
    for (int i : RandomHelper::RandomGetNum(5, static_cast<int>(points.size()))) {
        int number = ballMgr.Ver1_4_RandomBallPoint();
        auto view = GetBall();
        view->Init(number, points[static_cast<size_t>(i)]);
        view->SetBallType(BallType::Normal);
        ballMgr.tableBalls.push_back(view);
    }
}

bool BallControl::AllConfigIdIsUnderTarget(const RestartRefreshPointConfig& row) const {
    if (row.pointArray.size() == 1 && row.pointArray[0] == "#") return true;
    int lowest = ConfigMgr::Instance().FirstBallPointId();
    for (const auto& line : row.pointArray) {
        size_t start = 0;
        std::string cells = line;
        for (char& c : cells) {
            if (c == '/') c = ',';
        }
        while (start <= cells.size()) {
            size_t end = cells.find(',', start);
            if (end == std::string::npos) end = cells.size();
            int v = std::atoi(cells.substr(start, end - start).c_str());
            if (v != 0 && level.TargetBallId() - v < lowest) return false;
            start = end + 1;
        }
    }
    return true;
}

const RestartRefreshPointConfig* BallControl::GetRestartRefreshPointConfigByWeight() {
    ConfigMgr& cfg = ConfigMgr::Instance();
    // Only rows that pass the target check take part, so the draw always ends.
    std::vector<const RestartRefreshPointConfig*> rows;
    std::vector<int> weights;
    for (int id : cfg.restartRefreshPointOrder) {
        const auto& row = cfg.dicRestartRefreshPoint[id];
        if (!AllConfigIdIsUnderTarget(row)) continue;
        rows.push_back(&row);
        weights.push_back(row.weight);
    }
    int i = RandomHelper::GetRandomWeight(weights);
    if (i < 0) return nullptr;
    Log::Info("达到配置刷新条件:选取的：" + std::to_string(rows[static_cast<size_t>(i)]->id));
    return rows[static_cast<size_t>(i)];
}

bool BallControl::Refresh_StartBlockByConfig() {
    std::vector<Vector3> points;
    for (float z = 12.0f; z > -2.0f; z -= 4.5f) {
        for (float x = -6.8f; x <= 6.8f; x += 4.5f) {
            points.emplace_back(x, static_cast<float>(RandomHelper::Random(20, 35)), z);
        }
    }
    const RestartRefreshPointConfig* row = GetRestartRefreshPointConfigByWeight();
    if (!row) {
        Log::Error("pemto: no start layout row fits target " + std::to_string(level.TargetBallId()) +
                   "; the game starts with an empty table");
        return false;
    }
    if (row->pointArray.size() == 1 && row->pointArray[0] == "#") {
        Refresh_StartBlockByRandom();
        return true;
    }
    PlaceBlock(row->pointArray, row->posArray, points, 4.5f);
    for (int id : row->ResPointIds) player.playerBallId.push_back(id);
    return true;
}

namespace {
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
int ToInt(const std::string& s) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        return used == s.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

void BallControl::PlaceBlock(const std::vector<std::string>& ballIDMatrix,
                             const std::vector<std::string>& posOffsetMatrix,
                             const std::vector<Vector3>& standardPos, float width) {
    for (size_t i = 0; i < ballIDMatrix.size() && i < 4; ++i) {
        auto cells = Split(ballIDMatrix[i], ',');
        std::vector<std::string> dirCells;
        if (i < posOffsetMatrix.size()) dirCells = Split(posOffsetMatrix[i], ',');
        for (size_t j = 0; j < cells.size() && j < 4; ++j) {
            auto stack = Split(cells[j], '/');
            std::vector<std::string> dirs;
            if (j < dirCells.size()) dirs = Split(dirCells[j], '/');
            for (size_t k = 0; k < stack.size(); ++k) {
                int v = ToInt(stack[k]);
                if (v == 0) continue;
                int number = level.TargetBallId() - v;
                if (!ConfigMgr::Instance().BallPoint(number)) {
                    Log::Error("pemto: start layout names ball " + std::to_string(number) + " with no row; skipped");
                    continue;
                }
                int dir = k < dirs.size() ? ToInt(dirs[k]) : 0;
                if (dir < 0 || dir > 8) dir = 0;
                size_t index = 4 * i + j;
                if (index >= standardPos.size()) continue;
                Vector3 pos = standardPos[index] + GetPosOffset(static_cast<BallOffsetDir>(dir), width / 2) +
                              Vector3(0, 10.0f * static_cast<float>(k), 0);
                auto view = GetBall();
                view->Init(number, pos);
                view->SetBallType(BallType::Normal);
                ballMgr.tableBalls.push_back(view);
            }
        }
        Log::Info("摆放行: " + std::to_string(i + 1) + "/" + std::to_string(ballIDMatrix.size()));
    }
}

ToolBallState BallControl::ToolState(BallType tool) const {
    const SettingConfig& s = Settings();
    int openLevel = tool == BallType::ColorBall ? s.tool_colorBall_openLevel
                    : tool == BallType::ExplodeBall ? s.tool_brakeBall_openLevel : 0;
    int count = tool == BallType::ColorBall ? ColorBallCount() : tool == BallType::ExplodeBall ? BrakeBallCount() : 0;
    if (level.LevelId() < openLevel) return ToolBallState::ToolBall_Close;
    if (count < 1) return toolGold >= (tool == BallType::ColorBall ? s.tool_colorBall_payGold
                                       : tool == BallType::ExplodeBall ? s.tool_brakeBall_payGold : 0)
                              ? ToolBallState::ToolBall_Gold
                              : ToolBallState::ToolBall_None;
    return ToolBallState::ToolBall_Count;
}

bool BallControl::UseTool(BallType tool, int& gold) {
    if (!launcherView || !launcherView->IsReadyLaunch || !level.IsCompleteUpTarget) {
        Log::Info("RWM.Launch.NotReady");
        return false;
    }
    if (launcherView->launchBallType == tool) return false;
    toolGold = gold;
    const SettingConfig& s = Settings();
    switch (ToolState(tool)) {
        case ToolBallState::ToolBall_Count:
            if (tool == BallType::ColorBall) ballMgr.AddColorBallCount(-1);
            else ballMgr.AddBrakeBallCount(-1);
            break;
        case ToolBallState::ToolBall_Gold:
            gold -= tool == BallType::ColorBall ? s.tool_colorBall_payGold : s.tool_brakeBall_payGold;
            toolGold = gold;
            break;
        default:
            return false;
    }
    launcherView->SetToolBall(tool);
    return true;
}

void BallControl::Destroy(const std::string& gameName) {
    if (gameName == GameCollectionConst::nelkGameName) {
        player.userData.IsOpenGameCollection_Nelk3D = true;
        player.userData.IsStartGameCollection_Nelk3D = true;
    }
    ActiveUpdate = false;
    if (launcherView) {
        launcherView->IsReadyLaunch = false;
        launcherView->CanLaunch = false;
    }
    collectionGameName = gameName;
    GameEvents::Send("ChangeGame", collectionGameName);
}

}  // namespace Proj_pemto::Ball
