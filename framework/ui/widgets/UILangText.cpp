#include "framework/ui/widgets/UILangText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/ui/widgets/UILangSource.h"

namespace GameFrame {

void UILangText::Awake() {
    // A key set by the view is in place before the label wakes; one added by code comes later.
    // A component switched off before it wakes leaves the label to the code that fills it.
    if (enabled() && !key_.empty()) SetValue(UILangSource::Get(key_));
}

void UILangText::Start() {
    textTarget_ = GetComponent<engine::UI::Text>();
    SetValue(UILangSource::Get(key_));
}

void UILangText::SetKey(std::string key) {
    if (key == key_) return;
    key_ = std::move(key);
    SetValue(UILangSource::Get(key_));
}

const std::string& UILangText::Value() const {
    static const std::string empty;
    return textTarget_ ? textTarget_->text() : empty;
}

void UILangText::SetValue(std::string value) {
    if (auto label = Target()) label->SetText(std::move(value));
}

void UILangText::Refresh() { SetValue(UILangSource::Get(key_)); }

engine::Ref<engine::UI::Text> UILangText::Target() {
    if (!textTarget_) textTarget_ = GetComponent<engine::UI::Text>();
    return textTarget_;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::UILangText)
