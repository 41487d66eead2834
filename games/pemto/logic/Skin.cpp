#include "games/pemto/logic/Skin.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/SceneAsset.h"
#include "engine/assets/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/ViewBindings.h"
#include "engine/core/Object.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Text3D.h"

namespace Proj_pemto::Skin {

using nlohmann::json;

std::string SkinConst::GetSkinName(SkinType type) {
    switch (type) {
        case SkinType::Ball: return "CubeSkin/CubeSkin_{0}/RWM_Cube_{1}";
        case SkinType::Topic: return "MainPlay_Cartoon_{0}";
        case SkinType::Picture: return "Textures/Picture/pic_{0}.png";
        case SkinType::SuperBall: return "SuperBall/RWM_qiu_{0}";
    }
    return {};
}

std::string SkinConst::GetIntStr(int number) {
    return number >= 0 && number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string SkinConst::FormatSkinName(SkinType type, int objType, int index) {
    std::string name = GetSkinName(type);
    auto put = [&](const std::string& slot, const std::string& value) {
        size_t at = name.find(slot);
        if (at != std::string::npos) name.replace(at, slot.size(), value);
    };
    put("{0}", GetIntStr(objType));
    put("{1}", GetIntStr(index));
    return name;
}

std::string SkinManager::ToJson() const {
    json locks = json::array();
    for (const auto& l : userData.skinLocks) {
        locks.push_back({{"id", l.id}, {"lockParam", l.lockParam}, {"isUnlock", l.isUnlock}});
    }
    return json{{"useBallSkinId", userData.useBallSkinId},
                {"useTableSkinId", userData.useTableSkinId},
                {"usePictureSkinId", userData.usePictureSkinId},
                {"useSuperBallId", userData.useSuperBallId},
                {"skinLocks", locks}}
        .dump();
}

bool SkinManager::FromJson(std::string_view text, SkinUserData& out, bool* clean) {
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    // The game writes every member: an object holding none of them ("{}") is not this record.
    bool anyMember = false;
    for (const char* key : {"useBallSkinId", "useTableSkinId", "usePictureSkinId", "useSuperBallId", "skinLocks"})
        anyMember = anyMember || doc.contains(key);
    if (!anyMember) return false;
    bool cleanOk = true;
    // A whole number that fits an int; anything else leaves `v` and marks the file unclean.
    auto fit = [&](const json& node, int& v) {
        bool ok = false;
        if (node.is_number_unsigned()) {
            ok = node.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        } else if (node.is_number_integer()) {
            const auto i = node.get<std::int64_t>();
            ok = i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
        }
        if (ok) {
            v = static_cast<int>(node.get<std::int64_t>());
        } else {
            cleanOk = false;
        }
        return ok;
    };
    SkinUserData d;
    auto readInt = [&](const char* key, int& v) {
        if (auto it = doc.find(key); it != doc.end() && !fit(*it, v)) {
            engine::Log::Error(std::string("SkinManager: stored ") + key + " " + it->dump() + " is no skin id; ignored");
        }
    };
    readInt("useBallSkinId", d.useBallSkinId);
    readInt("useTableSkinId", d.useTableSkinId);
    readInt("usePictureSkinId", d.usePictureSkinId);
    readInt("useSuperBallId", d.useSuperBallId);
    if (auto it = doc.find("skinLocks"); it != doc.end() && !it->is_array()) {
        // The game writes a list: anything else is damage, and the unlocks it held are gone.
        // The read fails for this member, so the file is kept aside before the next save.
        engine::Log::Error(std::string("SkinManager: could not read skinLocks: stored ") + it->type_name() +
                           " is no list of skins; the skins start from the table");
        cleanOk = false;
    } else if (it != doc.end()) {
        for (const auto& l : *it) {
            SkinLockData s;
            if (!l.is_object() || !l.contains("id") || !fit(l["id"], s.id)) {
                engine::Log::Error("SkinManager: a stored skin record is malformed; dropped");
                cleanOk = false;
                continue;
            }
            if (l.contains("lockParam")) fit(l["lockParam"], s.lockParam);
            if (l.contains("isUnlock")) {
                if (l["isUnlock"].is_boolean()) {
                    s.isUnlock = l["isUnlock"].get<bool>();
                } else {
                    cleanOk = false;
                }
            }
            d.skinLocks.push_back(s);
        }
    }
    out = std::move(d);
    if (clean) *clean = cleanOk;
    return true;
}

void SkinManager::InitUserSkin() {
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    userData = SkinUserData{};
    userData.useBallSkinId = s.ball_SkinId;
    userData.useTableSkinId = s.table_SkinId;
    userData.usePictureSkinId = s.picture_SkinId;
    userData.useSuperBallId = s.superball__SkinId;
    for (const auto& [id, row] : ConfigMgr::Instance().dicSkin) {
        userData.skinLocks.push_back({id, 0, row->isLock == 0});
    }
}

namespace {
[[maybe_unused]] const bool declared = GameFrame::DataManagerPool::DeclareModel<SkinManager>("Proj_pemto");

// A save cut short is closed by the framework's reader where it was left open; the closed text
// replaces `text`, so what was saved before the cut is read. True when the text was cut short.
bool CloseCutSave(std::string& text) {
    if (text.empty() || nlohmann::json::accept(text)) return false;
    bool complete = true;
    std::unique_ptr<GameFrame::JsonData> tree = GameFrame::Json::ToObject(text, complete);
    if (!tree || complete || !tree->HasMembers()) return false;
    text = GameFrame::Json::ToJson(*tree);
    return true;
}
}  // namespace

void SkinManager::OnInit() {
    std::string text = ReadLocalData();
    // A file cut short still gives the skins saved before the cut (the framework's reader closes
    // what is open); it is kept aside at the next save.
    const bool cut = CloseCutSave(text);
    bool clean = true;
    const bool read = !text.empty() && FromJson(text, userData, &clean);
    if (!read) {
        if (!text.empty()) {
            engine::Log::Error("SkinManager: stored skin data is not readable; starting afresh");
            // The damaged file is kept aside, never silently replaced by the next save.
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
        }
        InitUserSkin();
    } else if (cut || !clean) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), cut ? "is cut short" : "holds values that do not fit their fields");
    }
    playerSkinData.clear();
    // A skin the table does not have, or a second record of one, has no place: it is dropped and
    // the file kept aside, so a damaged id never leaves the real skin to be made afresh unnoticed.
    const auto& skins = ConfigMgr::Instance().dicSkin;
    std::vector<int64_t> dropped;
    std::erase_if(userData.skinLocks, [&](const SkinLockData& l) {
        if ((skins.empty() || skins.count(l.id)) && !playerSkinData.count(l.id)) {
            playerSkinData.emplace(l.id, l);
            return false;
        }
        dropped.push_back(l.id);
        return true;
    });
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "skins", dropped);
    for (const auto& [id, row] : ConfigMgr::Instance().dicSkin) {
        if (playerSkinData.count(id)) continue;
        SkinLockData rec{id, 0, row->isLock == 0};
        playerSkinData.emplace(id, rec);
        userData.skinLocks.push_back(rec);
    }
    // A skin in use that no row has falls back to the settings' skin of that kind; a saved one
    // was damaged (the game only chooses skins of the table), so the file is kept aside first.
    // Without a skin table there is nothing to judge by: the saved choices stay.
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    std::string unknown;
    auto keep = [&](const char* field, int& slot, int fallback) {
        if (skins.empty() || skins.count(slot)) return;
        if (read) unknown += (unknown.empty() ? "" : ", ") + std::string(field) + " " + std::to_string(slot);
        slot = fallback;
    };
    keep("useBallSkinId", userData.useBallSkinId, s.ball_SkinId);
    keep("useTableSkinId", userData.useTableSkinId, s.table_SkinId);
    keep("usePictureSkinId", userData.usePictureSkinId, s.picture_SkinId);
    keep("useSuperBallId", userData.useSuperBallId, s.superball__SkinId);
    if (!unknown.empty()) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds skins in use that no skin row has (" + unknown + "); the settings' skins are used");
    }
}

void SkinManager::OnSave() {
    for (auto& l : userData.skinLocks) {
        auto it = playerSkinData.find(l.id);
        if (it == playerSkinData.end()) continue;
        l.lockParam = it->second.lockParam;
        l.isUnlock = it->second.isUnlock;
    }
    SaveLocalData(ToJson());
}

bool SkinManager::CheckSkinParam(int skinId) const {
    auto row = ConfigMgr::Instance().dicSkin.find(skinId);
    if (row == ConfigMgr::Instance().dicSkin.end()) {
        engine::Log::Error("SkinManager: unknown skin " + std::to_string(skinId));
        return false;
    }
    const SkinConfig& c = *row->second;
    auto rec = playerSkinData.find(skinId);
    const IPlayHost& host = PlayHost::Get();
    switch (static_cast<UnlockType>(c.unlockType)) {
        case UnlockType::Ad: return rec != playerSkinData.end() && rec->second.lockParam >= c.lockParam;
        case UnlockType::Level: return host.LevelId() - 1 >= c.lockParam;
        case UnlockType::TargetId: return host.MaxTargetBallId() >= c.lockParam + 1;
        case UnlockType::Nelt: {
            if (!SkinControl::HasInstance()) return false;
            const auto& list = SkinControl::I().nelk_pemto_SkinUnlockList;
            return std::find(list.begin(), list.end(), c.lockParam) != list.end();
        }
        default: return false;
    }
}

// ---- skin control

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

const SkinConfig* Row(int skinId) {
    auto it = ConfigMgr::Instance().dicSkin.find(skinId);
    if (it == ConfigMgr::Instance().dicSkin.end()) {
        engine::Log::Error("SkinControl: unknown skin " + std::to_string(skinId));
        return nullptr;
    }
    return it->second.get();
}

// The colour of ball index i (0-10) in art set `set`: a hue wheel turned per set.
Color BallColor(int set, int index) {
    static const Color base[11] = {
        {0.95f, 0.35f, 0.35f, 1}, {0.98f, 0.62f, 0.25f, 1}, {0.98f, 0.85f, 0.25f, 1}, {0.55f, 0.85f, 0.30f, 1},
        {0.25f, 0.75f, 0.55f, 1}, {0.25f, 0.70f, 0.90f, 1}, {0.35f, 0.45f, 0.95f, 1}, {0.60f, 0.40f, 0.90f, 1},
        {0.90f, 0.40f, 0.80f, 1}, {0.70f, 0.70f, 0.75f, 1}, {1.00f, 0.84f, 0.10f, 1}};
    const Color c = base[((index % 11) + 11 + (set - 1) * 3) % 11];
    return set > 1 && set % 2 == 0 ? Color(c.r * 0.8f + 0.2f, c.g * 0.8f + 0.2f, c.b * 0.8f + 0.2f, 1) : c;
}

// The shell of super ball art set `set`: gold, violet, teal, then around again.
Color SuperBallColor(int set) {
    static const Color shells[] = {{1.00f, 0.84f, 0.10f, 1}, {0.72f, 0.36f, 0.95f, 1}, {0.20f, 0.80f, 0.78f, 1}};
    return shells[((std::max(set, 1) - 1) % 3 + 3) % 3];
}

// A sphere mesh one ball across (the setting ball_R is a ball's diameter).
Ref<engine::Mesh> BallMesh() {
    static std::weak_ptr<engine::Mesh> cached;
    if (auto m = cached.lock()) return Ref<engine::Mesh>(m);
    auto mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Sphere);
    const float d = static_cast<float>(ConfigMgr::Instance().settingConfig.ball_R);
    std::vector<Vector3> v = mesh->vertices();
    for (auto& p : v) p = p * d;
    auto normals = mesh->normals();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(normals));
    mesh->SetName("RWM_qiu_mesh");
    cached = mesh.Shared();
    return mesh;
}

// One ball model: the look (mesh and lit material) and its number text.
// `picture` names the ball's drawing ("Textures/<picture>.png", tinted by the colour); it is laid
// on the shared material once it has loaded. Empty: the colour alone.
Ref<GameObject> MakeBallArt(const std::string& name, const Color& color, const Ref<engine::Transform>& parent,
                            const std::string& picture = {}) {
    auto go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = BallMesh();
    auto mat = engine::Material::Create("Standard");
    mat->SetColor(color);
    if (!picture.empty()) {
        std::weak_ptr<engine::Material> weak = mat.Shared();
        GameFrame::LoadHelper::LoadTexture(picture, [weak](int, Ref<engine::Texture2D> texture) {
            if (auto m = weak.lock(); m && texture) m->SetMainTexture(texture);
        });
    }
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {mat};
    auto texts = GameObject::Create("objPointTexts", go->transform());
    auto text = GameObject::Create("textPoint", texts->transform());
    const float d = static_cast<float>(ConfigMgr::Instance().settingConfig.ball_R);
    text->transform()->SetLocalPosition(Vector3(0, d * 0.55f, 0));
    auto t = text->AddComponent<Text3D>();
    t->SetFontSize(110);
    t->SetColor(Color::white());
    go->SetActive(false);
    return go;
}

}  // namespace

void SkinControl::OnInit() {
    activeUpdate = false;
    skinMgr = GameFrame::DataManagerPool::Instance().GetModel<SkinManager>();
    GameCollection_InitSkinInfo();
}

void SkinControl::GameCollection_InitSkinInfo() {
    nelk_pemto_SkinUnlockList = GameCollectionConst::GetIntListByStr(
        GameFrame::UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_SkinUnlockInfo));
    std::string ids;
    for (int id : nelk_pemto_SkinUnlockList) ids += std::to_string(id) + ";";
    GameFrame::CLog::LogByColor(engine::Color::green(), "皮肤获得到的数据: " + ids);
}

void SkinControl::OnDispose() {
    if (SkinPat) engine::Object::DestroyImmediate(SkinPat);
    SkinPat.Reset();
    ballModels.clear();
    pictureMat.clear();
    for (auto& [k, m] : superBallModels) {
        if (m) engine::Object::DestroyImmediate(m);
    }
    superBallModels.clear();
    skinMgr.reset();
    ClearInstance();
}

std::shared_ptr<SkinControl> SkinControl::KeepAlive() {
    return HasInstance() && &I() == this ? Shared() : nullptr;
}

SkinUserData& SkinControl::Use() {
    if (skinMgr) return skinMgr->userData;
    if (fallback_.useBallSkinId == 0) {
        const SettingConfig& s = ConfigMgr::Instance().settingConfig;
        fallback_.useBallSkinId = s.ball_SkinId;
        fallback_.useTableSkinId = s.table_SkinId;
        fallback_.usePictureSkinId = s.picture_SkinId;
        fallback_.useSuperBallId = s.superball__SkinId;
    }
    return fallback_;
}

int SkinControl::BallSkinId() const { return const_cast<SkinControl*>(this)->Use().useBallSkinId; }
int SkinControl::TopciSkinId() const { return const_cast<SkinControl*>(this)->Use().useTableSkinId; }
int SkinControl::PictureSkinId() const { return const_cast<SkinControl*>(this)->Use().usePictureSkinId; }
int SkinControl::SuperBallSkinId() const { return const_cast<SkinControl*>(this)->Use().useSuperBallId; }

Ref<GameObject> SkinControl::GetBallModel(int ballSkinIndex, int skinId) {
    const SkinConfig* row = Row(Resolve(skinId, BallSkinId()));
    // Only ball sets have ball models; the art sets of other kinds are numbered apart.
    if (!row || static_cast<SkinType>(row->skinType) != SkinType::Ball) return {};
    auto set = ballModels.find(row->objType);
    if (set == ballModels.end()) return {};
    auto it = set->second.find(ballSkinIndex);
    // A skin index beyond the eleven models wraps around them, so every number has a look.
    if (it == set->second.end() && ballSkinIndex >= 0) it = set->second.find(ballSkinIndex % 11);
    return it == set->second.end() ? Ref<GameObject>() : it->second;
}

Ref<engine::Sprite> SkinControl::GetPictureMat(int skinId) {
    const SkinConfig* row = Row(Resolve(skinId, PictureSkinId()));
    if (!row) return {};
    auto it = pictureMat.find(row->objType);
    return it == pictureMat.end() ? Ref<engine::Sprite>() : it->second;
}

void SkinControl::InitSceneView() {
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().sceneView) {
        Ball::BallControl& balls = Ball::BallControl::I();
        auto view = balls.sceneView->transform();
        if (auto pat = Ball::FindDeep(view, "table_pat")) table_pat = pat->gameObject();
        if (auto plane = Ball::FindDeep(view, "table_plane")) {
            table_plane = plane->gameObject();
            auto col = table_plane->GetComponent<engine::Collider>();
            if (col && balls.planePhysicMat) col->sharedMaterial = balls.planePhysicMat;
        }
        if (auto pic = Ball::FindDeep(view, "table_picture")) {
            table_picture = pic->gameObject()->GetComponent<engine::SpriteRenderer>();
        }
    }
    // The picture in use goes on the table and the target display is dressed as the view starts.
    auto host = GameFrame::UpdateManager::Instance();
    host->StartCoroutine(ShowPictureIEnumerator(PictureSkinId()));
    if (LevelControl::HasInstance()) host->StartCoroutine(LevelControl::I().InitLevelTarget());
}

engine::Routine SkinControl::InitSkinIEnumerator() {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    if (!SkinPat) {
        SkinPat = GameObject::Create("SkinPat");
        engine::Object::DontDestroyOnLoad(SkinPat);
    }
    co_await ShowTopicSceneIEnumerator(TopciSkinId());
}

engine::Routine SkinControl::LoadSkinIEnumerator(int skinId) {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    const SkinConfig* row = Row(skinId);
    if (!row) co_return;
    const SkinConfig skin = *row;
    int counter = 0;
    int need = 1;
    switch (static_cast<SkinType>(skin.skinType)) {
        case SkinType::Ball: {
            need = 10;
            if (ballModels.count(skin.objType)) {
                counter = 10;
                break;
            }
            auto& models = ballModels[skin.objType];
            if (!SkinPat) {
                SkinPat = GameObject::Create("SkinPat");
                engine::Object::DontDestroyOnLoad(SkinPat);
            }
            // Every one of the eleven models is in place before the routine counts itself ready.
            for (int i = 0; i <= 10; ++i) {
                ++artRequests;
                const std::string picture = (i < 10 ? "ball_0" : "ball_") + std::to_string(i);
                models[i] = MakeBallArt(SkinConst::FormatSkinName(SkinType::Ball, skin.objType, i),
                                        BallColor(skin.objType, i), SkinPat->transform(), picture);
                ++counter;
            }
            break;
        }
        case SkinType::Topic:
            counter = 1;
            break;
        case SkinType::Picture: {
            if (pictureMat.count(skin.objType)) {
                counter = 1;
                break;
            }
            ++artRequests;
            auto tex = engine::Texture2D::Create(4, 4, true, SkinConst::FormatSkinName(SkinType::Picture, skin.objType));
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, BallColor(skin.objType + (x + y) % 2, 5));
            }
            pictureMat[skin.objType] = engine::Sprite::Create(tex, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f),
                                                              SkinConst::FormatSkinName(SkinType::Picture, skin.objType), 0.4f);
            ++counter;
            break;
        }
        case SkinType::SuperBall: {
            if (superBallModels.count(skin.objType)) {
                counter = 1;
                break;
            }
            ++artRequests;
            superBallModels[skin.objType] = MakeBallArt(SkinConst::FormatSkinName(SkinType::SuperBall, skin.objType),
                                                        SuperBallColor(skin.objType),
                                                        SkinPat ? SkinPat->transform() : Ref<engine::Transform>());
            ++counter;
            break;
        }
    }
    while (counter < need) co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

engine::Routine SkinControl::ShowBallIEnumerator(int skinId) {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    co_await LoadSkinIEnumerator(skinId);
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().ballMgr) {
        Ball::BallControl::I().ballMgr->RefreshAllBallMat(skinId);
        Ball::BallControl::I().ballMgr->RefreshAllBallMesh(skinId);
    }
}

engine::Routine SkinControl::ShowSuperBallIEnumerator(int skinId) {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    co_await LoadSkinIEnumerator(skinId);
    // A super ball has one model, not a ball set: the loaded ball in the launcher takes its look
    // (the ball set's refresh would look the super ball's art set up among the ball sets). The
    // number texts stay; going back to the ball skin in use dresses the loaded ball again.
    const SkinConfig* row = Row(skinId);
    if (!row || static_cast<SkinType>(row->skinType) != SkinType::SuperBall) co_return;
    auto model = superBallModels.find(row->objType);
    if (model == superBallModels.end() || !model->second) co_return;
    if (!Ball::BallControl::HasInstance() || !Ball::BallControl::I().launcherView) co_return;
    auto loaded = Ball::BallControl::I().launcherView->ballLaunch;
    auto mine = loaded ? loaded->GetComponent<engine::MeshRenderer>() : Ref<engine::MeshRenderer>();
    auto theirs = model->second->GetComponent<engine::MeshRenderer>();
    if (mine && theirs) mine->sharedMaterials = theirs->sharedMaterials;
    auto mineMesh = loaded->GetComponent<engine::MeshFilter>();
    auto theirMesh = model->second->GetComponent<engine::MeshFilter>();
    if (mineMesh && theirMesh) mineMesh->sharedMesh = theirMesh->sharedMesh;
}

engine::Routine SkinControl::ShowPictureIEnumerator(int skinId) {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    co_await LoadSkinIEnumerator(skinId);
    if (table_picture) table_picture->sprite = GetPictureMat(skinId);
    co_await engine::NextFrame();
}

namespace {

constexpr const char* kTableSceneBuilder = "MainPlay_Cartoon";

// The dressing of the table built from a table scene's look: thin boxes without colliders (the
// felt markings and the rail caps), so the table plays the same in every skin.
void BuildDecor(const nlohmann::json& decor, const Ref<engine::Transform>& table, const std::string& sceneName) {
    if (auto old = table->Find("TableDress")) engine::Object::DestroyImmediate(old->gameObject());
    auto dress = GameObject::Create("TableDress", table);
    GameObject::Create(sceneName, dress->transform());
    if (!decor.is_array()) return;
    const float top = static_cast<float>(ConfigMgr::Instance().settingConfig.tablePlane_Pos_Z);
    for (const auto& d : decor) {
        engine::Vector3 pos, size;
        engine::Color color;
        if (!d.is_object() || !engine::UI::ViewContext::ReadVector3(d.value("pos", nlohmann::json()), pos) ||
            !engine::UI::ViewContext::ReadVector3(d.value("size", nlohmann::json()), size) ||
            !engine::UI::ViewContext::ReadColor(d.value("color", nlohmann::json()), color)) {
            engine::Log::Error("table scene " + sceneName + ": a marking is not {name, pos, size, color}; skipped");
            continue;
        }
        auto go = GameObject::Create(d.value("name", std::string("decor")), dress->transform());
        go->transform()->SetLocalPosition(Vector3(pos.x, top + pos.y, pos.z));
        go->transform()->SetLocalScale(size);
        go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
        auto mat = engine::Material::Create("Standard");
        mat->SetColor(color);
        go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {mat};
    }
}

// Art set of a table scene from its name ("MainPlay_Cartoon_02" -> 2; 0 when it has none).
int ObjTypeOf(const std::string& sceneName) {
    const size_t at = sceneName.rfind('_');
    if (at == std::string::npos) return 0;
    try {
        return std::stoi(sceneName.substr(at + 1));
    } catch (...) {
        return 0;
    }
}

}  // namespace

bool SkinControl::DressTable(const std::string& sceneName, const nlohmann::json& objects) {
    const nlohmann::json* look = nullptr;
    if (objects.is_array()) {
        for (const auto& node : objects) {
            if (node.is_object() && node.contains("table") && node["table"].is_object()) look = &node["table"];
        }
    }
    if (!look) {
        engine::Log::Error("table scene " + sceneName + " holds no table look; the table keeps its dress");
        return false;
    }
    auto table = GameObject::Find("objTable");
    if (!table) {
        engine::Log::Error("table scene " + sceneName + ": the play scene has no table to dress");
        return false;
    }
    engine::Color felt, wood;
    const bool hasFelt = engine::UI::ViewContext::ReadColor(look->value("felt", nlohmann::json()), felt);
    const bool hasWood = engine::UI::ViewContext::ReadColor(look->value("wood", nlohmann::json()), wood);
    for (const auto& renderer : table->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::string& name = renderer->gameObject()->name();
        const bool isFelt = hasFelt && name.rfind("table_plane", 0) == 0;
        const bool isWood = hasWood && name.rfind("Table_border", 0) == 0;
        if (!isFelt && !isWood) continue;
        // Each table wears its own materials: the ones of the scene before are not shared.
        std::vector<Ref<engine::Material>> mats;
        for (const auto& m : renderer->sharedMaterials) {
            auto copy = engine::Material::Create(m ? m->shader() : std::string("Standard"));
            copy->SetColor(isFelt ? felt : wood);
            mats.push_back(copy);
        }
        renderer->sharedMaterials = mats;
    }
    BuildDecor(look->value("decor", nlohmann::json()), table->transform(), sceneName);
    if (HasInstance()) {
        I().tableLookType = ObjTypeOf(sceneName);
        I().tableSceneName = sceneName;
    }
    return true;
}

void SkinControl::RegisterTableScenes() {
    if (engine::SceneBuilders::Has(kTableSceneBuilder)) return;
    engine::SceneBuilders::Register(kTableSceneBuilder, [](engine::Scene&, const engine::SceneAsset& asset) {
        // A table asked for earlier that arrives after a later one leaves the later one on.
        if (HasInstance() && !I().tableSceneWanted.empty() && I().tableSceneWanted != asset.name()) return;
        DressTable(asset.name(), asset.objects());
    });
}

engine::Routine SkinControl::ShowTopicSceneIEnumerator(int skinId) {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    const SkinConfig* row = Row(skinId);
    if (!row) co_return;
    const int objType = row->objType;
    const int ballSkin = BallSkinId();
    if (static_cast<SkinType>(row->skinType) != SkinType::Topic) co_await engine::NextFrame();
    co_await LoadSkinIEnumerator(ballSkin);
    // The controller may have gone while the art loaded: from here only the scene is touched.
    const std::string scene = SkinConst::FormatSkinName(SkinType::Topic, objType);
    if (!GameFrame::GameFrameEntry::HaveModule<GameFrame::AssetbundleModule>()) {
        engine::Log::Warning("table scene " + scene + " not loaded: no asset bundles in this run");
    } else {
        RegisterTableScenes();
        tableSceneWanted = scene;
        // The table scene is loaded beside the play scene, which holds the launcher, the balls and
        // the windows' 3D parts; its builder dresses the table, and the scene itself is let go.
        static_cast<void>(LoadTableScene(scene));
    }
    co_await engine::NextFrame();
}

engine::Task<void> SkinControl::LoadTableScene(std::string scene) {
    const bool loaded = co_await GameFrame::LoadHelper::LoadScene(scene, true);
    if (!loaded) co_return;
    if (engine::SceneManager::GetSceneByName(scene)) static_cast<void>(engine::SceneManager::UnloadSceneAsync(scene));
    if (HasInstance() && Ball::BallControl::HasInstance() && Ball::BallControl::I().launcherView) {
        Ball::BallControl::I().launcherView->InitTable(PlayHost::Get().CompoundTopBallCount());
    }
}

engine::Routine SkinControl::ReBackSkin() {
    std::shared_ptr<SkinControl> keep = KeepAlive();
    co_await ShowBallIEnumerator(BallSkinId());
    co_await ShowTopicSceneIEnumerator(TopciSkinId());
}

}  // namespace Proj_pemto::Skin

REFLECT_DEFINE(::Proj_pemto::Skin::SkinManager)
