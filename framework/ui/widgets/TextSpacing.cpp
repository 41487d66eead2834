/*
 * Shifts the label's characters sideways in the finished mesh. ModifyMesh measures the string's
 * lines, LinesOf turns the lengths into ranges of the triangle stream, and the moved corners are
 * written back to the shared vertices. The triangles themselves stay as they were.
 */
#include "framework/ui/widgets/TextSpacing.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace GameFrame {

using engine::UI::UIVertex;
using engine::UI::VertexHelper;

namespace {

// UTF-16 length, as the mesh counts characters.
int Utf16Length(std::u32string_view s) {
    int n = 0;
    for (char32_t c : s) n += c >= 0x10000 ? 2 : 1;
    return n;
}

}  // namespace

std::vector<Line> TextSpacing::LinesOf(const std::vector<int>& pieceLengths) {
    std::vector<Line> lines;
    const size_t n = pieceLengths.size();
    for (size_t i = 0; i < n; ++i) {
        const int start = i == 0 ? 0 : lines.back().EndVertexIndex() + 1;
        const bool last = i == n - 1 && n > 1;
        // Each line but the last also counts its line feed. Lengths 3 and 2 give entries 0 to 23
        // and 24 to 35. A lone line counts one character too many, which the range check in
        // ModifyMesh drops.
        lines.emplace_back(start, pieceLengths[i] + (last ? 0 : 1));
    }
    return lines;
}

void TextSpacing::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    auto label = GetComponent<engine::UI::Text>();
    if (!label) {
        engine::Log::Error("Missing Text component");
        return;
    }
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    std::vector<int> pieces;
    std::u32string piece;
    for (const auto& sc : label->StringCharacters()) {
        // StringCharacters lists a wide character twice; count its code point once here.
        if (sc.markup && sc.ch >= 0x10000) continue;
        if (sc.ch == U'\n') {
            pieces.push_back(Utf16Length(piece));
            piece.clear();
        } else {
            piece.push_back(sc.ch);
        }
    }
    pieces.push_back(Utf16Length(piece));
    const int size = static_cast<int>(stream.size());
    for (const Line& line : LinesOf(pieces)) {
        // Starting six entries in leaves the line's first character in place.
        for (int k = line.StartVertexIndex() + 6; k <= line.EndVertexIndex(); ++k) {
            if (k < 0 || k >= size) continue;
            UIVertex v = stream[k];
            // The integer division gives all six entries of a character the same shift.
            v.position.x += _textSpacing * static_cast<float>((k - line.StartVertexIndex()) / 6);
            stream[k] = v;
            // A quad's six entries name its vertices 0, 1, 2, 2, 3, 0, so entries 3 and 5 are
            // repeats and are skipped. Entry 10 is quad 1, m = 4, and goes to vertex 4 + 3 = 7.
            const int m = k % 6;
            if (m <= 2) {
                vh.SetVertex((k / 6) * 4 + m, v);
            } else if (m == 4) {
                vh.SetVertex((k / 6) * 4 + 3, v);
            }
        }
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::TextSpacing)
