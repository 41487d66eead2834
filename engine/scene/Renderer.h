#pragma once
// Renderer: the shared part of everything that draws in the scene (meshes,
// sprites, lines, trails, particles): materials, sorting, visibility, bounds.
//
//   renderer->sharedMaterial = lit;                // shared with every user of `lit`
//   renderer->material()->SetColor("_Color", red); // this renderer's own copy from now on
//   renderer->SetSortingLayerName("Top");
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
REFLECT_ENUM(ShadowCastingMode, "engine.Rendering.ShadowCastingMode", Off, On, TwoSided, ShadowsOnly)

class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    // First material slot, as assigned (shared).
    Ref<Material> sharedMaterial() const { return sharedMaterials.empty() ? Ref<Material>() : sharedMaterials[0]; }
    void SetSharedMaterial(const Ref<Material>& m);
    std::vector<Ref<Material>> sharedMaterials;
    // This renderer's own copy of the first material, made on first access
    // (named "<name> (Instance)"); later accesses return the same copy until a
    // shared material is assigned again.
    Ref<Material> material();
    void SetMaterial(const Ref<Material>& m) { SetSharedMaterial(m); }
    // Own copies of every slot, as material() makes for the first.
    std::vector<Ref<Material>> materials();

    std::string sortingLayerName() const;
    // An unknown name selects Default, as the layer list resolves it.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID = 0;
    int sortingOrder = 0;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Drawn at all: enabled, object active, and something to draw.
    bool isVisible() const { return isActiveAndEnabled() && HasContent(); }
    // World-space box of what is drawn; a zero box at the object's position when nothing is.
    virtual Bounds bounds() const;

    REFLECT(Renderer, "engine.Renderer", void, FIELD(sortingLayerID), FIELD(sortingOrder), FIELD(shadowCastingMode),
            FIELD(receiveShadows))

protected:
    virtual bool HasContent() const { return true; }

private:
    // Copies made by material()/materials(), so they are not copied twice. A
    // copied renderer starts with none: the copies belong to the original.
    struct InstanceList {
        std::vector<const Material*> list;
        InstanceList() = default;
        InstanceList(const InstanceList&) {}
        InstanceList& operator=(const InstanceList&) {
            list.clear();
            return *this;
        }
    };
    InstanceList instances_;
    bool IsInstance(const Material* m) const;
    Ref<Material> InstanceOf(size_t slot);
};

}  // namespace engine
