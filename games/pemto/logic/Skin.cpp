#include "games/pemto/logic/Skin.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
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
    if (auto it = doc.find("skinLocks"); it != doc.end() && it->is_array()) {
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
    userData.useSuperBallId = s.superball_SkinId;
    for (int id : ConfigMgr::Instance().skinOrder) {
        userData.skinLocks.push_back({id, 0, ConfigMgr::Instance().dicSkin[id].isLock == 0});
    }
}

namespace {
[[maybe_unused]] const bool declared = GameFrame::DataManagerPool::DeclareModel<SkinManager>("Proj_pemto");
}  // namespace

void SkinManager::OnInit() {
    const std::string text = ReadLocalData();
    bool clean = true;
    if (text.empty() || !FromJson(text, userData, &clean)) {
        if (!text.empty()) {
            engine::Log::Error("SkinManager: stored skin data is not readable; starting afresh");
            // The damaged file is kept aside, never silently replaced by the next save.
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
        }
        InitUserSkin();
    } else if (!clean) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds values that do not fit their fields");
    }
    playerSkinData.clear();
    for (const auto& l : userData.skinLocks) playerSkinData.emplace(l.id, l);
    for (int id : ConfigMgr::Instance().skinOrder) {
        if (playerSkinData.count(id)) continue;
        SkinLockData rec{id, 0, ConfigMgr::Instance().dicSkin[id].isLock == 0};
        playerSkinData.emplace(id, rec);
        userData.skinLocks.push_back(rec);
    }
    // A skin in use that the table no longer has falls back to the settings' skin of that kind.
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    auto keep = [](int& slot, int fallback) {
        if (!ConfigMgr::Instance().dicSkin.count(slot)) slot = fallback;
    };
    keep(userData.useBallSkinId, s.ball_SkinId);
    keep(userData.useTableSkinId, s.table_SkinId);
    keep(userData.usePictureSkinId, s.picture_SkinId);
    keep(userData.useSuperBallId, s.superball_SkinId);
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
    const SkinConfig& c = row->second;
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
    return &it->second;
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
Ref<GameObject> MakeBallArt(const std::string& name, const Color& color, const Ref<engine::Transform>& parent) {
    auto go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = BallMesh();
    auto mat = engine::Material::Create("Standard");
    mat->SetColor(color);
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
    nelk_pemto_SkinUnlockList = GameCollectionConst::GetIntListByStr(
        GameFrame::UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_SkinUnlockInfo));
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

SkinUserData& SkinControl::Use() {
    if (skinMgr) return skinMgr->userData;
    if (fallback_.useBallSkinId == 0) {
        const SettingConfig& s = ConfigMgr::Instance().settingConfig;
        fallback_.useBallSkinId = s.ball_SkinId;
        fallback_.useTableSkinId = s.table_SkinId;
        fallback_.usePictureSkinId = s.picture_SkinId;
        fallback_.useSuperBallId = s.superball_SkinId;
    }
    return fallback_;
}

int SkinControl::BallSkinId() const { return const_cast<SkinControl*>(this)->Use().useBallSkinId; }
int SkinControl::TopciSkinId() const { return const_cast<SkinControl*>(this)->Use().useTableSkinId; }
int SkinControl::PictureSkinId() const { return const_cast<SkinControl*>(this)->Use().usePictureSkinId; }
int SkinControl::SuperBallSkinId() const { return const_cast<SkinControl*>(this)->Use().useSuperBallId; }

Ref<GameObject> SkinControl::GetBallModel(int ballSkinIndex, int skinId) {
    const SkinConfig* row = Row(Resolve(skinId, BallSkinId()));
    if (!row) return {};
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
        auto view = Ball::BallControl::I().sceneView->transform();
        if (auto pat = Ball::FindDeep(view, "table_pat")) table_pat = pat->gameObject();
        if (auto pic = Ball::FindDeep(view, "table_picture")) {
            table_picture = pic->gameObject()->GetComponent<engine::SpriteRenderer>();
        }
    }
    if (table_picture) table_picture->sprite = GetPictureMat(0);
}

engine::Routine SkinControl::InitSkinIEnumerator() {
    if (!SkinPat) {
        SkinPat = GameObject::Create("SkinPat");
        engine::Object::DontDestroyOnLoad(SkinPat);
    }
    co_await ShowTopicSceneIEnumerator(TopciSkinId());
}

engine::Routine SkinControl::LoadSkinIEnumerator(int skinId) {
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
                models[i] = MakeBallArt(SkinConst::FormatSkinName(SkinType::Ball, skin.objType, i),
                                        BallColor(skin.objType, i), SkinPat->transform());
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
                                                        BallColor(skin.objType, 10),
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
    co_await LoadSkinIEnumerator(skinId);
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().ballMgr) {
        Ball::BallControl::I().ballMgr->RefreshAllBallMat(skinId);
        Ball::BallControl::I().ballMgr->RefreshAllBallMesh(skinId);
    }
}

engine::Routine SkinControl::ShowSuperBallIEnumerator(int skinId) {
    co_await LoadSkinIEnumerator(skinId);
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().ballMgr) {
        Ball::BallControl::I().ballMgr->RefreshAllBallMat(skinId);
        Ball::BallControl::I().ballMgr->RefreshAllBallMesh(skinId);
    }
}

engine::Routine SkinControl::ShowPictureIEnumerator(int skinId) {
    co_await LoadSkinIEnumerator(skinId);
    if (table_picture) table_picture->sprite = GetPictureMat(skinId);
    co_await engine::NextFrame();
}

namespace {
// The felt and the wood of each table skin's scene (objType 1, 2, ...; later ones cycle).
struct TableLook {
    engine::Color felt, wood;
};
TableLook TableLookOf(int objType) {
    static const TableLook looks[] = {
        {engine::Color(0.30f, 0.55f, 0.42f, 1), engine::Color(0.55f, 0.38f, 0.24f, 1)},  // green baize, oak
        {engine::Color(0.22f, 0.36f, 0.68f, 1), engine::Color(0.32f, 0.24f, 0.34f, 1)},  // blue cloth, plum
        {engine::Color(0.62f, 0.24f, 0.26f, 1), engine::Color(0.80f, 0.72f, 0.55f, 1)},  // red cloth, birch
    };
    const int n = static_cast<int>(std::size(looks));
    return looks[((std::max(objType, 1) - 1) % n + n) % n];
}
}  // namespace

void SkinControl::DressTable(int objType) {
    auto table = GameObject::Find("objTable");
    if (!table) return;
    const TableLook look = TableLookOf(objType);
    for (const auto& renderer : table->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::string& name = renderer->gameObject()->name();
        const bool felt = name.rfind("table_plane", 0) == 0;
        const bool wood = name.rfind("Table_border", 0) == 0;
        if (!felt && !wood) continue;
        for (const auto& m : renderer->sharedMaterials) {
            if (m) m->SetColor(felt ? look.felt : look.wood);
        }
    }
    if (HasInstance()) I().tableLookType = objType;
}

engine::Routine SkinControl::ShowTopicSceneIEnumerator(int skinId) {
    const SkinConfig* row = Row(skinId);
    if (!row) co_return;
    const int objType = row->objType;
    const int ballSkin = BallSkinId();
    if (static_cast<SkinType>(row->skinType) != SkinType::Topic) co_await engine::NextFrame();
    co_await LoadSkinIEnumerator(ballSkin);
    // The controller may have gone while the art loaded: from here only the scene is touched.
    // The play scene carries one table, dressed here as the table skin's scene shows it.
    engine::Log::Info("table scene: " + SkinConst::FormatSkinName(SkinType::Topic, objType));
    DressTable(objType);
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().launcherView) {
        Ball::BallControl::I().launcherView->InitTable(PlayHost::Get().CompoundTopBallCount());
    }
    co_await engine::NextFrame();
}

engine::Routine SkinControl::ReBackSkin() {
    co_await ShowBallIEnumerator(BallSkinId());
    co_await ShowTopicSceneIEnumerator(TopciSkinId());
}

}  // namespace Proj_pemto::Skin

REFLECT_DEFINE(::Proj_pemto::Skin::SkinManager)
