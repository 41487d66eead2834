#pragma once
// Arrow targets: what the tutorial can point at. A window element carries GuideArrowTargetUI, a
// scene object GuideArrowTarget3D (or one of its kinds for the plane, the removal sign and the
// animated character); each registers under its id with the guide from its start until it is
// destroyed, and Active(true) lifts it above the tutorial overlay.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/hook/Hook.h"

namespace Proj_Gearloft {

class IArrowTargetMono {
public:
    virtual ~IArrowTargetMono() = default;
    virtual int32_t Id() const = 0;
    virtual engine::Vector2 ScreenPos() const = 0;
    virtual bool UserUIPos() const = 0;
    // The object pointed at; click reports are compared with its name.
    virtual engine::Ref<engine::GameObject> Target() const = 0;
    virtual void Active(bool on) = 0;
};

class GuideArrowTargetUI : public engine::Behaviour, public IArrowTargetMono {
public:
    GuideArrowTargetUI() = default;
    GuideArrowTargetUI(const GuideArrowTargetUI&) = default;

    int32_t id = -1;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> foucsPos;
    bool isUserUIPos = false;
    engine::Vector2 screenPos;
    engine::Ref<engine::UI::Canvas> addCanvas;
    engine::Ref<engine::UI::GraphicRaycaster> raycaster;
    engine::Ref<engine::GameObject> outLineObj;
    bool isDestroy = false;

    int32_t Id() const override { return id; }
    engine::Vector2 ScreenPos() const override;
    bool UserUIPos() const override { return isUserUIPos; }
    engine::Ref<engine::GameObject> Target() const override;
    void Active(bool on) override;
    // A copy of a view points at the copy's own elements.
    void RemapReferences(const engine::CloneMap& map) override;

    REFLECT(GuideArrowTargetUI, "Proj_Gearloft.GuideArrowTargetUI", void, FIELD(id), FIELD(target), FIELD(foucsPos),
            FIELD(screenPos), FIELD(addCanvas))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OutLine();
    bool registered_ = false;
};

class GuideArrowTarget3D : public engine::Behaviour, public IArrowTargetMono {
public:
    GuideArrowTarget3D() = default;
    GuideArrowTarget3D(const GuideArrowTarget3D&) = default;

    int32_t id = -1;
    engine::Ref<engine::Transform> target;
    engine::Vector2 screenPos;

    int32_t Id() const override { return id; }
    engine::Vector2 ScreenPos() const override { return screenPos; }
    bool UserUIPos() const override { return false; }
    engine::Ref<engine::GameObject> Target() const override;
    // The stall on this object shows or hides its guide marker.
    void Active(bool on) override;
    void RemapReferences(const engine::CloneMap& map) override { target = map.Remap(target); }
    // Filled by the production world: shows or hides the guide marker of the stall on an object.
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(const engine::Ref<engine::GameObject>& stall, bool show)>
        showStallGuide{"GuideArrowTarget3D::showStallGuide", "Proj_Gearloft"};

    REFLECT(GuideArrowTarget3D, "Proj_Gearloft.GuideArrowTarget3D", void, FIELD(id), FIELD(target), FIELD(screenPos))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

// The supply plane: the plane controller brings the plane into view.
class GuideArrowPlaneTarget3D : public GuideArrowTarget3D {
public:
    void Active(bool on) override;
    REFLECT(GuideArrowPlaneTarget3D, "Proj_Gearloft.GuideArrowPlaneTarget3D", GuideArrowTarget3D)
};

// The factory-removal sign: its sprite is lifted above the overlay and takes clicks through it.
class GuideArrowRebuildTarget3D : public GuideArrowTarget3D {
public:
    void Active(bool on) override;
    REFLECT(GuideArrowRebuildTarget3D, "Proj_Gearloft.GuideArrowRebuildTarget3D", GuideArrowTarget3D)
};

// The animated character: the same lift applied to the renderer of its animation.
class GuideArrowPeopleTarget3D : public GuideArrowTarget3D {
public:
    void Active(bool on) override;
    REFLECT(GuideArrowPeopleTarget3D, "Proj_Gearloft.GuideArrowPeopleTarget3D", GuideArrowTarget3D)
};

}  // namespace Proj_Gearloft
