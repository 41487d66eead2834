#pragma once
// Small shared operations of the water-sort game: vibration and sound shortcuts, the video
// button table, picture margins, colour lookups, coordinate conversions, list texts, file-name
// numbering and the rotation of a colour list.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture2D.h"
#include "sdk/widgets/VideoBtnData.h"

namespace DwPuzzle {

class UtilityHelper {
public:
    static void PlayVibrative();
    static void PlayAudio(int index);
    static void StopAudio();
    static void InitVideoBtnData(std::map<int32_t, GameFrame::VideoBtnData>& out);
    // A readable copy of the picture's texture (the engine's textures are readable already).
    static engine::Ref<engine::Texture2D> TextureToTexture2D(const engine::Ref<engine::Texture2D>& texture);
    // (bottom gap, top gap): transparent margins of the middle column, in the rectangle's units.
    static std::pair<float, float> GetImgVirEmptyGap(const engine::Ref<engine::UI::Image>& image);
    static engine::Vector2 GetLowestPoint(const engine::Ref<engine::UI::Image>& image);
    static engine::Vector2 WorldPosToUIPos(const engine::Vector3& worldPos, const engine::Ref<engine::RectTransform>& parentRect);
    static std::array<engine::Vector3, 4> GetRectCorWordPos(const engine::Ref<engine::RectTransform>& rectTransform);
    static std::string MainFunUI_Level();
    static std::string MainFunUI_ChallengeLevel();
};

namespace UtilityConst {
engine::Color NameToColor(int colorId);
int ColorToID(const engine::Color& color);
}  // namespace UtilityConst

class ExtesionMethod {
public:
    template <class T>
    static std::string ListToStrBy_(const std::vector<T>& list, const std::string& splitStr) {
        std::string out;
        std::vector<T> seen;
        for (const T& v : list) {
            bool dup = false;
            for (const T& s : seen) dup = dup || s == v;
            if (dup) continue;
            seen.push_back(v);
            if (!out.empty() || seen.size() > 1) out += splitStr;
            out += ToText(v);
        }
        return out;
    }
    static std::vector<int> Str_ToList(const std::string& str, const std::string& splitStr);
    static std::string GetPathNameStr(int num);
    // Rotates the first (length - len) entries left by num; the last len entries stay.
    static void AdjuestStrSort(std::vector<std::string>& strs, int num, int len);

private:
    static std::string ToText(int v) { return std::to_string(v); }
    static std::string ToText(const std::string& v) { return v; }
};

}  // namespace DwPuzzle
