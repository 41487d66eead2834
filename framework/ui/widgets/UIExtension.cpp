/*
 * Connects callbacks to UI controls and changes how graphics look: sprites, textures, materials,
 * alpha and font. Binders on scene objects assign one slot of a listener, while binders on
 * controls append to the control's own event. Picture setters start a coroutine and drop its task;
 * the coroutine checks its target again after the load. The effect setters draw on one
 * process-wide cache of materials, so graphics with the same effect share one material object.
 * Empty targets are accepted throughout and skipped.
 */
#include "framework/ui/widgets/UIExtension.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Shadow.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/widgets/DragEventListener.h"
#include "framework/ui/widgets/EventListener.h"

namespace GameFrame {

using engine::Ref;
using engine::UI::Button;
using engine::UI::Image;
using engine::UI::PointerEventData;

namespace {

// One slot for each shared resource. An empty slot means not loaded yet, or that the last attempt
// found nothing.
struct MaterialCache {
    Ref<engine::Material> gray;
    Ref<engine::Material> markGray;
    Ref<engine::Material> light;
    Ref<engine::Material> flash;
    Ref<engine::Font> font;
};

// Built on first use and returned by reference, because Cached and defaultFont fill the slots in
// place.
MaterialCache& Cache() {
    static MaterialCache cache;
    return cache;
}

// An unresolved path leaves the slot empty, so the next use tries again.
Ref<engine::Material> Cached(Ref<engine::Material>& slot, std::string_view path) {
    // The first successful load fills the slot and later calls return that same object, so a
    // property set on it through one graphic shows on the others that use it.
    if (!slot) slot = engine::Resources::Load<engine::Material>(path);
    return slot;
}

// Adapts a callback without arguments to the listener's signature. The emptiness test runs at
// event time, so binding an empty action still replaces the earlier one and leaves a handler that
// does nothing.
EventListener::PointerDataDelegate Ignoring(std::function<void()> action) {
    return EventListener::PointerDataDelegate([action = std::move(action)](PointerEventData&) {
        if (action) action();
    });
}

// An empty material is a real value here: it puts the graphic back on its default material. Only
// an empty graphic is skipped, which lets callers pass on a component lookup unchecked.
void SetMaterial(const Ref<engine::UI::Graphic>& graphic, const Ref<engine::Material>& material) {
    if (graphic) graphic->material = material;
}

}  // namespace

void UIExtension::AddClick(const Ref<engine::GameObject>& go, std::function<void()> action) {
    if (auto listener = EventListener::Get(go)) listener->onClick = Ignoring(std::move(action));
}

void UIExtension::AddClick(const Ref<engine::GameObject>& go, PointerDataArgDelegate action, std::any arg) {
    auto listener = EventListener::Get(go);
    if (!listener) return;
    listener->onClick = EventListener::PointerDataDelegate(
        [action = std::move(action), arg = std::move(arg)](PointerEventData& eventData) {
            // The delegate takes the argument by value, so each click hands it a fresh copy of the
            // bound one; changes made by the handler do not reach the next click.
            if (action) action(arg, eventData);
        });
}

void UIExtension::AddEnter(const Ref<engine::GameObject>& go, std::function<void()> action) {
    if (auto listener = EventListener::Get(go)) listener->onEnter = Ignoring(std::move(action));
}

void UIExtension::AddExit(const Ref<engine::GameObject>& go, std::function<void()> action) {
    if (auto listener = EventListener::Get(go)) listener->onExit = Ignoring(std::move(action));
}

void UIExtension::AddDown(const Ref<engine::GameObject>& go, std::function<void()> action) {
    if (auto listener = EventListener::Get(go)) listener->onDown = Ignoring(std::move(action));
}

void UIExtension::AddUp(const Ref<engine::GameObject>& go, std::function<void()> action) {
    if (auto listener = EventListener::Get(go)) listener->onUp = Ignoring(std::move(action));
}

void UIExtension::AddDragEnd(const Ref<engine::GameObject>& go, std::function<void()> action) {
    // Dragging has its own listener type, whose Get also takes an argument; nothing is bound to it
    // here, hence the empty any.
    if (auto listener = DragEventListener::Get(go, std::any())) listener->onEndDrag = Ignoring(std::move(action));
}

void UIExtension::AddClick(const Ref<Button>& button, std::function<void()> action) {
    // Unlike the object form, an empty action adds nothing and leaves the existing listeners as
    // they were. Binding the same action twice makes it run twice per click.
    if (!button || !action) return;
    button->onClick += [action = std::move(action)] { action(); };
}

void UIExtension::AddChange(const Ref<engine::UI::Toggle>& toggle,
                            std::function<void(bool, Ref<engine::UI::Toggle>)> action) {
    if (!toggle || !action) return;
    // The toggle's own event holds this handler: a held reference would keep the toggle alive.
    auto* raw = toggle.get();
    toggle->onValueChanged += [action = std::move(action), raw](bool isOn) {
        // The handler lives in the toggle's own event, so the pointer is valid while that event is
        // firing. SelfRef turns it back into a Ref that the action may keep.
        action(isOn, raw->SelfRef<engine::UI::Toggle>());
    };
}

void UIExtension::AddChange(const Ref<engine::UI::Dropdown>& dropdown, std::function<void(int)> action) {
    if (!dropdown || !action) return;
    dropdown->onValueChanged += std::move(action);
}

void UIExtension::AddChange(const Ref<engine::UI::ScrollRect>& scroll, std::function<void(engine::Vector2)> action) {
    if (!scroll || !action) return;
    // The event passes a const reference; the wrapper gives the action its own copy of the
    // position.
    scroll->onValueChanged += [action = std::move(action)](const engine::Vector2& position) { action(position); };
}

void UIExtension::AddChange(const Ref<engine::UI::Slider>& slider, std::function<void(float)> action) {
    if (!slider || !action) return;
    slider->onValueChanged += [action = std::move(action)](float value) { action(value); };
}

void UIExtension::AddChange(const Ref<engine::UI::InputField>& input, std::function<void(std::string)> action) {
    if (!input || !action) return;
    input->onValueChanged += [action = std::move(action)](const std::string& text) { action(text); };
}

void UIExtension::SetSprite(const Ref<Image>& image, std::string spriteName, std::string uiAtlas, bool autoSetSize) {
    static_cast<void>(SetSpriteAsync(image, std::move(spriteName), std::move(uiAtlas), autoSetSize));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's strings could dangle once it suspends at the load.
engine::Task<> UIExtension::SetSpriteAsync(Ref<Image> image, std::string spriteName, std::string uiAtlas,
                                           bool autoSetSize) {
    if (!image) co_return;
    auto module = GameFrameEntry::GetModule<AssetbundleModule>();
    if (!module) co_return;
    Ref<engine::SpriteAtlas> atlas = co_await module->LoadSpriteAtlas(uiAtlas);
    // The image is tested a second time because it may have gone while the atlas was loading.
    // Without an atlas the current picture stays.
    if (!image || !atlas) co_return;
    image->SetSprite(atlas->GetSprite(spriteName));
    if (!image->sprite() && uiAtlas == "PublickIcon") image->SetSprite(atlas->GetSprite("Default"));
    // Must follow the sprite assignment, as the native size is taken from the sprite now on the
    // image.
    if (autoSetSize) image->SetNativeSize();
}

void UIExtension::SetSpriteImage(const Ref<engine::SpriteRenderer>& renderer, std::string spriteName,
                                 std::string uiAtlas, bool) {
    static_cast<void>(SetSpriteImageAsync(renderer, std::move(spriteName), std::move(uiAtlas)));
}

engine::Task<> UIExtension::SetSpriteImageAsync(Ref<engine::SpriteRenderer> renderer, std::string spriteName,
                                                std::string uiAtlas) {
    if (!renderer) co_return;
    auto module = GameFrameEntry::GetModule<AssetbundleModule>();
    if (!module) co_return;
    Ref<engine::SpriteAtlas> atlas = co_await module->LoadSpriteAtlas(uiAtlas);
    // Same second check as for images: the renderer may have gone during the load, and without an
    // atlas its sprite is left as it was.
    if (!renderer || !atlas) co_return;
    renderer->sprite = atlas->GetSprite(spriteName);
    if (!renderer->sprite && uiAtlas == "PublickBK") renderer->sprite = atlas->GetSprite("Default");
}

// Tries three sources in order: the cached slot, a font already registered under the path, then
// the packaged description. A failure is not remembered, so each later call looks again and logs
// again.
Ref<engine::Font> UIExtension::defaultFont() {
    auto& slot = Cache().font;
    if (slot) return slot;
    static constexpr const char* kPath = "Font/SIMHEI";
    if (auto registered = engine::Font::Find(kPath)) return slot = registered;
    auto description = engine::Resources::Load<engine::TextAsset>(kPath);
    if (!description) {
        CLog::Error("默认字体未打包: Font/SIMHEI");
        return {};
    }
    slot = engine::Font::FromDescription(kPath, description->text(),
                                         engine::Paths::streamingAssetsPath() + "/" + engine::Resources::kFolder);
    // Registering under the same path lets the Find above return this font after Reset has emptied
    // the slot, instead of building it again.
    engine::Font::Register(slot);
    return slot;
}

void UIExtension::SetDefultFont(const Ref<engine::UI::Text>& label) {
    // The label holds a font name, not a font object, so an empty string is what marks it as
    // having none.
    if (!label || !label->font.empty()) return;
    if (auto font = defaultFont()) {
        label->font = font->name();
        // The font was assigned as a plain field, so the label is told explicitly to rebuild its
        // mesh.
        label->SetVerticesDirty();
    }
}

void UIExtension::SetTexturesSprite(const Ref<Image>& image, std::string name, bool autoSetSize) {
    static_cast<void>(SetTexturesSpriteAsync(image, std::move(name), autoSetSize));
}

engine::Task<> UIExtension::SetTexturesSpriteAsync(Ref<Image> image, std::string name, bool autoSetSize) {
    if (!image) co_return;
    Ref<engine::Sprite> sprite = co_await LoadHelper::LoadSprite(name);
    // A failed load is logged even if the image has gone meanwhile, and the picture already shown
    // is kept.
    if (!sprite) {
        CLog::Error("图片加载失败[" + name + "]");
        co_return;
    }
    if (!image) co_return;
    image->SetSprite(sprite);
    if (autoSetSize) image->SetNativeSize();
}

void UIExtension::SetTextures(const Ref<engine::UI::RawImage>& image, std::string imgName) {
    static_cast<void>(SetTexturesAwait(image, std::move(imgName)));
}

engine::Task<> UIExtension::SetTexturesAwait(Ref<engine::UI::RawImage> image, std::string imgName) {
    if (!image) co_return;
    Ref<engine::Texture2D> texture = co_await LoadHelper::LoadTexture(imgName);
    // The texture is assigned without a test, so an empty result clears the picture, unlike the
    // sprite setters, which keep it when their load fails.
    if (image) image->texture = texture;
}

void UIExtension::SetGray(const Ref<Image>& image, bool gray) {
    SetMaterial(image, gray ? grayMaterial() : Ref<engine::Material>());
}

void UIExtension::SetGray(const Ref<engine::GameObject>& go, bool gray) {
    if (!go) return;
    // Looked up once for the whole tree. When gray is false nothing is loaded and each graphic
    // gets the empty material.
    auto material = gray ? grayMaterial() : Ref<engine::Material>();
    for (const auto& graphic : go->GetComponentsInChildren<engine::UI::Graphic>(false)) {
        SetMaterial(graphic, material);
        // Coloured borders and shadows would show through the gray; an outline is a shadow too.
        for (const auto& effect : graphic->gameObject()->GetComponents<engine::UI::Shadow>()) effect->SetEnabled(!gray);
    }
}

void UIExtension::SetGray(const Ref<Button>& button, bool gray) {
    // Reaches the button's images only: its labels, shadows and outlines stay as they are. Use the
    // object form to gray those too.
    SetImagesOf(button, [gray](const Ref<Image>& image) { SetGray(image, gray); });
}

void UIExtension::SetGrayByUIMark(const Ref<Image>& image, bool gray) {
    SetMaterial(image, gray ? markGrayMaterial() : Ref<engine::Material>());
}

void UIExtension::SetGrayByUIMark(const Ref<engine::GameObject>& go, bool gray) {
    if (!go) return;
    auto material = gray ? markGrayMaterial() : Ref<engine::Material>();
    // Only materials change here; shadows and outlines keep their state, unlike in SetGray.
    for (const auto& graphic : go->GetComponentsInChildren<engine::UI::Graphic>(false)) SetMaterial(graphic, material);
}

void UIExtension::SetGrayButton(const Ref<Button>&, bool) {}

void UIExtension::SetLight(const Ref<Image>& image, bool on, float bright) {
    if (!image) return;
    // Switching off returns before lightMaterial() is called, so it never triggers a load.
    if (!on) {
        SetMaterial(image, {});
        return;
    }
    auto material = lightMaterial();
    SetMaterial(image, material);
    // Brightness belongs to the shared material, not to the image: after one image is lit at 1.5
    // and another at 2.0, both use 2.0.
    if (material) material->SetFloat("_Bright", bright);
}

void UIExtension::SetLight(const Ref<Button>& button, bool on) {
    SetImagesOf(button, [on](const Ref<Image>& image) { SetLight(image, on, 1.5f); });
}

void UIExtension::Setflash(const Ref<Image>& image, bool on) {
    SetMaterial(image, on ? flashMaterial() : Ref<engine::Material>());
}

void UIExtension::Setflash(const Ref<Button>& button, bool on) {
    SetImagesOf(button, [on](const Ref<Image>& image) { Setflash(image, on); });
}

void UIExtension::CloseAllLight(const Ref<Image>& image) { SetMaterial(image, {}); }

// Visits the button's own image, then those found among its children. The first lookup may be
// empty and an image may come up twice, so apply must accept an empty Ref and be repeatable; the
// callbacks in this class are both.
void UIExtension::SetImagesOf(const Ref<Button>& button, const std::function<void(const Ref<Image>&)>& apply) {
    if (!button) return;
    apply(button->GetComponent<Image>());
    for (const auto& image : button->GetComponentsInChildren<Image>(false)) apply(image);
}

void UIExtension::SetAlpha(const Ref<engine::UI::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    // The colour is copied, changed and written back, so red, green and blue survive. Alpha is
    // passed on as given, with no clamping here.
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

void UIExtension::AlphaUnClick(const Ref<Button>& button) {
    if (!button) return;
    // With 8-bit alpha the limit falls between 76 (0.298, a miss) and 77 (0.302, a hit). Only the
    // image on the button's own object is changed.
    if (auto image = button->GetComponent<Image>()) image->alphaHitTestMinimumThreshold = 0.3f;
}

std::vector<Ref<engine::Transform>> UIExtension::GetChildrenTransform(const Ref<engine::GameObject>& go) {
    std::vector<Ref<engine::Transform>> children;
    if (!go) return children;
    auto transform = go->transform();
    // Direct children only, in sibling order. The list is a snapshot, so a caller can move or
    // remove children while walking it.
    for (int i = 0; i < transform->childCount(); ++i) children.push_back(transform->GetChild(i));
    return children;
}

std::array<engine::Vector2, 4> UIExtension::GetRect4ScreenPointPoint(const Ref<engine::RectTransform>& rect) {
    std::array<engine::Vector2, 4> points{};
    if (!rect) return points;
    const float hw = rect->rect().width * 0.5f;
    const float hh = rect->rect().height * 0.5f;
    // Local offsets from the origin, before position, rotation and scale are applied by
    // TransformPoint. A 200 by 100 rectangle gives (-100, 50), (-100, -50), (100, 50) and (100,
    // -50). An empty rect yields four zero points instead.
    const engine::Vector3 corners[4] = {{-hw, hh, 0}, {-hw, -hh, 0}, {hw, hh, 0}, {hw, -hh, 0}};
    for (int i = 0; i < 4; ++i) {
        points[i] = engine::UI::RectTransformUtility::WorldToScreenPoint(rect->TransformPoint(corners[i]));
    }
    return points;
}

Ref<engine::Material> UIExtension::grayMaterial() { return Cached(Cache().gray, "Materials/UIGray"); }
Ref<engine::Material> UIExtension::markGrayMaterial() { return Cached(Cache().markGray, "Materials/UIMarkGray"); }
Ref<engine::Material> UIExtension::lightMaterial() { return Cached(Cache().light, "Materials/UILight"); }
Ref<engine::Material> UIExtension::flashMaterial() { return Cached(Cache().flash, "Materials/UIFlash"); }

// Empties the font slot as well as the materials. Graphics that already hold a material keep it;
// later calls load a new one.
void UIExtension::Reset() { Cache() = MaterialCache{}; }

}  // namespace GameFrame
