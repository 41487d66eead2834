#pragma once
// TextSpacing: widens the letter spacing of the text label on its object: within each line of
// the string (split at line feeds), every character after the first moves right by
// _textSpacing per character. Relies on the label's mesh having one quad per character of the
// string, markup and line feeds included.
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/ui/BaseMeshEffect.h"

namespace GameFrame {

// One line's stretch of the triangle stream (six entries per character).
class Line {
public:
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + length * 6 - 1),
          _vertexCount(length * 6) {}

    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
};

class TextSpacing : public engine::UI::BaseMeshEffect {
public:
    TextSpacing() = default;
    TextSpacing(const TextSpacing&) = default;

    float _textSpacing = 1.0f;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;
    // The lines of a string: the line feed's quad belongs to the line it ends.
    static std::vector<Line> LinesOf(const std::vector<int>& pieceLengths);

    REFLECT(TextSpacing, "GameFrame.TextSpacing", void, FIELD(_textSpacing))
};

}  // namespace GameFrame
