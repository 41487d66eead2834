#pragma once
// Dropdown: a control that shows one of a list of options and lets the player pick another.
// The chosen index is `value`; picking, or setting it, raises onValueChanged with the new index.
// Headless there is no pop-up list: code and tests pick with SetValue, and the caption label
// (and caption image) show the chosen option.
//
//   dropdown->options = {{"English"}, {"中文"}};
//   dropdown->onValueChanged += [](int index) { SetLanguage(index); };
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::UI {

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown&) = default;

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; onValueChanged when the index changes.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Shows the chosen option in the caption.
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void RemapReferences(const CloneMap& map) override;

    REFLECT(Dropdown, "engine.UI.Dropdown", Selectable)

protected:
    void OnEnable() override { RefreshShownValue(); }

private:
    void Set(int index, bool sendCallback);

    int value_ = 0;
};

}  // namespace engine::UI
