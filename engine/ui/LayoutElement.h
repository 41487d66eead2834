#pragma once
// LayoutElement: sizes authored for one object, overriding what its graphics
// or layout group would ask for (priority 1). -1 leaves a value unset.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::UI {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    // Left out of its parent's layout group altogether.
    bool ignoreLayout = false;
    float minWidthValue = -1;
    float minHeightValue = -1;
    float preferredWidthValue = -1;
    float preferredHeightValue = -1;
    float flexibleWidthValue = -1;
    float flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }

    REFLECT(LayoutElement, "engine.UI.LayoutElement", void, FIELD(ignoreLayout), FIELD(minWidthValue),
            FIELD(minHeightValue), FIELD(preferredWidthValue), FIELD(preferredHeightValue), FIELD(flexibleWidthValue),
            FIELD(flexibleHeightValue), FIELD(priority))
};

}  // namespace engine::UI
