#pragma once
// Text3D: a line of text standing in the 3D scene (the numbers on the balls, the launch count,
// captions of the table's buttons). It keeps a small world-space canvas child with one label,
// turned each frame to face the main camera; a copy of its object carries its text along.
//
//   auto t = go->AddComponent<Text3D>();
//   t->SetText("x07");
//   t->SetColor(Color::yellow());
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Proj_pemto {

class Text3D : public engine::Behaviour {
public:
    // World height of one line of text at fontSize 100.
    static constexpr float kWorldPerHundred = 1.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    engine::Color color() const { return color_; }
    void SetColor(const engine::Color& value);
    // The label drawn (made on first use).
    engine::Ref<engine::UI::Text> Label();

    void LateUpdate() override;

private:
    std::string text_;
    int fontSize_ = 100;
    engine::Color color_ = engine::Color::white();
    engine::Ref<engine::Transform> canvas_;  // the canvas child as last found (a copy finds its own)
};

}  // namespace Proj_pemto
