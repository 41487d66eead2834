#pragma once
// RichLangText: UILangText for a label whose language text carries rich-text markup.
#include "engine/reflect/Reflect.h"
#include "framework/ui/widgets/UILangText.h"

namespace GameFrame {

class RichLangText : public UILangText {
public:
    RichLangText() = default;
    RichLangText(const RichLangText&) = default;

    REFLECT(RichLangText, "GameFrame.RichLangText", UILangText)
};

}  // namespace GameFrame
