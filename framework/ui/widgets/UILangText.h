#pragma once
// UILangText: a text label filled from the language by key, when it wakes (so the window's code
// that reads the label as its view is built sees the device language), when first shown, when
// its key changes and on every language refresh.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/ui/IUILang.h"

namespace GameFrame {

class UILangText : public engine::Behaviour, public IUILang {
public:
    UILangText() = default;
    UILangText(const UILangText&) = default;

    void Awake() override;
    void Start() override;

    const std::string& Key() const override { return key_; }
    // A different key shows its text at once; the current key changes nothing.
    void SetKey(std::string key) override;
    // The label's text; "" without a label.
    const std::string& Value() const override;
    void SetValue(std::string value) override;
    void Refresh() override;

    REFLECT(UILangText, "GameFrame.UILangText", void,
            FIELD_NAMED(key_, "key"))

private:
    engine::Ref<engine::UI::Text> Target();

    std::string key_;
    engine::Ref<engine::UI::Text> textTarget_;
};

}  // namespace GameFrame
