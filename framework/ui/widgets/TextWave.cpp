/*
 * Takes a one-time snapshot of the label's mesh and sets up empty bands across its width. InitStr
 * has to run before the first build with vertices, because the band count is read only then.
 */
#include "framework/ui/widgets/TextWave.h"

namespace GameFrame {

using engine::UI::UIVertex;
using engine::UI::VertexHelper;

void TextWave::InitStr(const std::string& str) {
    int n = 0;
    for (size_t i = 0; i < str.size();) {
        auto b = static_cast<unsigned char>(str[i]);
        // The lead byte gives the UTF-8 length; an unexpected byte counts as one character.
        // Characters of 1, 2 and 4 bytes add 1 + 1 + 2 = 4.
        const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        n += len == 4 ? 2 : 1;
        i += static_cast<size_t>(len);
    }
    count = n;
}

void TextWave::ModifyMesh(VertexHelper& vh) {
    // A filled vertexs marks the snapshot as taken, so later builds return here.
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0 || !vertexs.empty()) return;
    vertexs.clear();
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        UIVertex v = vh.GetVertex(i);
        vertexs.push_back(v);
        if (v.position.x < leftValue) leftValue = v.position.x;
        if (v.position.x > rightValue) rightValue = v.position.x;
    }
    // No bands without InitStr: the band width stays 0 rather than not being a number.
    splitLength = count > 0 ? (rightValue - leftValue) / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i) {
        vertexGroup.emplace_back();
        dirList.emplace_back();
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::TextWave)
