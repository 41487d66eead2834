/*
 * Loads the background and cup skin pictures in two coroutines that run side by side, each taking
 * one skin at a time. Request starts a texture load and fills a shared slot when it finishes; the
 * coroutine waits frame by frame until its slots are filled, then stores the set under the skin's
 * number. A failed picture is replaced by a placeholder, so loading still reaches its end. Each
 * LoadSkinSprite call raises generation_, which makes the coroutines of an earlier call stop.
 */
#include "games/dwpuzzle/PreLoadControl.h"

#include <memory>

#include "engine/cs/Parse.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/ResLoadHelper.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"

namespace DwPuzzle {

using GameFrame::CLog;

std::string PreLoadData::GetBgName(int index) { return "bg_" + ExtesionMethod::GetPathNameStr(index) + kBgExtension; }
std::string PreLoadData::GetBgIconName(int index) { return "iconBg_" + ExtesionMethod::GetPathNameStr(index) + ".png"; }
std::string PreLoadData::GetCupFrameName(int index) {
    return "CupFrame_" + ExtesionMethod::GetPathNameStr(index) + ".png";
}
std::string PreLoadData::GetCupInsideName(int index) {
    return "Cupinside_" + ExtesionMethod::GetPathNameStr(index) + ".png";
}
std::string PreLoadData::GetCupIconName(int index) { return "iconCup_" + ExtesionMethod::GetPathNameStr(index) + ".png"; }

void PreLoadControl::OnDispose() {
    ClearInstance();
    bgSprites.clear();
    cupSprites.clear();
}

// Compares stored sets with the configured totals: with 5 backgrounds and 6 cup skins it turns
// true at 11 entries. Placeholder sets count as loaded.
bool PreLoadControl::LoadIsCom() const {
    const auto& s = ConfigMgr::Instance().Setting();
    return static_cast<int>(bgSprites.size() + cupSprites.size()) >= s.bgskinNum + s.cupSkinNum;
}

// Takes what lies between the last underscore and the first dot after it, so "CupFrame_12.png"
// gives 12. A name without an underscore is parsed from its start.
int PreLoadControl::GetIndexBySpriteName(const std::string& spriteName) {
    size_t at = spriteName.rfind('_');
    std::string tail = at == std::string::npos ? spriteName : spriteName.substr(at + 1);
    size_t dot = tail.find('.');
    if (dot != std::string::npos) tail = tail.substr(0, dot);
    int32_t value = 0;
    engine::cs::TryParseInt(tail, value);
    return value;
}

engine::Ref<engine::Sprite> PreLoadControl::Placeholder() {
    auto tex = engine::Texture2D::Create(4, 4, true, "placeholder");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, engine::Color::white());
    return engine::Sprite::Create(tex, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f), "placeholder");
}

// An empty slot means the load is still pending. The callback holds its own share of the slot, so
// it can write there even after the waiting coroutine has ended.
void PreLoadControl::Request(const std::string& fileName, std::shared_ptr<engine::Ref<engine::Sprite>> slot,
                             std::shared_ptr<std::string> nameOut) {
    if (nameOut) *nameOut = fileName;
    const std::string path = std::string(SkinAltaName) + "/" + fileName;
    GameFrame::ResLoadHelper::LoadTexture(path, [slot, path](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        engine::Ref<engine::Sprite> sprite = info ? info->LoadSprite(0.5f, 0.5f) : engine::Ref<engine::Sprite>();
        if (!sprite) {
            CLog::Error("DwPuzzle: 皮肤图片加载失败，使用占位图：" + path);
            // The callback may run after the control was disposed, so the instance is checked
            // before its counter is touched.
            if (HasInstance()) ++I().failedLoads;
            // The slot must receive some sprite even on failure, or the coroutine waiting on it
            // would never go on.
            sprite = Placeholder();
        }
        *slot = sprite;
    });
}

void PreLoadControl::LoadSkinSprite() {
    // Raised before the coroutines start, because each copies the number as its first step and
    // compares against it later.
    ++generation_;
    auto host = GameFrame::UpdateManager::Instance();
    host->StartCoroutine(LoadBgSprites());
    host->StartCoroutine(LoadCupSprite());
}

engine::Routine PreLoadControl::LoadBgSprites() {
    const int generation = I().generation_;
    I().bgSprites.clear();
    const int count = ConfigMgr::Instance().Setting().bgskinNum;
    const int current = SkinControl::I().CurUseBgSkinId();
    // The skin in use is loaded first so that it is ready before the rest: with four skins and
    // number 3 in use the order is 3, 1, 2, 4.
    std::vector<int> order{current};
    for (int k = 1; k <= count; ++k) {
        if (k != current) order.push_back(k);
    }
    for (int k : order) {
        auto bg = std::make_shared<engine::Ref<engine::Sprite>>();
        auto icon = std::make_shared<engine::Ref<engine::Sprite>>();
        auto name = std::make_shared<std::string>();
        Request(PreLoadData::GetBgName(k), bg, name);
        Request(PreLoadData::GetBgIconName(k), icon, nullptr);
        while (!*bg || !*icon) co_await engine::NextFrame{};
        // While this coroutine was suspended the control may have been disposed or a newer load
        // begun; in both cases its sprites are dropped, not stored.
        if (!HasInstance() || I().generation_ != generation) co_return;
        I().bgSprites[GetIndexBySpriteName(*name)] = {*bg, *icon};
    }
}

engine::Routine PreLoadControl::LoadCupSprite() {
    const int generation = I().generation_;
    const int count = ConfigMgr::Instance().Setting().cupSkinNum;
    for (int k = 1; k <= count; ++k) {
        auto frame = std::make_shared<engine::Ref<engine::Sprite>>();
        auto inside = std::make_shared<engine::Ref<engine::Sprite>>();
        auto icon = std::make_shared<engine::Ref<engine::Sprite>>();
        auto name = std::make_shared<std::string>();
        Request(PreLoadData::GetCupFrameName(k), frame, name);
        Request(PreLoadData::GetCupInsideName(k), inside, nullptr);
        Request(PreLoadData::GetCupIconName(k), icon, nullptr);
        while (!*frame || !*inside || !*icon) co_await engine::NextFrame{};
        // The same check after the wait as for the backgrounds; the instance is tested first
        // because generation_ is read through it.
        if (!HasInstance() || I().generation_ != generation) co_return;
        // Stored only once frame, inside and icon are all there, so an entry added here is a
        // complete set.
        I().cupSprites[GetIndexBySpriteName(*name)] = {*frame, *inside, *icon};
    }
}

}  // namespace DwPuzzle
