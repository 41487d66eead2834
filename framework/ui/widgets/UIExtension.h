#pragma once
// UIExtension: how windows wire their controls and dress their images. Pointer binders go
// through EventListener / DragEventListener; they add no sound, guard or press animation.
//
//   UIExtension::AddClick(btnClose, [this] { CloseSelf(); });
//   UIExtension::AddClick<int>(cell, [this](int i) { Pick(i); }, index);
//   UIExtension::SetSprite(icon, "coin", "PublickIcon", true);
#include <any>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIObject.h"

namespace GameFrame {

// The argument fixed at binding time, then the live pointer event data.
using PointerDataArgDelegate = std::function<void(std::any, engine::UI::PointerEventData&)>;

class UIExtension {
public:
    UIExtension() = delete;

    // Pointer binders on a scene object: each replaces its slot's earlier binding.
    static void AddClick(const engine::Ref<engine::GameObject>& go, std::function<void()> action);
    template <class A>
    static void AddClick(const engine::Ref<engine::GameObject>& go, std::type_identity_t<std::function<void(A)>> action,
                         A arg1) {
        AddClick(go, std::function<void()>([action = std::move(action), arg1] {
                     if (action) action(arg1);
                 }));
    }
    template <class A, class B>
    static void AddClick(const engine::Ref<engine::GameObject>& go,
                         std::type_identity_t<std::function<void(A, B)>> action, A arg1, B arg2) {
        AddClick(go, std::function<void()>([action = std::move(action), arg1, arg2] {
                     if (action) action(arg1, arg2);
                 }));
    }
    static void AddClick(const engine::Ref<engine::GameObject>& go, PointerDataArgDelegate action, std::any arg);
    static void AddEnter(const engine::Ref<engine::GameObject>& go, std::function<void()> action);
    static void AddExit(const engine::Ref<engine::GameObject>& go, std::function<void()> action);
    static void AddDown(const engine::Ref<engine::GameObject>& go, std::function<void()> action);
    static void AddUp(const engine::Ref<engine::GameObject>& go, std::function<void()> action);
    static void AddDragEnd(const engine::Ref<engine::GameObject>& go, std::function<void()> action);

    // A button's own click event: appended after its existing listeners.
    static void AddClick(const engine::Ref<engine::UI::Button>& button, std::function<void()> action);

    // The component forms act on the component's object.
    template <class T>
        requires std::derived_from<T, engine::Component>
    static void AddClick(const engine::Ref<T>& target, std::function<void()> action) {
        if constexpr (std::derived_from<T, engine::UI::Button>) {
            AddClick(engine::Ref<engine::UI::Button>(target), std::move(action));
        } else {
            AddClick(ObjectOf(target), std::move(action));
        }
    }
    template <class A, class T>
        requires std::derived_from<T, engine::Component>
    static void AddClick(const engine::Ref<T>& target, std::type_identity_t<std::function<void(A)>> action, A arg1) {
        AddClick<A>(ObjectOf(target), std::move(action), std::move(arg1));
    }
    template <class A, class B, class T>
        requires std::derived_from<T, engine::Component>
    static void AddClick(const engine::Ref<T>& target, std::type_identity_t<std::function<void(A, B)>> action, A arg1,
                         B arg2) {
        AddClick<A, B>(ObjectOf(target), std::move(action), std::move(arg1), std::move(arg2));
    }
    template <class T>
        requires std::derived_from<T, engine::Component>
    static void AddClick(const engine::Ref<T>& target, PointerDataArgDelegate action, std::any arg) {
        AddClick(ObjectOf(target), std::move(action), std::move(arg));
    }
    template <class T>
        requires std::derived_from<T, engine::Component>
    static void AddEnter(const engine::Ref<T>& target, std::function<void()> action) {
        AddEnter(ObjectOf(target), std::move(action));
    }
    template <class T>
        requires std::derived_from<T, engine::Component>
    static void AddExit(const engine::Ref<T>& target, std::function<void()> action) {
        AddExit(ObjectOf(target), std::move(action));
    }

    // Value-changed binders: appended to the control's event.
    static void AddChange(const engine::Ref<engine::UI::Toggle>& toggle,
                          std::function<void(bool, engine::Ref<engine::UI::Toggle>)> action);
    static void AddChange(const engine::Ref<engine::UI::ScrollRect>& scroll, std::function<void(engine::Vector2)> action);
    static void AddChange(const engine::Ref<engine::UI::Slider>& slider, std::function<void(float)> action);
    static void AddChange(const engine::Ref<engine::UI::InputField>& input, std::function<void(std::string)> action);
    static void AddChange(const engine::Ref<engine::UI::Dropdown>& dropdown, std::function<void(int)> action);

    // Picture setters: return at once, finish when the load completes; a gone target is left alone.
    static void SetSprite(const engine::Ref<engine::UI::Image>& image, std::string spriteName, std::string uiAtlas,
                          bool autoSetSize);
    static void SetTexturesSprite(const engine::Ref<engine::UI::Image>& image, std::string name, bool autoSetSize);
    // A 2D sprite renderer from an atlas; the fallback atlas is "PublickBK" (sprite "Default"), the size flag is ignored.
    static void SetSpriteImage(const engine::Ref<engine::SpriteRenderer>& renderer, std::string spriteName,
                               std::string uiAtlas, bool autoSetSize);
    // A label without a font gets the default font; one that has a font is left alone.
    static void SetDefultFont(const engine::Ref<engine::UI::Text>& label);
    // The default font "Font/SIMHEI" from the packaged resources; empty when it is not packaged.
    static engine::Ref<engine::Font> defaultFont();
    static void SetTextures(const engine::Ref<engine::UI::RawImage>& image, std::string imgName);
    static engine::Task<> SetTexturesAwait(engine::Ref<engine::UI::RawImage> image, std::string imgName);

    // Shared effect materials; "off" is the graphic's default material.
    static void SetGray(const engine::Ref<engine::UI::Image>& image, bool gray);
    static void SetGray(const engine::Ref<engine::GameObject>& go, bool gray);
    static void SetGray(const engine::Ref<engine::UI::Button>& button, bool gray);
    static void SetGrayByUIMark(const engine::Ref<engine::UI::Image>& image, bool gray);
    static void SetGrayByUIMark(const engine::Ref<engine::GameObject>& go, bool gray);
    static void SetGrayButton(const engine::Ref<engine::UI::Button>& button, bool gray);
    static void SetLight(const engine::Ref<engine::UI::Image>& image, bool on, float bright = 1.5f);
    static void SetLight(const engine::Ref<engine::UI::Button>& button, bool on);
    static void Setflash(const engine::Ref<engine::UI::Image>& image, bool on);
    static void Setflash(const engine::Ref<engine::UI::Button>& button, bool on);
    static void CloseAllLight(const engine::Ref<engine::UI::Image>& image);

    static void SetAlpha(const engine::Ref<engine::UI::Graphic>& graphic, float alpha);
    // Presses on pixels whose alpha is below 0.3 miss the button.
    static void AlphaUnClick(const engine::Ref<engine::UI::Button>& button);

    // Disposes each cell in order, then empties the list.
    template <class T>
        requires std::derived_from<T, UIObject>
    static void Dispose(std::vector<std::shared_ptr<T>>& cells) {
        for (auto& cell : cells) {
            if (cell) cell->Dispose();
        }
        cells.clear();
    }
    static std::vector<engine::Ref<engine::Transform>> GetChildrenTransform(const engine::Ref<engine::GameObject>& go);
    // Screen points of the corners around the rectangle's pivot: top-left, bottom-left,
    // top-right, bottom-right.
    static std::array<engine::Vector2, 4> GetRect4ScreenPointPoint(const engine::Ref<engine::RectTransform>& rect);

    // The cached materials, loaded from the packaged resources on first use.
    static engine::Ref<engine::Material> grayMaterial();
    static engine::Ref<engine::Material> markGrayMaterial();
    static engine::Ref<engine::Material> lightMaterial();
    static engine::Ref<engine::Material> flashMaterial();
    // Forgets the cached materials (between tests).
    static void Reset();

private:
    template <class T>
    static engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<T>& component) {
        return component ? component->gameObject() : engine::Ref<engine::GameObject>();
    }
    static engine::Task<> SetSpriteAsync(engine::Ref<engine::UI::Image> image, std::string spriteName,
                                         std::string uiAtlas, bool autoSetSize);
    static engine::Task<> SetSpriteImageAsync(engine::Ref<engine::SpriteRenderer> renderer, std::string spriteName,
                                              std::string uiAtlas);
    static engine::Task<> SetTexturesSpriteAsync(engine::Ref<engine::UI::Image> image, std::string name,
                                                 bool autoSetSize);
    static void SetImagesOf(const engine::Ref<engine::UI::Button>& button,
                            const std::function<void(const engine::Ref<engine::UI::Image>&)>& apply);
};

}  // namespace GameFrame
