#pragma once
// Graphic: a UI element that draws something: image, raw image, text. It has a
// colour, an optional material, and takes part in raycasts when raycastTarget
// is set. Nothing is drawn headless; the mesh a graphic would draw is data.
//
//   Ref<Image> img = go->AddComponent<Image>();
//   img->SetColor(Color::red());
//   img->raycastTarget = false;          // clicks pass through
//
// The vertices come from OnPopulateMesh, then every IMeshModifier component on
// the same object in component order (gradients, letter spacing).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine::UI {

class Canvas;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    // Returns early when nothing changes.
    virtual void SetColor(const Color& value);

    // Whether the event system can hit this graphic.
    bool raycastTarget = true;
    // Extra margins (left, bottom, right, top) that shrink the hit area; negative grows it.
    Vector4 raycastPadding;
    // Empty means the default UI material.
    Ref<Material> material;

    Ref<RectTransform> rectTransform() const;
    // The nearest canvas above (or on) this object, empty when there is none.
    Ref<Canvas> canvas() const;
    // Position in the drawing order of all UI: higher draws later (on top); -1 when not drawn.
    int depth() const;

    // The colour with the alpha of every canvas group above applied.
    Color finalColor() const;

    // True when the screen point lies in this graphic's rectangle (padding
    // applied). Masks and canvas groups are the event system's concern.
    virtual bool Raycast(const Vector2& screenPoint) const;

    // The mesh this graphic would draw now: OnPopulateMesh, then ModifyMesh of
    // every IMeshModifier on the object in component order (each modifier
    // checks its own enabled state, so a disabled one can still act).
    void BuildMesh(VertexHelper& vh) const;
    // Built fresh on each call (headless there is no draw to batch rebuilds
    // for), which clears verticesDirty().
    const VertexHelper& mesh() const;
    void SetVerticesDirty() { meshDirty_ = true; }
    bool verticesDirty() const { return meshDirty_; }
    // Whether the masks above clip this graphic.
    bool maskable = true;
    // The material the drawing back end uses: `material` (or the shared default), passed
    // through every IMaterialModifier on the object in component order, then through
    // GetModifiedMaterial.
    Ref<Material> materialForRendering();
    // Maskable behaviour: under masks (and without an active mask of its own) a stencil variant
    // from the shared cache that draws only inside them.
    virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial);
    // The enclosing masks changed: the stencil depth is computed again at the next draw.
    void RecalculateMasking() { m_ShouldRecalculateStencil = true; }
    int stencilDepth() const { return m_StencilValue; }
    // The material of graphics that name none.
    static Ref<Material> defaultGraphicMaterial();

    // Preferred size for layout groups and size fitters; -1 = no preference.
    virtual float preferredWidth() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }

    REFLECT(Graphic, "engine.UI.Graphic", void, FIELD(raycastTarget))

protected:
    // Fills the rectangle with one quad of the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh) const;
    void OnEnable() override;
    void OnDisable() override;

    Color color_ = Color::white();
    // Stencil state of the maskable behaviour.
    void UpdateStencilDepth();
    int m_StencilValue = 0;
    bool m_ShouldRecalculateStencil = true;
    Ref<Material> m_MaskMaterial;

private:
    mutable VertexHelper mesh_;
    mutable bool meshDirty_ = true;
};

}  // namespace engine::UI
