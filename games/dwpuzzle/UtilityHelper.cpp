/*
 * Gathers stateless helpers that mostly turn configuration rows, textures and texts into values
 * other code can use. Lookups go to ConfigMgr on each call and nothing is cached here. Missing
 * input generally gives a neutral result, such as white, a default vector or the text key itself,
 * so callers have to allow for those values.
 */
#include "games/dwpuzzle/UtilityHelper.h"

#include <cmath>

#include "engine/cs/Color.h"
#include "engine/cs/Parse.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "sdk/bridge/SDKToolManager.h"

namespace DwPuzzle {

using GameFrame::CLog;

// Strength and type come from LevelControl at the time of the call; any switch value other than 1
// means no vibration.
void UtilityHelper::PlayVibrative() {
    CLog::LogByColor(engine::Color::green(), "震动开关：", GameFrame::GlobalData::Vibration());
    if (GameFrame::GlobalData::Vibration() != 1) return;
    auto& level = LevelControl::I();
    GameFrame::SDKToolManager::VibrateStatic(static_cast<int64_t>(level.vibrativeT), level.vibrativeType);
}

void UtilityHelper::PlayAudio(int index) {
    GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {index});
}

void UtilityHelper::StopAudio() { GameFrame::UIAudioManager::Instance().StopParallelNode(2); }

// Rebuilds the whole map and drops what it held. Entries are keyed by the row's own id rather than
// the table key, so of two rows with the same id the later one stays.
void UtilityHelper::InitVideoBtnData(std::map<int32_t, GameFrame::VideoBtnData>& out) {
    out.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicVideoBtn) {
        if (!row) continue;
        GameFrame::VideoBtnData data;
        data.id = row->id;
        data.ReportLable = row->ReportLable;
        data.showType = static_cast<GameFrame::BtnShowType>(row->showType);
        data.videFlag = static_cast<GameFrame::VideFlag>(row->VideFlag);
        data.Video_param1 = row->videoParam1;
        data.Video_param2 = row->videoParam2;
        data.AudioId = row->AudioId;
        out[data.id] = data;
    }
}

// Pixel changes to the result leave the source texture alone. A null texture gives a null result.
engine::Ref<engine::Texture2D> UtilityHelper::TextureToTexture2D(const engine::Ref<engine::Texture2D>& texture) {
    if (!texture) return {};
    auto copy = engine::Texture2D::Create(texture->width(), texture->height(), true, texture->name());
    copy->SetPixels32(texture->GetPixels32());
    return copy;
}

// Scans the middle column for fully opaque pixels, with row 0 at the bottom. For a texture 100
// high in a rectangle 200 high, one row is 2 units; opaque rows 10 to 89 give a bottom gap of 2 *
// 10 = 20 and a top gap of 2 * (100 - 1 - 89) = 20. Transparent rows between the first and last
// opaque ones do not count.
std::pair<float, float> UtilityHelper::GetImgVirEmptyGap(const engine::Ref<engine::UI::Image>& image) {
    if (!image) return {0.0f, 0.0f};
    const float rectHeight = image->rectTransform() ? image->rectTransform()->rect().height : 0.0f;
    engine::Ref<engine::Sprite> sprite = image->sprite();
    engine::Ref<engine::Texture2D> tex = sprite ? TextureToTexture2D(sprite->texture()) : engine::Ref<engine::Texture2D>();
    // A plain rectangle (no picture) has no transparent margins.
    if (!tex || tex->height() <= 0) return {0.0f, 0.0f};
    const int x = tex->width() / 2;
    const float unit = rectHeight / static_cast<float>(tex->height());
    int first = -1;
    int last = -1;
    for (int y = 0; y < tex->height(); ++y) {
        if (tex->GetPixel32(x, y).a == 255) {
            if (first < 0) first = y;
            last = y;
        }
    }
    // With no opaque pixel in the column, the full height is reported as the top gap.
    if (first < 0) return {0.0f, rectHeight};
    // The last opaque row is counted as opaque, so a fully opaque picture has no top gap.
    return {unit * static_cast<float>(first), unit * static_cast<float>(tex->height() - 1 - last)};
}

// Finds the first row from the bottom whose middle pixel is not fully transparent, a looser test
// than the alpha of 255 in GetImgVirEmptyGap. The point is scaled to the rectangle and measured
// from the texture's pixel (0, 0): in a 64 by 128 texture shown at 32 by 64, a hit in row 10 gives
// (16, 5). An empty column gives a default vector.
engine::Vector2 UtilityHelper::GetLowestPoint(const engine::Ref<engine::UI::Image>& image) {
    if (!image || !image->sprite()) return {};
    auto tex = TextureToTexture2D(image->sprite()->texture());
    if (!tex || tex->height() <= 0 || tex->width() <= 0) return {};
    const auto r = image->rectTransform()->rect();
    for (int y = 0; y < tex->height(); ++y) {
        if (tex->GetPixel32(tex->width() / 2, y).a > 0)
            return {r.width / tex->width() * static_cast<float>(tex->width() / 2), r.height / tex->height() * y};
    }
    return {};
}

// Goes through screen space: world to screen first, then screen to the parent's local coordinates.
// Without a parent the result is a default vector.
engine::Vector2 UtilityHelper::WorldPosToUIPos(const engine::Vector3& worldPos,
                                               const engine::Ref<engine::RectTransform>& parentRect) {
    engine::Vector2 local;
    if (!parentRect) return local;
    engine::Vector2 screen = engine::UI::RectTransformUtility::WorldToScreenPoint(worldPos);
    engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, screen, local);
    return local;
}

std::array<engine::Vector3, 4> UtilityHelper::GetRectCorWordPos(const engine::Ref<engine::RectTransform>& rectTransform) {
    std::array<engine::Vector3, 4> corners{};
    if (rectTransform) rectTransform->GetWorldCorners(corners.data());
    return corners;
}

std::string UtilityHelper::MainFunUI_Level() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get("MainFunUI_Level") : "MainFunUI_Level";
}

// The {0} is added whether or not the language module exists, so the result is a pattern with a
// place for a value, not a finished text.
std::string UtilityHelper::MainFunUI_ChallengeLevel() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return (lang ? lang->Get("ChallengeLevelUI_Title") : std::string("ChallengeLevelUI_Title")) + "{0}";
}

namespace UtilityConst {

// An unknown id, an empty row and a colour text that cannot be parsed all give white, so white
// does not prove that the id exists.
engine::Color NameToColor(int colorId) {
    auto& dic = ConfigMgr::Instance().dicWaterColor;
    auto it = dic.find(colorId);
    if (it == dic.end() || !it->second) return engine::Color::white();
    float r = 1, g = 1, b = 1, a = 1;
    if (!engine::cs::TryParseHtmlColor(it->second->colorName, r, g, b, a)) return engine::Color::white();
    return engine::Color(r, g, b, a);
}

// Compares texts, not colour values, so a row matches only if its colorName is written exactly as
// ToHtmlStringRGB writes it after the #. Alpha plays no part. No match gives 0.
int ColorToID(const engine::Color& color) {
    const std::string text = "#" + engine::cs::ToHtmlStringRGB(color.r, color.g, color.b);
    for (const auto& [id, row] : ConfigMgr::Instance().dicWaterColor) {
        if (row && row->colorName == text) return row->id;
    }
    return 0;
}

}  // namespace UtilityConst

// Each piece yields one entry, even an empty one, so "4_7_" gives three entries. ListToStrBy_
// writes such texts but drops duplicates, so a list of 1, 1, 2 comes back as 1, 2.
std::vector<int> ExtesionMethod::Str_ToList(const std::string& str, const std::string& splitStr) {
    std::vector<int> out;
    if (str.empty()) return out;
    // An empty separator must be replaced: it would be found at every start position, and the loop
    // would never move on.
    const std::string sep = splitStr.empty() ? "_" : splitStr;
    size_t start = 0;
    while (true) {
        size_t end = str.find(sep, start);
        std::string piece = str.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int32_t value = 0;
        engine::cs::TryParseInt(piece, value);
        out.push_back(value);
        if (end == std::string::npos) break;
        start = end + sep.size();
    }
    return out;
}

// Pads single digits to two places: 7 gives "07", while 12 and 100 stay as they are.
std::string ExtesionMethod::GetPathNameStr(int num) {
    if (num > 9) return std::to_string(num);
    return "0" + std::to_string(num);
}

void ExtesionMethod::AdjuestStrSort(std::vector<std::string>& strs, int num, int len) {
    CLog::LogByColor(engine::Color::green(), "循环系数：", num);
    const int filled = static_cast<int>(strs.size()) - len;
    // A row without filled entries (or a bad count) has nothing to rotate.
    if (filled <= 0 || len < 0) return;
    // Brings any num, negative ones included, into 0 to filled - 1. With 4 filled entries, 5
    // becomes 1, and a, b, c, d turns into b, c, d, a; -1 becomes 3 and gives d, a, b, c.
    const int shift = ((num % filled) + filled) % filled;
    // The copy is needed because writing in place would overwrite entries that are still to be
    // read.
    std::vector<std::string> head(strs.begin(), strs.begin() + filled);
    for (int i = 0; i < filled; ++i) strs[i] = head[(shift + i) % filled];
}

}  // namespace DwPuzzle
