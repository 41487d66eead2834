/*
 * Keeps the balls lying on the table and the player's saved progress, and moves both to and from a
 * JSON save. On load, OnInit repairs a cut text if it can, FromJson checks it value by value, and
 * InitPlayerBallIEnumerator later turns the accepted balls into views in tableBalls. On save,
 * OnSave rebuilds the stored list from those live views and writes it out. In between, tableBalls
 * is the shared state that the lifting, skin, freeze and lookup methods walk, and entries in it
 * may be null. ConfigMgr must hold its ball rows before OnInit runs, since stored balls are
 * checked against them.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::Ball {

using engine::Log;
using engine::Ref;
using engine::Vector3;
using nlohmann::json;

namespace {

// The constant exists for its initialiser: DeclareModel runs during static initialisation. The
// value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool declared = GameFrame::DataManagerPool::DeclareModel<BallManager>("Proj_pemto");

// A whole number that fits an int, or nothing.
std::optional<int> FitInt(const json& v) {
    // The unsigned case must come first, because the library also reports unsigned numbers as
    // integers. Read as int64, 18446744073709551615 would wrap to -1 and pass the range check
    // below; here it is compared unsigned and refused. A number written as 3.0 is a float, so it
    // falls through both branches and gives nothing.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::optional<int>(static_cast<int>(u))
                                                                                : std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(i))
                   : std::nullopt;
    }
    return std::nullopt;
}

// The document of the text (discarded when it is no JSON), parsed once; `repeated` is set when
// an object of it gives one key twice: the game writes each member once, so the text was
// damaged and neither value is known to be the one written.
json ParseNotingRepeatedKeys(std::string_view text, bool& repeated) {
    // A stack with one key list per object still open, so only keys of the same object are
    // compared. {"a":1,"b":{"a":2}} is no repeat, while {"a":1,"a":2} is one. Arrays need no
    // entry, as keys occur only in objects.
    std::vector<std::vector<std::string>> open;
    repeated = false;
    // Every value is kept, so the document is the one a plain parse gives.
    const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == json::parse_event_t::key && !open.empty()) {
            const std::string key = parsed.get<std::string>();
            std::vector<std::string>& keys = open.back();
            repeated = repeated || std::find(keys.begin(), keys.end(), key) != keys.end();
            keys.push_back(key);
        }
        return true;
    };
    // The last argument turns exceptions off: bad text comes back as a discarded value, which the
    // caller has to test for before using it.
    return json::parse(text.begin(), text.end(), watch, false);
}

// All bounds are inclusive. The height range is much looser than a resting ball needs: y = -10
// passes, y = -10.5 does not. The test runs on the stored doubles, before
// InitPlayerBallIEnumerator narrows them to float.
bool OnTable(double x, double y, double z) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::fabs(x) <= BallControl::kTableHalfWidth &&
           z >= BallControl::kTableNearZ && z <= BallControl::kTableFarZ && y >= -10.0 && y <= 100.0;
}

// A save cut short is closed by the framework's reader where it was left open; the closed text
// replaces `text`, so what was saved before the cut is read. True when the text was cut short.
bool CloseCutSave(std::string& text) {
    // Text that is already valid JSON must stay as it is, even when its content is wrong; judging
    // the content is left to FromJson.
    if (text.empty() || json::accept(text)) return false;
    bool complete = true;
    std::unique_ptr<GameFrame::JsonData> tree = GameFrame::Json::ToObject(text, complete);
    // Without a tree, without a reported cut, or without a single recovered member, the text is
    // left untouched, and FromJson then rejects it as unreadable.
    if (!tree || complete || !tree->HasMembers()) return false;
    text = GameFrame::Json::ToJson(*tree);
    return true;
}

}  // namespace

// FromJson expects each member written here. A new field has to be added in both places and to the
// member list there, and saves written before it will then load as not clean. A NaN or infinite
// position is dumped as null, so that ball is dropped at the next load.
std::string BallManager::ToJson() const {
    json balls = json::array();
    for (const auto& b : userData.ballDatas) {
        balls.push_back({{"ballPointId", b.ballPointId}, {"posX", b.posX}, {"posY", b.posY}, {"posZ", b.posZ}});
    }
    json doc = {{"ballDatas", balls},
                {"tool_colorBall", userData.tool_colorBall},
                {"tool_brekeBall", userData.tool_brekeBall},
                {"isFinishToolGuide", userData.isFinishToolGuide},
                {"getRewardCompoundPointIds", userData.getRewardCompoundPointIds}};
    return doc.dump();
}

// Two levels of failure are reported. parsed turns false when nothing usable was found and the
// default record is returned; clean turns false as well then, and also when single values were
// missing, repeated or refused while the rest was kept. Either pointer may be null.
BallUserData BallManager::FromJson(std::string_view text, bool* parsed, bool* clean) {
    bool parsedOk = true, cleanOk = true;
    BallUserData data;
    auto done = [&] {
        if (parsed) *parsed = parsedOk;
        if (clean) *clean = cleanOk;
        return data;
    };
    bool repeatsAKey = false;
    json doc = ParseNotingRepeatedKeys(text, repeatsAKey);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("BallManager: stored table is not readable; starting with an empty table");
        parsedOk = cleanOk = false;
        return done();
    }
    // The game writes every member: an object holding none of them ("{}") is not this record.
    bool anyMember = false;
    // One known member is enough to go on. An object holding just tool_colorBall is read, and the
    // four absent members then make it unclean through missing().
    for (const char* key : {"ballDatas", "tool_colorBall", "tool_brekeBall", "isFinishToolGuide", "getRewardCompoundPointIds"})
        anyMember = anyMember || doc.contains(key);
    if (!anyMember) {
        Log::Error("BallManager: stored table holds none of its members; starting with an empty table");
        parsedOk = cleanOk = false;
        return done();
    }
    if (repeatsAKey) {
        Log::Error("BallManager: stored table gives a member twice; the last one is read");
        cleanOk = false;
    }
    // Every member is written: one that is missing was damaged (its value stays the first-run one).
    auto missing = [&](const char* key) {
        if (doc.contains(key)) return false;
        Log::Error(std::string("BallManager: stored ") + key + " is missing; read as its first-run value");
        cleanOk = false;
        return true;
    };
    // A refused value leaves out untouched, so the field keeps what BallUserData gave it.
    auto readInt = [&](const char* key, int& out) {
        if (missing(key)) return;
        auto it = doc.find(key);
        if (std::optional<int> v = FitInt(*it)) {
            out = *v;
        } else {
            Log::Error(std::string("BallManager: stored ") + key + " " + it->dump() + " is no count; read as 0");
            cleanOk = false;
        }
    };
    readInt("tool_colorBall", data.tool_colorBall);
    readInt("tool_brekeBall", data.tool_brekeBall);
    // For an absent key, find gives end(), which must not be dereferenced; missing() is asked
    // first and keeps the body from running.
    if (auto it = doc.find("isFinishToolGuide"); !missing("isFinishToolGuide")) {
        if (it->is_boolean()) {
            data.isFinishToolGuide = it->get<bool>();
        } else {
            cleanOk = false;
        }
    }
    // Three outcomes share this chain: a value of the wrong type is logged, a list is read below,
    // and an absent key, already reported by missing(), fails both conditions because its iterator
    // is end().
    if (auto it = doc.find("getRewardCompoundPointIds"); !missing("getRewardCompoundPointIds") && !it->is_array()) {
        Log::Error("BallManager: stored getRewardCompoundPointIds is no list; read as none");
        cleanOk = false;
    } else if (it != doc.end()) {
        for (const auto& v : *it) {
            if (std::optional<int> id = FitInt(v)) {
                // Entries are judged one by one, so [3, "x", 5] gives 3 and 5 and marks the record
                // unclean.
                data.getRewardCompoundPointIds.push_back(*id);
            } else {
                cleanOk = false;
            }
        }
    }
    auto it = doc.find("ballDatas");
    if (missing("ballDatas")) return done();
    if (!it->is_array()) {
        // A number, a text or an object where the balls were: the table is not read as empty
        // and saved back so; the file is kept aside first.
        Log::Error("BallManager: stored ballDatas is no list; starting with an empty table");
        cleanOk = false;
        return done();
    }
    int index = 0;
    for (const auto& b : *it) {
        BallData d;
        // The order of the tests matters: indexing a const object by a key it lacks is undefined,
        // so contains must succeed before b[...] is evaluated.
        bool ok = b.is_object() && b.contains("ballPointId") && FitInt(b["ballPointId"]).has_value();
        for (const char* k : {"posX", "posY", "posZ"}) ok = ok && b.contains(k) && b[k].is_number();
        if (ok) {
            d.ballPointId = *FitInt(b["ballPointId"]);
            d.posX = b["posX"].get<double>();
            d.posY = b["posY"].get<double>();
            d.posZ = b["posZ"].get<double>();
        }
        if (!ok) {
            Log::Error("BallManager: stored ball " + std::to_string(index) + " is malformed; dropped");
        } else if (!ConfigMgr::Instance().BallPoint(d.ballPointId)) {
            Log::Error("BallManager: stored ball " + std::to_string(index) + " has unknown number " +
                       std::to_string(d.ballPointId) + "; dropped");
        } else if (!OnTable(d.posX, d.posY, d.posZ)) {
            Log::Error("BallManager: stored ball " + std::to_string(index) + " lies off the table; dropped");
        } else {
            data.ballDatas.push_back(d);
        }
        // The sizes match only while no ball has been dropped. If the second of three is refused,
        // the list holds 1 where 2 is needed, and the flag stays false from then on.
        cleanOk = cleanOk && data.ballDatas.size() == static_cast<size_t>(index) + 1;
        ++index;
    }
    return done();
}

void BallManager::OnInit() {
    // Starts from the defaults, which remain in force when there is no stored text.
    userData = BallUserData{};
    std::string text = ReadLocalData();
    // A file cut short still gives the balls saved before the cut; it is kept aside at the next save.
    const bool cut = CloseCutSave(text);
    if (!text.empty()) {
        bool parsed = true, clean = true;
        userData = FromJson(text, &parsed, &clean);
        // The damaged file is kept aside, never silently replaced by the next save.
        if (!parsed) {
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
        } else if (cut || !clean) {
            GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), cut ? "is cut short" : "holds values that do not fit their fields");
        }
    }
    ballPointWeights.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicBallPoint) {
        auto& items = ballPointWeights[id];
        // Numbers count from 1 here: a row with weights {5, 0, 3} gives (1,5), (2,0), (3,3). Zero
        // weights are kept.
        for (size_t i = 0; i < row->weight.size(); ++i) items.push_back({static_cast<int>(i) + 1, row->weight[i]});
    }
    // Meant to match no number, so that the first draw excludes nothing.
    lastRandomId = -1;
}

void BallManager::OnSave() {
    // The list is rebuilt from the live views at each save. After a game over it stays empty, so
    // the next start has a bare table, while the tool counts and the other fields are still
    // written.
    userData.ballDatas.clear();
    if (!PlayHost::Get().GameOver()) {
        for (const auto& b : tableBalls) {
            if (!b) continue;
            Vector3 p = b->transform()->position();
            userData.ballDatas.push_back({b->ballPointId, p.x, p.y, p.z});
        }
    }
    SaveLocalData(ToJson());
}

engine::Routine BallManager::InitPlayerBallIEnumerator() {
    BallControl& control = BallControl::I();
    if (!control.ball) control.ball = BallScene::CreateBallModel();
    size_t placed = 0;
    // A copy, because OnSave clears userData.ballDatas and the routine still reads the size after
    // it has been suspended.
    const std::vector<BallData> saved = userData.ballDatas;
    for (const auto& d : saved) {
        auto view = control.GetBall();
        view->Init(d.ballPointId, Vector3(static_cast<float>(d.posX), static_cast<float>(d.posY),
                                          static_cast<float>(d.posZ)));
        // Views are appended and the table is not cleared first, so a table still holding balls
        // needs ResetTableBall before this routine.
        tableBalls.push_back(view);
        ++placed;
    }
    while (placed < saved.size() || !control.ball) co_await engine::NextFrame();
    co_await engine::NextFrame();
}

// Draws a number by the weights in the target ball's row, leaving out the number drawn last. With
// weights {5, 0, 3} and the first number drawn last time, the second is out for its zero weight
// and just the third is left.
int BallManager::Ver1_4_RandomBallPoint() {
    ConfigMgr& cfg = ConfigMgr::Instance();
    int target = LevelControl::I().TargetBallId();
    const BallPointConfig* row = cfg.BallPoint(target);
    std::vector<int> numbers, weights;
    if (!row) {
        Log::Error("BallManager: target ball " + std::to_string(target) + " has no ball-number row");
    } else {
        for (size_t i = 0; i < row->weight.size(); ++i) {
            int number = static_cast<int>(i) + firstRandomId;
            if (row->weight[i] == 0 || number == lastRandomId) continue;
            numbers.push_back(number);
            weights.push_back(row->weight[i]);
        }
    }
    // The index points into the filtered lists, not into the row, so it has to be mapped back
    // through numbers. A negative index means nothing was drawn and gives firstRandomId, which may
    // then repeat the last number.
    int i = RandomHelper::GetRandomWeight(weights);
    int chosen = i < 0 ? firstRandomId : numbers[static_cast<size_t>(i)];
    lastRandomId = chosen;
    return chosen;
}

// Each call is a real draw that updates lastRandomId, so calling it to peek changes the next
// result. The row may be null.
const BallPointConfig* BallManager::GetRandomBallPoint_Random() {
    return ConfigMgr::Instance().BallPoint(Ver1_4_RandomBallPoint());
}

void BallManager::ResetTableBall() {
    // Works on a copy, so the loop stays valid if releasing a ball takes it out of tableBalls, as
    // Remove does. The last ball added is released first.
    auto balls = tableBalls;
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) {
        if (BallControl::HasInstance()) BallControl::I().ReleaseBall(*it);
    }
    tableBalls.clear();
}

bool BallManager::IsToolInTable() const {
    for (const auto& b : tableBalls) {
        if (b && (b->ballType == BallType::ColorBall || b->ballType == BallType::ExplodeBall)) return true;
    }
    return false;
}

// A negative n spends tools; no lower limit is applied, so the caller checks the stock. The
// message goes out after the change so that listeners read the new count. Nothing is written to
// disk until OnSave.
void BallManager::AddColorBallCount(int n) {
    userData.tool_colorBall += n;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
}

void BallManager::AddBrakeBallCount(int n) {
    userData.tool_brekeBall += n;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
}

// Expects velocity as a positive magnitude, with isUp choosing the direction. Calling it with isUp
// false switches the border colliders back on, but isFly and the constraints set below are not
// undone in this method.
void BallManager::SceneBallMoveY(bool isUp, float velocity) {
    // The table's border is switched off while the balls are lifted, so they rise through it.
    if (BallControl::HasInstance() && BallControl::I().sceneView) {
        auto view = BallControl::I().sceneView->transform();
        auto plane = FindDeep(view, "table_plane");
        auto holder = plane && plane->parent() ? plane->parent() : view;
        if (auto border = FindDeep(holder, "Table_border")) {
            for (const auto& col : border->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
                col->SetEnabled(!isUp);
            }
        }
    }
    float range = static_cast<float>(ConfigMgr::Instance().settingConfig.ball_compound_flySpeed_range);
    for (const auto& b : tableBalls) {
        if (!b || !b->ballRigidbody) continue;
        b->isFly = true;
        // Leaves just the vertical axis free, so balls move straight up or down without drifting
        // or spinning.
        b->ballRigidbody->constraints = engine::RigidbodyConstraints::FreezePositionX |
                                        engine::RigidbodyConstraints::FreezePositionZ |
                                        engine::RigidbodyConstraints::FreezeRotation;
        // Rising balls get a random share of a reduced speed, so they spread out; falling ones all
        // get the full speed. With velocity 10 and range 0.5, balls rise at 3.25 to 6.5 and fall
        // at 10.
        float f = isUp ? engine::Random::Range(range, 1.0f) : -1.0f;
        float v = isUp ? velocity * 0.65f : velocity;
        b->ballRigidbody->SetVelocity(Vector3(0, f * v, 0));
    }
}

void BallManager::RefreshSceneBall() {
    int target = LevelControl::I().TargetBallId();
    for (const auto& b : tableBalls) {
        if (!b) continue;
        // The gap must exceed 10: with target 15, ball 4 (gap 11) changes state, while ball 5 (gap
        // 10) gets its normal art. A ball above the target gives a negative gap and also takes the
        // second path.
        if (target - b->ballPointId > 10) b->ChangeState();
        else b->InitArt(false);
    }
}

void BallManager::RefreshAllBallMat(int skinId) {
    for (const auto& b : tableBalls) {
        if (b) b->RefreshBallMat(skinId);
    }
    if (BallControl::HasInstance() && BallControl::I().launcherView) {
        BallControl::I().launcherView->RefreshLaunchBallSkinMat(skinId);
    }
    LevelControl::I().RefreshTargetBallMat(skinId);
    PlayHost::Get().RefreshTaskBallMat(skinId);
}

// Does not touch tableBalls, so a full skin change needs RefreshAllBallMat as well.
void BallManager::RefreshAllBallMesh(int skinId) {
    // The table balls take their mesh with the material refresh.
    if (BallControl::HasInstance() && BallControl::I().launcherView) {
        BallControl::I().launcherView->RefreshLaunchBallSkinMesh(skinId);
    }
    LevelControl::I().RefreshTargetBallMesh(skinId);
    PlayHost::Get().RefreshTaskBallMesh(skinId);
}

// Stops the balls once, whichever value is passed. The constraints are left alone, so later forces
// or contacts can set them moving again.
void BallManager::FreezeBallMove(bool /*isFreeze*/) {
    for (const auto& b : tableBalls) {
        if (!b || !b->ballRigidbody) continue;
        b->ballRigidbody->SetVelocity(Vector3::zero());
        b->ballRigidbody->SetAngularVelocity(Vector3::zero());
    }
}

// Returns the ball with the highest number, or null for an empty table. The comparison is strict,
// so among equals the one added first wins: 3, 7, 7 gives the first 7.
Ref<BallView> BallManager::GetMostTableBall() const {
    Ref<BallView> best;
    for (const auto& b : tableBalls) {
        if (b && (!best || b->ballPointId > best->ballPointId)) best = b;
    }
    return best;
}

void BallManager::Remove(const BallView* view) {
    for (auto it = tableBalls.begin(); it != tableBalls.end(); ++it) {
        if (it->get() == view) {
            // Erasing invalidates the iterator, so the method returns at once. For the same reason
            // it must not be called from a loop running directly over tableBalls. The other balls
            // keep their order, and an unknown view changes nothing.
            tableBalls.erase(it);
            return;
        }
    }
}

}  // namespace Proj_pemto::Ball
