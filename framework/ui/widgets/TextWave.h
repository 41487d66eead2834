#pragma once
// TextWave: records the text label's vertices on the first mesh build of its life, measures
// the text's horizontal extent and prepares `count` bands of equal width over it (count from
// InitStr). It leaves the mesh as the label made it; the inherited gradient settings have no
// effect.
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"

namespace GameFrame {

class TextWave : public TextVerticalGradientTwoColor {
public:
    TextWave() = default;
    TextWave(const TextWave&) = default;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;
    // count = the number of 16-bit characters of str.
    void InitStr(const std::string& str);

    int bandCount() const { return count; }
    float left() const { return leftValue; }
    float right() const { return rightValue; }
    float bandWidth() const { return splitLength; }
    const std::vector<engine::UI::UIVertex>& captured() const { return vertexs; }
    const std::vector<std::vector<engine::UI::UIVertex>>& bands() const { return vertexGroup; }
    const std::vector<std::vector<int>>& bandIndices() const { return dirList; }

    REFLECT(TextWave, "GameFrame.TextWave", TextVerticalGradientTwoColor)

private:
    std::vector<engine::UI::UIVertex> vertexs;
    std::vector<std::vector<engine::UI::UIVertex>> vertexGroup;
    int count = 0;
    float leftValue = 0.0f;
    float rightValue = 0.0f;
    float splitLength = 0.0f;
    std::vector<std::vector<int>> dirList;
};

}  // namespace GameFrame
