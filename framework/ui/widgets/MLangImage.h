#pragma once
// MLangImage: an image whose sprite is named per language by key (sprite and atlas from the
// key's image data), set when first shown, when its key changes and on every language refresh.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "framework/ui/IUILang.h"

namespace GameFrame {

class MLangImage : public engine::Behaviour, public IUILang {
public:
    MLangImage() = default;
    MLangImage(const MLangImage&) = default;

    void Start() override;

    const std::string& Key() const override { return key_; }
    void SetKey(std::string key) override;
    // Plain storage; nothing here reads it.
    const std::string& Value() const override { return value_; }
    void SetValue(std::string value) override { value_ = std::move(value); }
    void Refresh() override;

    engine::Ref<engine::UI::Image> Target();

    bool autoSetSize = true;

    REFLECT(MLangImage, "GameFrame.MLangImage", void,
            FIELD_NAMED(key_, "key"), FIELD(autoSetSize))

private:
    // Loads the key's sprite unless the image or the atlas name is missing.
    void ApplyImageData();

    std::string key_;
    std::string value_;
    engine::Ref<engine::UI::Image> target_;
};

}  // namespace GameFrame
